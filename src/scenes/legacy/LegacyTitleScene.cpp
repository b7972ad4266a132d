#include "scenes/legacy/LegacyTitleScene.h"

#include "core/camera/CameraShake.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "frontend/title/legacy/CloudUI.h"
#include "frontend/title/legacy/TitleControl.h"
#include "frontend/title/legacy/TitleHero.h"
#include "frontend/title/legacy/TitleManagerNew.h"
#include "scenes/common/Services.h"
#include "scenes/title/TitleSet.h"
#include "scenes/tutorial/TutorialScene.h"

namespace lf {
namespace {

// Where the entries wait before they slide half a unit to the right beside the cursor.
constexpr float kEntryX = 0.6f;
// The lower two entries sit closer than a full plaque, and the cursor of the last one nearly at its tip;
// a smaller plaque keeps a gap to both.
constexpr float kEntryScale = 0.8f;

void AddClouds()
{
    GameObject& clouds = NewObject("UICloud");
    const char* const pictures[] = {"result/clouds/b", "result/clouds/c", "title/decoration/bank_right",
                                    "title/decoration/bank_left", "result/clouds/a"};
    for (std::size_t i = 0; i < CloudUI::kCloudNames.size(); ++i) {
        const Vec3 place = CloudUI::kGamePlaces[i];
        AddShown(clouds, CloudUI::kCloudNames[i], pictures[i], {place.x, place.y}, TitlePlane::Decoration);
    }
    clouds.AddComponent<CloudUI>();
}

void AddShip()
{
    GameObject& ship = NewObject("TitleHero", {0, -7.42f, 0});
    ship.AddComponent<SkeletonAnimation>("heroes/zivuvir", "idle").SortAs(SortingLayer::Heroes);
    ship.AddComponent<TitleHero>().fakeBullet = FakeBulletTemplate("shots/zivuvir");
}

void AddMenu(GameObject& screen)
{
    AddFaded(screen, "title", "title/logo", {0, 5.3f}, TitlePlane::Items);
    const std::pair<const char*, const char*> entries[] = {
        {"startGame", "menu/plain/start"}, {"option", "menu/plain/options"}, {"exit", "menu/plain/quit"}};
    const float rows[] = {-0.16f, -1.23f, -2.15f};
    for (int i = 0; const auto& [name, picture] : entries) {
        AddFaded(screen, name, picture, {kEntryX, rows[i++]}, TitlePlane::Items)
            .transform.SetLocalScale(kEntryScale);
    }
    AddFaded(screen, "Cursor", "menu/plain/marker", {-1.45f, -0.16f}, TitlePlane::Controls);
    // The character select that nothing opens.
    AddFaded(screen, "SelectCharacter", "select/names/zivuvir_eng", {-1, 3.88f}, TitlePlane::Items);
    AddFaded(screen, "GrimReaper", "portraits/zivuvir", {1.18f, 1.5f}, TitlePlane::Posters);
}

} // namespace

void BuildLegacyTitleScene()
{
    AddPlatformManager();
    AddMainCamera();
    AddSfxPlayer();

    GameObject& screen = NewObject("TitleManagerNew");
    AddSpriteChild(screen, "background", "title/backdrop", {0, 2.6f, 0}, {.order = TitlePlane::Sky});
    AddShown(screen, "leftBack", "doors/left", {-5.7f, 1.02f}, TitlePlane::Doors);
    AddShown(screen, "rightBack", "doors/right", {5.9f, 1.02f}, TitlePlane::Doors);
    AddFaded(screen, "logo", "title/studio", {0, 1.3f}, TitlePlane::Cover);
    AddMenu(screen);
    AddClouds();
    AddShip();

    Template music = MusicTemplate("title");
    music.name = "LobbyBGM";
    // Nothing on this screen starts its music: it plays from the start, as the music option allows.
    Instantiate(music, screen).GetComponent<AudioSource>()->playOnEnable =
        CustomPlayerPrefs::GetInt(PrefKey::OPTION_BGM) == 0;
    screen.AddComponent<TitleManagerNew>();
    screen.AddComponent<TitleControl>();
    screen.AddComponent<CameraShake>();
}

} // namespace lf
