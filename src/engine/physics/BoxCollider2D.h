#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveSet.h"

namespace lf {

// An axis-aligned box around an object, in local units. Nothing is simulated: the game reads the box,
// and a trigger tells both objects when another collider begins to overlap it.
class BoxCollider2D final : public Component {
public:
    explicit BoxCollider2D(Vec2 boxSize = {1, 1}, Vec2 boxOffset = {}) : size(boxSize), offset(boxOffset) {}

    Vec2 size;
    Vec2 offset;

    void MakeTrigger();

    // Called by the world once a frame, after the `Update`s.
    static void ReportNewContacts();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Overlaps(const BoxCollider2D& other) const;
    void TellOwnerOf(GameObject& other);

    static inline int s_liveTriggers = 0;

    LiveSet<BoxCollider2D> m_live;
    std::vector<Ref<BoxCollider2D>> m_contacts;
    bool m_isTrigger = false;
};

// Marks an object as a moving body. With no simulation it only holds the flag.
class Rigidbody2D final : public Component {
public:
    bool isSimulated = true;
};

} // namespace lf
