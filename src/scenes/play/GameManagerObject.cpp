#include "scenes/play/GameManagerObject.h"

#include "core/GameManager.h"
#include "core/Util.h"
#include "core/audio/BGMPlayer.h"
#include "core/camera/CameraDirection.h"
#include "core/camera/CameraMover.h"
#include "core/camera/CameraShake.h"
#include "core/tween/DirectionObject.h"
#include "engine/scene/World.h"
#include "frontend/ranking/ScoreManager.h"
#include "scenes/Stagecraft.h"

namespace lf {

namespace {

// `Find` does not see the objects of a scene that is still being built.
Camera& BuiltUICamera()
{
    for (const auto& object : World::Current().Objects()) {
        if (object->name == "UICamera")
            return *object->GetComponent<Camera>();
    }
    throw std::logic_error("the game manager needs the UI camera");
}

// It hangs just before the camera's lens, so that the dive at a stage's end cannot pass through it.
DirectionObject& AddCover(Camera& camera)
{
    GameObject& cover = camera.gameObject.AddChild("FadeOut", {0, 0, 1});
    cover.SetLayer(ObjectLayer::UI);
    AddSheet(cover, Palette::Black, {SortingLayer::Cover});
    return cover.AddComponent<DirectionObject>();
}

} // namespace

GameObject& AddGameManager(BGMPlayer& music)
{
    Camera& uiCamera = BuiltUICamera();

    GameObject& object = NewObject("GameManager");
    object.AddComponent<Util>();
    object.AddComponent<CameraShake>();
    object.AddComponent<CameraMover>().camera = uiCamera;
    object.AddComponent<CameraDirection>().cameraIndex = CameraDirection::kUICamera;
    object.AddComponent<ScoreManager>();

    GameManager& manager = object.AddComponent<GameManager>();
    manager.m_fadeOut = AddCover(uiCamera);
    manager.m_bgmPlayer = music;
    return object;
}

} // namespace lf
