/*
 * Keeps the object tree and spreads activity down it in two phases. `RefreshActive` first settles
 * `m_isActive` for the whole subtree; only then does `NotifyComponents` wake and sync the
 * components, so that their code sees a consistent tree. `SetActive` and `SetParent` both end with
 * this pair. Children are held as plain pointers, while components are owned by their object.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

#include <algorithm>

// Notices run game code, which may add components and children: the loops that give them go by index.

namespace lf {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active)
{
    if (m_isActiveSelf == active)
        return;
    m_isActiveSelf = active;
    RefreshActive();
    NotifyComponents();
}

GameObject& GameObject::AddChild(std::string childName, Vec3 localPosition)
{
    GameObject& child = World::Current().Create(std::move(childName), localPosition);
    child.SetParent(this, false);
    return child;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose)
{
    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    transform.SetParent(parent ? &parent->transform : nullptr, keepWorldPose);
    RefreshActive();
    NotifyComponents();
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (GameObject* child : m_children) {
        // For "a/b" `slash` is 1, so child "a" is sought here and "b" inside it. Without a slash
        // the whole path is the name. The first child of that name decides, even if the rest of
        // the path fails in it.
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

void GameObject::SendMessage(std::string_view message)
{
    // The count is fixed beforehand, so components added by a handler do not get this message.
    for (std::size_t i = 0, count = m_components.size(); i < count; ++i) {
        Component& component = *m_components[i];
        component.Guard(message, [&] { component.OnMessage(message); });
    }
}

void GameObject::Persist()
{
    if (m_parent)
        m_parent->Persist();
    else
        m_isPersistent = true;
}

void GameObject::Adopt(Component* component)
{
    m_components.emplace_back(component);
    // On an inactive object the component stays unwoken until `CollectUnwoken` finds it after
    // activation.
    if (m_isActive) {
        component->Wake();
        component->Sync();
    }
}

void GameObject::CollectComponents(std::vector<Component*>& into) const
{
    for (const auto& component : m_components)
        into.push_back(component.get());
    for (const GameObject* child : m_children)
        child->CollectComponents(into);
}

void GameObject::CollectUnwoken(std::vector<Component*>& into) const
{
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!m_isActive)
        return;
    for (const auto& component : m_components) {
        if (!component->m_isAwake)
            into.push_back(component.get());
    }
    for (const GameObject* child : m_children)
        child->CollectUnwoken(into);
}

void GameObject::RefreshActive()
{
    const bool active = m_isActiveSelf && !m_isInBuilder && !m_isDying && (!m_parent || m_parent->m_isActive);
    if (m_isActive == active)
        return;
    // Set before the recursion, because the children read it from their parent.
    m_isActive = active;
    World::Current().NoteActive(*this);
    if (!active) {
        // Routines end ahead of `OnDisable`, and `StartRoutine` refuses new ones because the
        // object already counts as inactive.
        for (const auto& component : m_components)
            component->StopAllRoutines();
    }
    for (GameObject* child : m_children)
        child->RefreshActive();
}

void GameObject::NotifyComponents()
{
    std::vector<Component*> unwoken;
    CollectUnwoken(unwoken);
    Component::WakeInCreationOrder(unwoken);
    // Reaches the components that were awake before and have only gained or lost their active
    // state.
    SyncComponents();
}

void GameObject::SyncComponents()
{
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->Sync();
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->SyncComponents();
}

} // namespace lf
