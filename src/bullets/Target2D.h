#pragma once

#include "bullets/Missile2D.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <array>
#include <iterator>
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
    bool IsCollisionEnabled() const { return collisionEnabled; }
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
            if (high.y > slot.minY && low.y < slot.maxY && high.x > slot.minX && low.x < slot.maxX)
                return slot.target;
        }
        return nullptr;
    }

    // The registry of a side, read as three tables: how many targets are registered, the target that
    // owns slot `i`, and entry `entry` of the boxes, where slot i holds entries 4i to 4i + 3 as minY,
    // maxY, minX and maxX. The three live together in one growable row of slots, so that a hit test
    // reads each box and its owner side by side, and a side may hold any number of targets.
    static int targets(TargetType side) { return static_cast<int>(Row(side).size()); }
    static Target2D* gameObjects(TargetType side, int i) { return Row(side).at(i).target; }
    static float bounds(TargetType side, int entry);

    // Moves every element of `arr` after position `index` down by one. The last one keeps its value.
    template <class Array>
    static void RemoveAt(Array& arr, int index)
    {
        const auto first = std::begin(arr);
        const auto count = std::ssize(arr);
        if (index >= 0 && index < count)
            std::copy(first + index + 1, first + count, first + index);
    }
    // The same within row `index` of a table, from column `index2` on.
    template <class Table>
    static void RemoveAt(Table& arr, int index, int index2)
    {
        RemoveAt(arr[index], index2);
    }

private:
    struct Slot {
        float minY, maxY, minX, maxX;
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

    static inline std::array<std::vector<Slot>, 2> s_rows;

    int index = -1; // the slot in its side's row, while registered
    float offsetX = 0, offsetY = 0;
    float sizeX = 0, sizeY = 0; // half the box's width and height
    bool collisionEnabled = true;
    Ref<Hero> hero;
    Ref<EnemyBase> enemy;
    Ref<CoopHero> coopHero;
};

using TargetType = Target2D::TargetType;

} // namespace lf
