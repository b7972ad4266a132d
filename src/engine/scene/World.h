#pragma once

#include "engine/base/Event.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/StepList.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <optional>

namespace lf {

// Owns every object and runs the frame. One exists at a time; game code reaches it through the
// functions of Scene.h and Time.h.
class World {
public:
    // Makes a scene's objects with `NewObject`. Nothing wakes until it returns.
    using SceneBuilder = std::function<void()>;

    struct Clock {
        std::int64_t frame = 0;
        double now = 0;
        float delta = 1.0f / 60;
        int targetFrameRate = 60;
    };

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *s_current; }

    // A scene's build index is the number of scenes added before it.
    void AddScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const { return IndexOfScene(name).has_value(); }
    std::vector<std::string> SceneNames() const;
    const std::string& SceneName() const { return m_sceneName; }
    std::uint64_t ScenesLoaded() const { return m_scenesLoaded; }
    void RequestScene(std::string_view name);
    // For the first scene: not from inside a frame.
    void LoadSceneNow(std::string_view name);

    // One frame. `readInput` runs first, with the clock already advanced.
    void Step(const std::function<void()>& readInput = nullptr);

    void RequestQuit() { m_isQuitRequested = true; }
    bool IsQuitRequested() const { return m_isQuitRequested; }

    GameObject& Create(std::string name, Vec3 position);
    GameObject& Instantiate(const Template& source, Vec3 position, GameObject* parent);
    void Destroy(GameObject& object, float seconds);
    void Destroy(Component& component, float seconds);

    // Oldest first, inactive ones too.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
    std::vector<Component*> ActiveComponents() const;
    // The active ones, oldest first, found without a walk over the inactive ones.
    void CollectActiveObjects(std::vector<const GameObject*>& into) const;
    // The same, of those with that tag only.
    void CollectActiveWithTag(std::string_view tag, std::vector<GameObject*>& into) const;

    Clock clock;
    // With the scene's name and build index: after its `Awake`s and before its `Start`s.
    Event<const std::string&, int> sceneLoaded;

private:
    friend class Component;
    friend class GameObject;

    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    // Of an object or of a single component.
    struct DestroyRequest {
        Ref<GameObject> object;
        Ref<Component> component;
        double time;
    };

    std::optional<int> IndexOfScene(std::string_view name) const;
    void LoadRequestedScene();
    void BuildScene(const SceneEntry& scene);

    // Gives a component that has become live its `Start` or its place in the frame.
    void Schedule(Component& component);
    void RunPendingStarts();

    void RunDueDestroys();
    void DestroyNow(const std::vector<GameObject*>& doomed);
    void DestroyNow(Component& component);
    void DestroyRoots(bool persistentToo);
    static void Dismiss(Component& component);
    // Keeps `m_activeObjects` in step with an object's `IsActive`, which has just changed.
    void NoteActive(GameObject& object);

    static inline World* s_current = nullptr;

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::uint64_t m_objectsMade = 0;
    // The active objects, in no order; each knows its slot.
    std::vector<GameObject*> m_activeObjects;
    std::vector<Ref<Component>> m_pendingStarts;
    StepList m_updates{StepList::Kind::Update};
    StepList m_lateUpdates{StepList::Kind::LateUpdate};
    RoutineScheduler m_routines;
    std::vector<DestroyRequest> m_destroyRequests;

    std::vector<SceneEntry> m_scenes;
    std::string m_sceneName;
    std::optional<int> m_requestedScene;
    std::uint64_t m_scenesLoaded = 0;
    bool m_isBuildingScene = false;
    bool m_isQuitRequested = false;
};

} // namespace lf
