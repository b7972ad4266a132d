/*
 * Holds one persistent manager that passes achievement and ranking calls on to its back-ends.
 * `Instance` finds or creates it, `Awake` settles which copy stays, and the safe area is set up in
 * `Start` and again after each scene load.
 */
#include "core/platform/PlatformManager.h"

#include "core/camera/SafeAreaBackgroundCamera.h"
#include "core/camera/SafeAreaCameraAdjuster.h"
#include "core/platform/MobileRankingInterface.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace lf {

namespace {

GameObject& NewBackgroundCamera()
{
    GameObject& object = NewObject("SafeAreaBackgroundCamera");
    Camera& camera = object.AddComponent<Camera>();
    // The low depth draws it before cameras of higher depth, and the empty mask leaves it only the
    // black clearing.
    camera.depth = -100;
    camera.clearColor = Color{0, 0, 0};
    camera.cullingMask = 0;
    object.AddComponent<SafeAreaBackgroundCamera>();
    object.Persist();
    return object;
}

} // namespace

// The back-ends are made here rather than in `Awake` because the public event references bind to
// the ranking interface during construction.
PlatformManager::PlatformManager()
    : m_achievementInterface(std::make_unique<AchievementInterfaceStub>()),
      m_rankingInterface(std::make_unique<MobileRankingInterface>(GameServices::Current()))
{
}

PlatformManager& PlatformManager::Instance()
{
    if (!m_instance)
        m_instance = FindOfType<PlatformManager>();
    if (!m_instance)
        m_instance = NewObject("PlatformManger").AddComponent<PlatformManager>();
    return *m_instance;
}

void PlatformManager::Awake()
{
    // `Instance` may have registered this one before it woke.
    if (m_instance && m_instance.Get() != this) {
        // A surplus copy leaves before it persists, initialises the back-ends or subscribes. Only
        // the component is destroyed, not its object.
        SetEnabled(false);
        Destroy(Ref<Component>(this));
        return;
    }

    m_instance = this;
    gameObject.Persist();
    m_achievementInterface->Init();
    m_rankingInterface->Init();
    World::Current().sceneLoaded.Subscribe(*this, [](const std::string&, int) {
        SetUpSafeArea();
        CustomPlayerPrefs::Save();
    });
}

void PlatformManager::SetUpSafeArea()
{
    // Created once and persistent, so later scenes reuse it.
    if (!m_SafeAreaBackgroundCameraObject)
        m_SafeAreaBackgroundCameraObject = NewBackgroundCamera();

    for (Camera* camera : FindAllOfType<Camera>()) {
        GameObject& object = camera->gameObject;
        // Cameras that already have an adjuster keep it, so repeated passes add no second one.
        if (!object.GetComponent<SafeAreaBackgroundCamera>() && object.tag != "ClearCamera")
            object.GetOrAddComponent<SafeAreaCameraAdjuster>();
    }
}

} // namespace lf
