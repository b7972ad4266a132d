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
    if (std::exchange(m_collisionEnabled, enabled) != enabled)
        UpdateBounds();
}

void Target2D::Hit(MissileType missileType)
{
    if (targetType == TargetType::Enemy) {
        m_enemy->Hit(missileType);
        return;
    }
    if (m_hero)
        m_hero->Hit(missileType);
    if (m_coopHero)
        m_coopHero->Hit(missileType);
}

void Target2D::Start()
{
    if (m_index >= 0) {
        Log::Error("Target has already been initialised.");
        return;
    }
    const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>();
    m_offset = box->offset;
    m_halfSize = box->size * 0.5f;
    Destroy(box);
    Destroy(GetComponent<Rigidbody2D>());

    m_enemy = GetComponent<EnemyBase>();
    m_hero = GetComponent<Hero>();
    m_coopHero = GetComponent<CoopHero>();

    m_index = static_cast<int>(Row(targetType).size());
    Row(targetType).push_back({.target = this});
    UpdateBounds();
}

void Target2D::Update()
{
    UpdateBounds();
}

void Target2D::OnDestroy()
{
    if (m_index < 0)
        return;
    if (Row(targetType).empty()) {
        Log::Error("Attempt to destroy too many targets");
        return;
    }
    RemoveAt(targetType, std::exchange(m_index, -1));
}

void Target2D::UpdateBounds()
{
    if (!m_collisionEnabled || !IsEnabled() || !gameObject.IsActive()) {
        Park();
        return;
    }
    const Vec2 centre = Vec2(transform.Position()) + m_offset;
    SetBounds(centre - m_halfSize, centre + m_halfSize);
}

void Target2D::Park()
{
    SetBounds(kParked, kParked);
}

void Target2D::SetBounds(Vec2 low, Vec2 high)
{
    if (m_index >= 0)
        Row(targetType)[m_index] = {low, high, this};
}

// The order of the others is kept, since it decides who shields whom.
void Target2D::RemoveAt(TargetType side, int index)
{
    std::vector<Slot>& row = Row(side);
    for (auto later = row.erase(row.begin() + index); later != row.end(); ++later)
        --later->target->m_index;
}

} // namespace lf
