/*
 * Runs the intro as numbered steps timed in frames, then lets TitleControl take input; later
 * changes of state run as routines that set the doors closing and wait before they go on. The
 * intro and that wait share eventFrame, so they must not count at the same time. Start looks the
 * scene's objects up by name, and each is tested before use, so a missing one drops out of the
 * show without stopping it.
 */
#include "frontend/title/legacy/TitleManagerNew.h"

#include "core/audio/BgmSoundPlayer.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraShake.h"
#include "core/tween/DirectionObject.h"
#include "engine/base/Log.h"
#include "frontend/title/legacy/CloudUI.h"
#include "frontend/title/legacy/TitleControl.h"
#include "frontend/title/legacy/TitleHero.h"

#include <cmath>

namespace lf {
namespace {

constexpr float kDoorY = 1.02f;
constexpr float kOpenLeftX = -11.1f;
constexpr float kOpenRightX = 11.1f;
constexpr float kClosedLeftX = -5.7f;
constexpr float kClosedRightX = 5.9f;
constexpr float kClosedEnough = -5.6f;
constexpr float kEntryStep = 0.5f;
constexpr int kLastIntroStep = 7;
constexpr std::array<Vec2, 3> kCursorPlaces{Vec2{-1.45f, -0.16f}, Vec2{-1, -1.23f}, Vec2{-0.88f, -2.15f}};
constexpr Vec3 kMenuCamera{0, 1, -10};
// Where a finger counts as on an entry, about its picture's centre.
constexpr Vec2 kEntryHalfSize{1.6f, 0.45f};

template <class T>
Ref<T> FindNamed(std::string_view name)
{
    // A missing object is only logged and the null is handed back, so members filled this way must
    // be tested before use.
    const Ref<T> found = Find<T>(name);
    if (!found)
        Log::Warning("the legacy title finds no \"{}\"", name);
    return found;
}

void Fade(const Ref<DirectionObject>& object, bool isShow, float speed)
{
    if (object)
        object->StartAlpha(isShow, speed);
}

void Show(const Ref<DirectionObject>& object)
{
    if (object)
        object->SetAlpha(1);
}

} // namespace

void TitleManagerNew::Start()
{
    sfxPlayer = FindNamed<FxSoundPlayer>("SFXPlayer");
    leftBack = FindNamed<DirectionObject>("leftBack");
    rightBack = FindNamed<DirectionObject>("rightBack");
    title = FindNamed<DirectionObject>("title");
    startGame = FindNamed<DirectionObject>("startGame");
    option = FindNamed<DirectionObject>("option");
    exit = FindNamed<DirectionObject>("exit");
    logo = FindNamed<DirectionObject>("logo");
    cursor = FindNamed<DirectionObject>("Cursor");
    selectCharacter = FindNamed<DirectionObject>("SelectCharacter");
    grimReaper = FindNamed<DirectionObject>("GrimReaper");
    cloud = FindNamed<CloudUI>("UICloud");
    titleHero = FindNamed<TitleHero>("TitleHero");
    lobbyBgm = FindChild<BgmSoundPlayer>("LobbyBGM");
    titleControl = GetComponent<TitleControl>();
    cameraShake = GetComponent<CameraShake>();
    if (!lobbyBgm)
        Log::Warning("{} has no \"LobbyBGM\" to play", gameObject.name);
}

void TitleManagerNew::Update()
{
    if (titleState != TITLE_MAIN_MENU)
        ProcessTitleIn();
}

void TitleManagerNew::ProcessTitleIn()
{
    // Update also calls this after the intro, while the title returns to the menu or starts the
    // game. Stopping here keeps it from raising eventFrame while WaitDoorShut is counting with it.
    if (step > kLastIntroStep)
        return;
    ++eventFrame;
    // Answers true once a step has lasted longer than the given frames, and moves to the next step
    // as it does so. With 120, calls 1 to 120 answer false and the 121st answers true with the
    // count back at 0.
    const auto after = [&](int frames) {
        if (eventFrame <= frames)
            return false;
        eventFrame = 0;
        ++step;
        return true;
    };
    // The target is taken from where the entry stands, so its place in the scene must be half a
    // unit to the left of where it should end up.
    const auto slideIn = [&](const Ref<DirectionObject>& entry) {
        if (!entry)
            return;
        entry->StartMove(entry->transform.Position() + Vec3(kEntryStep, 0, 0), 0.02f);
        entry->StartAlpha(true, 0.015f);
    };
    switch (step) {
    case 0:
        Fade(logo, true, 0.03f);
        eventFrame = 0;
        ++step;
        return;
    case 1:
        if (after(120)) {
            Fade(logo, false, 0.02f);
            if (cloud)
                cloud->SetCloudPos(CloudUI::CLOUD_POS_MENU, 0.01f, 20);
        }
        return;
    case 2:
        if (after(120))
            OpenDoor(0.01f);
        return;
    case 3:
        if (after(120))
            Fade(title, true, 0.03f);
        return;
    case 4:
        if (after(61))
            slideIn(startGame);
        return;
    case 5:
        if (after(21))
            slideIn(option);
        return;
    case 6:
        if (after(21))
            slideIn(exit);
        return;
    case 7:
        // This step waits for nothing. The new state stops Update from calling here again, and
        // clearing isStopKey is what lets TitleControl work the menu.
        Fade(cursor, true, 0.02f);
        titleState = TITLE_MAIN_MENU;
        ++step;
        if (titleControl)
            titleControl->isStopKey = false;
        return;
    default:
        return;
    }
}

void TitleManagerNew::OpenDoor(float speed)
{
    if (leftBack)
        leftBack->StartMove({kOpenLeftX, kDoorY, 0}, speed);
    if (rightBack)
        rightBack->StartMove({kOpenRightX, kDoorY, 0}, speed);
}

void TitleManagerNew::CloseDoor(float speed)
{
    if (leftBack)
        leftBack->StartMove({kClosedLeftX, kDoorY, 0}, speed);
    if (rightBack)
        rightBack->StartMove({kClosedRightX, kDoorY, 0}, speed);
}

bool TitleManagerNew::IsDoorMove() const
{
    // The left door answers for both, since they are started together at the same speed. Without a
    // left door the answer is no, so input is not held up.
    return leftBack && leftBack->IsMove();
}

bool TitleManagerNew::IsDoorClosed() const
{
    return !leftBack || leftBack->transform.Position().x <= kClosedEnough;
}

void TitleManagerNew::SetCursor(int menuIndex)
{
    // An index without a place leaves the cursor where it is.
    if (cursor && menuIndex >= 0 && menuIndex < static_cast<int>(kCursorPlaces.size()))
        cursor->transform.SetPosition({kCursorPlaces[static_cast<std::size_t>(menuIndex)], 0});
}

std::optional<int> TitleManagerNew::EntryAt(Vec2 point) const
{
    // The order must match MENU_GAME_START, MENU_OPTION and MENU_EXIT, because the position in
    // this array is the index handed back. Where two boxes overlap, the earlier entry wins.
    const std::array<const Ref<DirectionObject>*, 3> entries{&startGame, &option, &exit};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!*entries[i])
            continue;
        const Vec3 centre = (*entries[i])->transform.Position();
        // The half sizes give a box 3.2 wide and 0.9 high, edges included: a picture centred at y
        // = -1.23 takes points from -1.68 to -0.78.
        if (std::abs(point.x - centre.x) <= kEntryHalfSize.x &&
            std::abs(point.y - centre.y) <= kEntryHalfSize.y)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void TitleManagerNew::LeaveMenu()
{
    CloseDoor(0.05f);
    if (titleHero) {
        titleHero->SetMoveType(TitleHero::MOVE_LEAVE);
        // Leaving does not stop the firing by itself, so the flag is cleared as well.
        titleHero->SetShoot(false);
    }
    Fade(grimReaper, false, 0.1f);
    Fade(selectCharacter, false, 0.1f);
}

void TitleManagerNew::SetTitle(int state)
{
    if (state == TITLE_MAIN_MENU) {
        LeaveMenu();
        StartRoutine(ReturnToMenu());
    } else if (state == TITLE_GAME_START) {
        LeaveMenu();
        if (lobbyBgm)
            lobbyBgm->FadeOut();
        StartRoutine(StartGame());
    }
}

// A second at least, and until the doors are closed.
Routine TitleManagerNew::WaitDoorShut()
{
    // The count starts over for each wait. It has to pass 60, so the 61st frame is the earliest
    // way out.
    eventFrame = 0;
    while (true) {
        co_await NextFrame();
        if (++eventFrame > 60 && IsDoorClosed())
            break;
    }
}

Routine TitleManagerNew::ReturnToMenu()
{
    // TitleControl handles no keys in this state, so nothing can be chosen until the routine sets
    // the main menu again.
    titleState = TITLE_RETURN_MENU;
    co_await WaitDoorShut();
    // Full alpha is set at once, which undoes the fade that ShowCharacterSelect puts on these
    // four.
    for (const Ref<DirectionObject>& shown : {title, startGame, option, exit})
        Show(shown);
    for (const Ref<GameObject>& hero : {girl, zivuvir}) {
        if (hero)
            hero->SetActive(false);
    }
    if (titleControl)
        titleControl->SetMenuIndex(TitleControl::MENU_GAME_START);
    SetCursor(TitleControl::MENU_GAME_START);
    if (cameraShake)
        cameraShake->StartMoveCamera(0, kMenuCamera, 1);
    titleState = TITLE_MAIN_MENU;
    OpenDoor(0.01f);
}

Routine TitleManagerNew::StartGame()
{
    titleState = TITLE_GAME_START;
    co_await WaitDoorShut();
    LoadScene("gameScene");
}

// The entries start to fade and the hero pictures start to appear, thirty frames pass, and then
// the doors open while the camera moves and the ship rises. The state is set last because it is
// what lets TitleControl take the hero screen's keys.
Routine TitleManagerNew::ShowCharacterSelect()
{
    charStep = 0;
    CloseDoor(0.05f);
    while (!IsDoorClosed())
        co_await NextFrame();
    charStep = 1;
    for (const Ref<DirectionObject>& hidden : {title, startGame, option, exit})
        Fade(hidden, false, 0.1f);
    Fade(selectCharacter, true, 0.1f);
    Fade(grimReaper, true, 0.1f);
    co_await Frames(30);
    charStep = 2;
    OpenDoor(0.01f);
    cameraPos = {-1.22f, 0.23f, -7.6f};
    if (cameraShake)
        cameraShake->StartMoveCamera(0, cameraPos, 0.03f);
    if (cursor)
        cursor->transform.SetPosition({-1, 3.88f, 0});
    if (titleHero)
        titleHero->SetMoveType(TitleHero::MOVE_UP);
    titleState = TITLE_GAME_START;
}

} // namespace lf
