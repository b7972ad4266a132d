/*
 * Turns changes in a component's awake, enabled, dying and active state into the notices it is
 * owed. `Wake` gives `Awake` once; `Sync` compares the state the flags call for with the last one
 * announced, so calling it again without a change does nothing. These notices run inside `Guard`,
 * which logs an exception and lets the caller go on.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace lf {
namespace {

std::uint64_t g_componentsMade = 0;

std::string ClassNameOf(const Component& component)
{
    const char* mangled = typeid(component).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

} // namespace

// The owner is taken and cleared in one go, so it must be set anew before each construction.
Component::Component()
    : gameObject(*std::exchange(GameObject::s_ownerOfNextComponent, nullptr)),
      transform(gameObject.transform), m_creationOrder(++g_componentsMade)
{
}

void Component::SetEnabled(bool enabled)
{
    m_isEnabled = enabled;
    Sync();
}

RoutineId Component::StartRoutine(Routine routine)
{
    return gameObject.IsActive() ? World::Current().m_routines.Start(*this, std::move(routine)) : RoutineId{};
}

void Component::StopRoutine(RoutineId id)
{
    World::Current().m_routines.Stop(id);
}

void Component::ReportError(std::string_view stepName, const std::exception& error) const
{
    Log::Error("\"{}\" ({}, {}): {}", gameObject.name, ClassNameOf(*this), stepName, error.what());
}

// All of them wake, even when an earlier one hides the object: a pooled effect that hides itself at
// once is still whole when it is first used.
void Component::WakeInCreationOrder(std::vector<Component*>& components)
{
    std::ranges::sort(components, {}, &Component::m_creationOrder);
    for (Component* component : components) {
        component->Wake();
        component->Sync();
    }
}

void Component::Wake()
{
    // The flag is set before the call, so an `Awake` that throws is not tried again.
    if (!std::exchange(m_isAwake, true))
        Guard("Awake", [this] { Awake(); });
}

void Component::Sync()
{
    const bool live = m_isAwake && m_isEnabled && !m_isDying && gameObject.IsActive();
    if (m_isLive == live)
        return;
    m_isLive = live;
    // Live at term 1, then switched off and on, gives term 3: a list entry made at 1 is stale and
    // cannot run beside the new one.
    ++m_stepTerm;
    if (live) {
        World::Current().Schedule(*this);
        Guard("OnEnable", [this] { OnEnable(); });
    } else {
        Guard("OnDisable", [this] { OnDisable(); });
    }
}

} // namespace lf
