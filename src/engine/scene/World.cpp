/*
 * Owns the objects and carries them through each frame, from the clock and input to the updates
 * and the clearing up. Destroy and RequestScene only queue their work, which Step does at the end
 * of the frame, so an object doomed in an update lasts until the lists have run. A component that
 * goes live passes through Schedule, which has it wait for its Start or join the update lists.
 * Making and destroying objects both keep the list of active ones in step, through NoteActive.
 */
#include "engine/scene/World.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace lf {

World::World()
{
    if (s_current)
        throw std::logic_error("only one world can exist at a time");
    s_current = this;
}

World::~World()
{
    // Farewell notices may make objects of their own.
    while (!m_objects.empty())
        DestroyRoots(true);
    // Cleared last, so that World::Current() still works in the farewells above.
    s_current = nullptr;
}

void World::Step(const std::function<void()>& readInput)
{
    ++clock.frame;
    clock.delta = 1.0f / static_cast<float>(clock.targetFrameRate);
    // Divided in double instead of adding the float `delta`, whose rounding would pile up over
    // many frames.
    clock.now += 1.0 / clock.targetFrameRate;
    m_routines.BeginFrame();

    if (readInput)
        readInput();
    // Whatever went live since the last frame, or in `readInput`, starts before its first update.
    RunPendingStarts();
    m_updates.Run();
    BoxCollider2D::ReportNewContacts();
    m_routines.ResumeDue(clock.delta);
    m_lateUpdates.Run();
    // Components that went live during the updates or routines start now, and get their first
    // update in the next frame.
    RunPendingStarts();
    RunDueDestroys();
    // Comes after the starts, so the new scene's components wake in this frame but start in the
    // next.
    LoadRequestedScene();
}

// Scenes

void World::AddScene(std::string name, SceneBuilder builder)
{
    m_scenes.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> World::SceneNames() const
{
    std::vector<std::string> names;
    for (const SceneEntry& scene : m_scenes)
        names.push_back(scene.name);
    return names;
}

std::optional<int> World::IndexOfScene(std::string_view name) const
{
    // Of two scenes with the same name, the first is found.
    const auto scene = std::ranges::find(m_scenes, name, &SceneEntry::name);
    return scene == m_scenes.end() ? std::nullopt : std::optional<int>(scene - m_scenes.begin());
}

void World::RequestScene(std::string_view name)
{
    // An unknown name leaves an earlier request standing. Of two known names, the later one wins.
    if (const std::optional<int> index = IndexOfScene(name))
        m_requestedScene = index;
    else
        Log::Error("there is no scene \"{}\"", name);
}

void World::LoadSceneNow(std::string_view name)
{
    RequestScene(name);
    LoadRequestedScene();
}

void World::LoadRequestedScene()
{
    if (!m_requestedScene)
        return;
    // Cleared before the load, so that a request made meanwhile by a farewell, the builder or an
    // `Awake` is kept for the next load.
    const int index = *std::exchange(m_requestedScene, std::nullopt);
    // Only a root's own `m_isPersistent` counts here, as children share the fate of their root.
    DestroyRoots(false);
    m_sceneName = m_scenes[index].name;
    ++m_scenesLoaded;
    BuildScene(m_scenes[index]);
    Log::Debug("loaded the scene \"{}\"", m_sceneName);
    sceneLoaded.Raise(m_sceneName, index);
}

void World::BuildScene(const SceneEntry& scene)
{
    m_isBuildingScene = true;
    try {
        // If the builder throws a standard exception, the objects it had already made stay and are
        // woken below.
        scene.build();
    } catch (const std::exception& error) {
        Log::Error("building the scene \"{}\": {}", scene.name, error.what());
    }
    m_isBuildingScene = false;

    // Everything becomes findable before anything wakes.
    for (const auto& object : m_objects) {
        object->m_isInBuilder = false;
        object->RefreshActive();
    }
    // A snapshot, since an `Awake` may make objects or switch them on and off.
    std::vector<Component*> components = ActiveComponents();
    Component::WakeInCreationOrder(components);
}

// Objects

GameObject& World::Create(std::string name, Vec3 position)
{
    GameObject& object = *m_objects.emplace_back(new GameObject(std::move(name)));
    // Serials only grow, so sorting by them brings the unordered active list back to oldest first.
    object.m_serial = m_objectsMade++;
    object.transform.SetLocalPosition(position);
    object.m_isInBuilder = m_isBuildingScene;
    object.RefreshActive();
    return object;
}

GameObject& World::Instantiate(const Template& source, Vec3 position, GameObject* parent)
{
    if (!source)
        throw std::logic_error("instantiated a template that was never set");

    GameObject& root = Create(source.name, position);
    // Holds off waking until `build` has furnished the whole copy. Inside a scene's builder the
    // mark stays on afterwards, and BuildScene wakes the copy with the rest.
    root.m_isInBuilder = true;
    root.SetParent(parent, false);
    source.build(root);
    root.m_isInBuilder = m_isBuildingScene;
    root.RefreshActive();
    root.NotifyComponents();
    return root;
}

std::vector<Component*> World::ActiveComponents() const
{
    std::vector<const GameObject*> objects;
    CollectActiveObjects(objects);
    std::vector<Component*> components;
    for (const GameObject* object : objects) {
        for (const auto& component : object->m_components)
            components.push_back(component.get());
    }
    return components;
}

void World::CollectActiveObjects(std::vector<const GameObject*>& into) const
{
    into.assign(m_activeObjects.begin(), m_activeObjects.end());
    std::ranges::sort(into, {}, &GameObject::m_serial);
}

void World::CollectActiveWithTag(std::string_view tag, std::vector<GameObject*>& into) const
{
    into.clear();
    for (GameObject* object : m_activeObjects) {
        if (object->tag == tag)
            into.push_back(object);
    }
    std::ranges::sort(into, {}, &GameObject::m_serial);
}

// In no order, so that switching on or off costs the same however many are listed: a pool that parks
// or wakes thousands at once moves nothing else.
void World::NoteActive(GameObject& object)
{
    if (object.m_isActive) {
        object.m_activeSlot = m_activeObjects.size();
        m_activeObjects.push_back(&object);
        return;
    }
    // The last object fills the gap, so its slot must change too. With four listed, taking out
    // slot 1 moves the object of slot 3 there and leaves three. If the object is itself the last,
    // it is moved onto itself and popped.
    GameObject* last = m_activeObjects.back();
    m_activeObjects[object.m_activeSlot] = last;
    last->m_activeSlot = object.m_activeSlot;
    m_activeObjects.pop_back();
}

// Starting

void World::Schedule(Component& component)
{
    // A component that is switched on again has had its `Start`, so it goes straight back into the
    // lists.
    if (component.m_hasStarted) {
        m_updates.Add(component);
        m_lateUpdates.Add(component);
    } else {
        m_pendingStarts.push_back(component);
    }
}

void World::RunPendingStarts()
{
    // The list grows while it is walked.
    for (std::size_t i = 0; i < m_pendingStarts.size(); ++i) {
        Component* component = m_pendingStarts[i].Get();
        // A component switched off and on before its start can be listed twice; the second entry
        // is skipped, as it has started by then. One that is not live loses its entry and is
        // scheduled anew when it goes live.
        if (!component || !component->m_isLive || component->m_hasStarted)
            continue;
        // Set before Schedule, which would otherwise put the component back on this list instead
        // of among the updates.
        component->m_hasStarted = true;
        Schedule(*component);
        component->Guard("Start", [&] { component->Start(); });
    }
    m_pendingStarts.clear();
}

// Destroying

void World::Destroy(GameObject& object, float seconds)
{
    // Only the first request counts: after one for 5 seconds, another for 0 seconds changes
    // nothing.
    if (!std::exchange(object.m_isDestroyRequested, true))
        m_destroyRequests.push_back({.object = object, .time = clock.now + seconds});
}

void World::Destroy(Component& component, float seconds)
{
    if (!std::exchange(component.m_isDestroyRequested, true))
        m_destroyRequests.push_back({.component = component, .time = clock.now + seconds});
}

void World::RunDueDestroys()
{
    // The slack keeps a destroy from slipping a frame late when the summed clock falls just short
    // of its time.
    const double now = clock.now + Time::kTolerance;
    // The list grows while it is walked, when one farewell destroys something else.
    for (std::size_t i = 0; i < m_destroyRequests.size(); ++i) {
        // A copy, because a farewell may add a request and so move the list's storage.
        const DestroyRequest request = m_destroyRequests[i];
        if (request.time > now)
            continue;
        if (request.object)
            DestroyNow({request.object.Get()});
        else if (request.component)
            DestroyNow(*request.component);
    }
    // Erasing waits until the walk is over, so that no index shifts. Requests carried out are
    // known by their empty references, as are those whose target went along with something else;
    // requests not yet due stay.
    std::erase_if(m_destroyRequests,
                  [](const DestroyRequest& request) { return !request.object && !request.component; });
}

void World::DestroyRoots(bool persistentToo)
{
    // Gathered first, because DestroyNow erases from `m_objects`.
    std::vector<GameObject*> roots;
    for (const auto& object : m_objects) {
        if (!object->m_parent && (persistentToo || !object->m_isPersistent))
            roots.push_back(object.get());
    }
    DestroyNow(roots);
}

// All are told before any is freed, so a farewell may still use its neighbours.
void World::DestroyNow(const std::vector<GameObject*>& doomed)
{
    std::vector<Component*> components;
    for (GameObject* object : doomed) {
        object->m_isDying = true;
        object->RefreshActive();
        object->CollectComponents(components);
    }
    for (Component* component : components)
        Dismiss(*component);

    // A parent that lives on would otherwise keep a pointer to a freed child.
    for (GameObject* object : doomed) {
        if (object->m_parent)
            std::erase(object->m_parent->m_children, object);
    }
    // Marks all descendants, with `open` as the stack of those still to visit. It runs after the
    // farewells, so a child that one of them attached is freed too.
    for (std::vector<GameObject*> open = doomed; !open.empty();) {
        GameObject* object = open.back();
        open.pop_back();
        object->m_isDying = true;
        open.insert(open.end(), object->m_children.begin(), object->m_children.end());
    }
    std::erase_if(m_objects, [this](const auto& object) {
        // One that a farewell switched back on leaves the active list with the rest.
        if (object->m_isDying && object->m_isActive) {
            // NoteActive takes an object off the list only if this is already false; otherwise it
            // would list it a second time.
            object->m_isActive = false;
            NoteActive(*object);
        }
        return object->m_isDying;
    });
}

void World::DestroyNow(Component& component)
{
    Dismiss(component);
    // Compares by an address taken beforehand, since the component may be freed while the rest of
    // the list is still being gone through.
    std::erase_if(component.gameObject.m_components,
                  [doomed = &component](const auto& owned) { return owned.get() == doomed; });
}

void World::Dismiss(Component& component)
{
    component.m_isDying = true;
    component.Sync();
    // A component that never woke gets no `OnDestroy`.
    if (component.m_isAwake)
        component.Guard("OnDestroy", [&] { component.OnDestroy(); });
}

} // namespace lf
