#pragma once

#include "bullets/Missile2D.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace lf {

class CoopHero;
class EnemyBase;
class Hero;

// Something that shots can hit. When it starts it trades its object's box collider for a slot in its
// side's row of boxes, which it keeps until it is destroyed. The box ignores scale and rotation.
class Target2D final : public Component {
public:
    enum class TargetType { Enemy, Hero };

    explicit Target2D(TargetType side = TargetType::Enemy) : targetType(side) {}

    // Fixed once it has started.
    TargetType targetType;

    // May be called before it has started.
    void EnableCollision(bool enabled);
    bool IsCollisionEnabled() const { return m_collisionEnabled; }
    // Passes the hit on to the ship or the enemy, which decides what it does.
    void Hit(MissileType missileType);

    // The earliest registered target of the side that the missile's box overlaps, or null: it shields
    // all later ones. Touching edges do not count.
    static Target2D* CheckForCollision(TargetType withTargetType, Vec3 pos, const Missile2D& missile)
    {
        const Vec2 centre = Vec2(pos) + Vec2(missile.colliderOffset);
        const Vec2 half = missile.colliderSize * 0.5f;
        const Vec2 low = centre - half;
        const Vec2 high = centre + half;
        for (const Slot& slot : Row(withTargetType)) {
            if (high.y > slot.low.y && low.y < slot.high.y && high.x > slot.low.x && low.x < slot.high.x)
                return slot.target;
        }
        return nullptr;
    }

private:
    struct Slot {
        Vec2 low, high;
        Target2D* target;
    };

    static std::vector<Slot>& Row(TargetType side) { return s_rows[static_cast<int>(side)]; }

    void Start() override;
    void Update() override;
    void OnDisable() override { Park(); }
    void OnDestroy() override;

    void UpdateBounds();
    void Park();
    void SetBounds(Vec2 low, Vec2 high);
    static void RemoveAt(TargetType side, int index);

    static inline std::array<std::vector<Slot>, 2> s_rows;

    int m_index = -1;
    Vec2 m_offset;
    Vec2 m_halfSize;
    bool m_collisionEnabled = true;
    Ref<Hero> m_hero;
    Ref<CoopHero> m_coopHero;
    Ref<EnemyBase> m_enemy;
};

using TargetType = Target2D::TargetType;

} // namespace lf
