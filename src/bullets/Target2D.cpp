/*
 * Keeps one box for each started target in a row for its side, and passes hits on to the enemy or
 * heroes beside it. `Start` takes the box from the collider and joins the row, `Update` moves the
 * box along with the object, and `OnDestroy` leaves the row. `index` ties a target to its slot and
 * is negative while it has none.
 */
#include "bullets/Target2D.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "player/Hero.h"
#include "player/coop/CoopHero.h"
#include "stage/enemies/EnemyBase.h"

namespace lf {
namespace {

constexpr Vec2 kParked{100000, 100000};

} // namespace

void Target2D::EnableCollision(bool enabled)
{
    // Only a real change rewrites the slot, and it does so at once instead of at the next
    // `Update`.
    if (std::exchange(collisionEnabled, enabled) != enabled)
        UpdateBounds();
}

void Target2D::Hit(MissileType missileType)
{
    if (targetType == TargetType::Enemy) {
        enemy->Hit(missileType);
        return;
    }
    if (hero)
        hero->Hit(missileType);
    if (coopHero)
        coopHero->Hit(missileType);
}

void Target2D::Start()
{
    if (index >= 0) {
        Log::Error("Target has already been initialised.");
        return;
    }
    const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>();
    offsetX = box->offset.x;
    offsetY = box->offset.y;
    // Halved, since `UpdateBounds` measures from the centre to both sides.
    sizeX = box->size.x * 0.5f;
    sizeY = box->size.y * 0.5f;
    Destroy(box);
    Destroy(GetComponent<Rigidbody2D>());

    enemy = GetComponent<EnemyBase>();
    hero = GetComponent<Hero>();
    coopHero = GetComponent<CoopHero>();

    // Taken before the push, so that it is the new slot's own place.
    index = targets(targetType);
    Row(targetType).push_back({.target = this});
    UpdateBounds();
}

void Target2D::Update()
{
    UpdateBounds();
}

void Target2D::OnDestroy()
{
    if (index < 0)
        return;
    std::vector<Slot>& row = Row(targetType);
    if (row.empty()) {
        Log::Error("Attempt to destroy too many targets");
        return;
    }
    // The order of the others is kept, since it decides who shields whom.
    RemoveAt(row, index);
    row.pop_back();
    // Later slots have moved down by one: with the second of four gone, indices 2 and 3 become 1
    // and 2.
    for (int later = index; later < std::ssize(row); ++later)
        --row[later].target->index;
    index = -1;
}

void Target2D::UpdateBounds()
{
    // A target that cannot be hit keeps its slot, so the other indices stay valid.
    if (!collisionEnabled || !IsEnabled() || !gameObject.IsActive()) {
        Park();
        return;
    }
    const Vec2 centre = Vec2(transform.Position()) + Vec2(offsetX, offsetY);
    const Vec2 half(sizeX, sizeY);
    SetBounds(centre - half, centre + half);
}

void Target2D::Park()
{
    SetBounds(kParked, kParked);
}

void Target2D::SetBounds(Vec2 low, Vec2 high)
{
    if (index >= 0)
        Row(targetType)[index] = {low.y, high.y, low.x, high.x, this};
}

float Target2D::bounds(TargetType side, int entry)
{
    // Four entries make up one slot: entry 6 is slot 1, part 2, its `minX`.
    const Slot& slot = Row(side).at(static_cast<std::size_t>(entry) / 4);
    const std::array<float, 4> box{slot.minY, slot.maxY, slot.minX, slot.maxX};
    return box[entry % 4];
}

} // namespace lf
