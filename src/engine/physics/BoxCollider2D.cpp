/*
 * Finds overlaps between live colliders and tells objects when one begins. Each collider keeps
 * last frame's contacts, and `ReportNewContacts` rebuilds them and reports only the additions. A
 * shared count of live triggers lets it skip the work when there are none.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace lf {

void BoxCollider2D::MakeTrigger()
{
    // Counted once however often this is called; a collider that is not live is counted by
    // `OnEnable` instead.
    if (!std::exchange(m_isTrigger, true) && m_isLive)
        ++s_liveTriggers;
}

void BoxCollider2D::OnEnable()
{
    m_live.Join(*this);
    s_liveTriggers += m_isTrigger;
}

void BoxCollider2D::OnDisable()
{
    m_live.Leave();
    s_liveTriggers -= m_isTrigger;
    // An overlap that still exists after enabling again is therefore reported as new.
    m_contacts.clear();
}

bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const
{
    const auto halfSize = [](const BoxCollider2D& box) {
        const Affine axes = box.transform.LocalToWorld();
        // Axis lengths carry the scale but not the turn: size 2 at scale 3 gives a half size of 3.
        return box.size * Vec2(Length(axes.x), Length(axes.y)) / 2.0f;
    };
    const Vec3 apart = transform.ToWorld({offset, 0}) - other.transform.ToWorld({other.offset, 0});
    const Vec2 reach = halfSize(*this) + halfSize(other);
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
}

void BoxCollider2D::ReportNewContacts()
{
    if (s_liveTriggers == 0)
        return;

    // A copy, because the notices may deactivate colliders.
    std::vector<BoxCollider2D*> colliders = LiveSet<BoxCollider2D>::All();
    std::ranges::sort(colliders, {}, &Component::CreationOrder);
    for (BoxCollider2D* collider : colliders) {
        const std::vector<Ref<BoxCollider2D>> before = std::exchange(collider->m_contacts, {});
        for (BoxCollider2D* other : colliders) {
            // Liveness is checked for each pair, as an earlier notice may have ended it. Pairs
            // come up in both orders, so each side is told.
            const bool canTouch = &collider->gameObject != &other->gameObject && collider->m_isLive &&
                                  other->m_isLive && (collider->m_isTrigger || other->m_isTrigger);
            if (!canTouch || !collider->Overlaps(*other))
                continue;
            collider->m_contacts.push_back(other);
            if (std::ranges::find(before, Ref(other)) == before.end())
                collider->TellOwnerOf(other->gameObject);
        }
    }
}

void BoxCollider2D::TellOwnerOf(GameObject& other)
{
    for (Component* component : gameObject.GetComponentsInChildren<Component>()) {
        // The search covers children too; only components on this very object are told.
        if (&component->gameObject == &gameObject)
            component->Guard("OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
    }
}

} // namespace lf
