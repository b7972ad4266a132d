#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include <exception>
#include <string_view>

namespace lf {

// One behaviour of an object. An exception that leaves any of its steps or routines is logged with the
// object's name and ends only that step.
class Component : public Referable {
public:
    virtual ~Component() = default;

    GameObject& gameObject;
    Transform& transform;

    // A disabled component takes no steps, but its routines run on and it still hears messages.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);

    template <class T>
    Ref<T> GetComponent() const
    {
        return gameObject.GetComponent<T>();
    }

    template <class T>
    Ref<T> FindChild(std::string_view path) const
    {
        return gameObject.FindChild<T>(path);
    }
    Ref<GameObject> FindChild(std::string_view path) const { return gameObject.FindChild(path); }

    // Runs `routine` to its first wait, and from the next frame on after all `Update`s. It ends when the
    // object is deactivated or this component destroyed; on an inactive object it never begins.
    RoutineId StartRoutine(Routine routine);
    // A routine that stops itself still finishes its step.
    void StopRoutine(RoutineId id);
    void StopAllRoutines() { ++m_routineTerm; }

    std::uint64_t CreationOrder() const { return m_creationOrder; }

protected:
    // Only `GameObject::AddComponent` makes components.
    Component();

    // Once, when the object is first active. All objects of the scene or template exist by then.
    virtual void Awake() {}
    // Once, while active and enabled, before the first `Update`; never inside the call that made it.
    virtual void Start() {}
    // A component that does not override these leaves the frame's lists at the first call.
    virtual void Update() { m_wantsUpdate = false; }
    virtual void LateUpdate() { m_wantsLateUpdate = false; }
    // It has become, or has stopped being, both active and enabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Given to every component that has had its `Awake`, active or not.
    virtual void OnDestroy() {}
    // A named message; a component ignores the names that it does not answer.
    virtual void OnMessage(std::string_view /*message*/) {}
    // A trigger collider of this object has begun to touch a collider of `other`, or the reverse.
    virtual void OnTriggerEnter(GameObject& /*other*/) {}

private:
    friend class BoxCollider2D;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class StepList;
    friend class World;

    template <class Step>
    void Guard(std::string_view stepName, Step&& step)
    {
        try {
            step();
        } catch (const std::exception& error) {
            ReportError(stepName, error);
        }
    }
    void ReportError(std::string_view stepName, const std::exception& error) const;

    static void WakeInCreationOrder(std::vector<Component*>& components);
    void Wake();
    // Gives `OnEnable` or `OnDisable` if one is owed.
    void Sync();

    std::uint64_t m_creationOrder;
    // Counters that move on to cancel, in one stroke, whatever was scheduled under their old value.
    std::uint32_t m_stepTerm = 0;
    std::uint32_t m_routineTerm = 0;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isLive = false;
    bool m_hasStarted = false;
    bool m_wantsUpdate = true;
    bool m_wantsLateUpdate = true;
    bool m_isDestroyRequested = false;
    bool m_isDying = false;
};

} // namespace lf
