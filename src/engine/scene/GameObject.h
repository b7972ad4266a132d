#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Component;

// Sorts objects for cameras and rays; from 0 (the default) to 31.
using Layer = int;
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer)
{
    return LayerMask{1} << layer;
}

// A named thing in a scene: a transform, children, and the components that make it do something.
// Objects are made by `NewObject`, `AddChild` or `Instantiate` and belong to the world.
class GameObject final : public Referable {
public:
    ~GameObject();

    std::string name;
    std::string tag;
    Transform transform;

    // An object with no layer of its own is on its parent's.
    Layer GetLayer() const { return m_layer ? *m_layer : m_parent ? m_parent->GetLayer() : 0; }
    void SetLayer(Layer layer) { m_layer = layer; }

    // Takes effect inside the call and reaches the children. Deactivating ends their routines for good.
    void SetActive(bool active);
    // Whether this object and all its ancestors are switched on.
    bool IsActive() const { return m_isActive; }
    bool IsActiveSelf() const { return m_isActiveSelf; }

    GameObject& AddChild(std::string childName, Vec3 localPosition = {});
    // Null makes it a root.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    Ref<GameObject> Parent() const { return m_parent; }
    const std::vector<GameObject*>& Children() const { return m_children; }
    // A direct child by name, or a deeper one by a path ("a/b"); inactive ones too.
    Ref<GameObject> FindChild(std::string_view path) const;

    template <class T>
    Ref<T> FindChild(std::string_view path) const
    {
        const Ref<GameObject> child = FindChild(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // On an active object `Awake` runs inside the call; in a builder it waits for the builder's end.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        s_ownerOfNextComponent = this;
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        const Ref<T> present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

    // Of this object and all below it, inactive ones too.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<Component*> all;
        CollectComponents(all);
        return OfType<T>(all);
    }

    // Gives a named message to every component, whether or not the object is active.
    void SendMessage(std::string_view message);

    // Lets this object's root, with all below it, survive scene loads.
    void Persist();

    // The members of `components` that are a `T`.
    template <class T>
    static std::vector<T*> OfType(const std::vector<Component*>& components)
    {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        }
        return matches;
    }

private:
    friend class Component;
    friend class World;

    explicit GameObject(std::string objectName);

    void Adopt(Component* component);
    void CollectComponents(std::vector<Component*>& into) const;
    void CollectUnwoken(std::vector<Component*>& into) const;
    // Brings `m_isActive` of this object and all below it up to date, telling nobody yet.
    void RefreshActive();
    // Gives the components the notices that they are owed after `RefreshActive`.
    void NotifyComponents();
    void SyncComponents();

    // How a component learns its object before its own constructor runs.
    static inline GameObject* s_ownerOfNextComponent = nullptr;

    GameObject* m_parent = nullptr;
    // Its place in the world's order of making, and while it is active its slot in the world's list.
    std::uint64_t m_serial = 0;
    std::size_t m_activeSlot = 0;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::optional<Layer> m_layer;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isInBuilder = false;
    bool m_isPersistent = false;
    bool m_isDestroyRequested = false;
    bool m_isDying = false;
};

} // namespace lf
