/*
 * Runs the main menu as layers of entries that turn past a middle slot, from the main entries
 * through the modes to the difficulties. ProcessKey turns keys and touches into a turn, a choice
 * or a step back, with m_menuType holding the layer and m_menuIndex the turn within it. Choices
 * write the run's settings to the prefs as they are made, and m_gameMode decides which title state
 * follows. Routines play the changes, and m_mandaraState keeps input shut until the next layer is
 * up.
 */
#include "frontend/title/menu/MainMenuMandara.h"

#include "core/Difficulty.h"
#include "core/LocalizeManager.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/input/UIKeyController.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/Scene.h"
#include "engine/services/StoreClient.h"
#include "engine/ui/Label.h"
#include "frontend/credits/TitleCredits.h"
#include "frontend/title/TitleManager.h"

#include <algorithm>

namespace lf {

using namespace EnvValue;

namespace {

constexpr int kEntryCount = 4;

// What each layer's turns bring to the middle, and the line under the menu for it.
constexpr const char* kExplanationKeys[MainMenuMandara::TITLE_COUNT][kEntryCount] = {
    {"GAME_START", "MENU_OPTION", "MENU_CREDITS", "MENU_RANKING"},
    {"MENU_ARCADE", "MENU_HARDCORE", "MENU_NOVICE", "MENU_BOSSRUSH"},
    {"MENU_NORMAL", "MENU_HARD", "MENU_EXTREAM", "MENU_EASY"},
};

// The square of a swipe's least length, in fractions of the screen.
constexpr float touchDeltaThreshold = 0.04f;
constexpr float kTapReach = 50;

// Puts the run's settings back to their defaults, because a later choice writes only the few it
// changes: picking arcade, for one, sets the mode and the lives but not the bombs.
void ResetRunSettings()
{
    using namespace CustomPlayerPrefs;
    SetInt(PrefKey::BOSSFIGHT, 0);
    SetInt(PrefKey::LIFECOUNT, BASE_LIFE_COUNT);
    SetInt(PrefKey::BOMBCOUNT, BASE_BOMB_COUNT);
    SetInt(PrefKey::DIFFICULT, DIFFICULTY_NORMAL);
    SetInt(PrefKey::GAMEOVER, 0);
    SetInt(PrefKey::COOPLIFECOUNT, BASE_LIFE_COUNT);
    SetInt(PrefKey::COOPBOMBCOUNT, BASE_BOMB_COUNT);
    SetInt(PrefKey::SOULGAUGEMODE, SOUL_COL_MODE_GRAZE);
    SetInt(PrefKey::SECOND_SOULCOL_GAUGE_MODE, SECOND_SOUL_COL_MODE_BOMB);
    SetInt(PrefKey::LIFETYPEMODE, LIFE_TYPE_HP);
    SetString(PrefKey::SCOREITEMCOUNTALL, "0");
    SetInt(PrefKey::SCOREITEMCOUNT, 0);
    // Scores are filled in only where no high score is stored, so an existing one survives each
    // visit to the menu.
    if (GetString(PrefKey::HIGHSCORE).empty()) {
        SetString(PrefKey::HIGHSCORE, "0");
        SetString(PrefKey::SCORE, "0");
    }
    if (GetString(PrefKey::COOPHIGHSCORE).empty())
        SetString(PrefKey::COOPHIGHSCORE, "0");
}

void SetDifficulty(int difficulty)
{
    CustomPlayerPrefs::SetInt(PrefKey::DIFFICULT, difficulty);
}

} // namespace

void MainMenuMandara::Start()
{
    Init();
    mainCam = Camera::Main();
    FindNumbered(m_mainMandaraArray, *this, "", 1);
    FindNumbered(m_menuTitle, *this, "Menu", 0);
    SpawnMenu();
    ResetRunSettings();

    m_keyControl->ExternalControllerConnectedStatusChange.Subscribe(
        *this, &MainMenuMandara::ExternalControllerStatusChange);
    // Applied once by hand, so the arrows fit the present connection without waiting for it to
    // change.
    ExternalControllerStatusChange(m_keyControl->IsExternalControllerConnected());
}

void MainMenuMandara::StartTitle()
{
    // This is the highest index, not the count, so MoveMenu adds one to it before wrapping.
    m_moveMenuMaxNum = kEntryCount - 1;
    m_menuIndex = 0;
    // Input stays shut until ShowMandara, started below, has finished and sets the showing state.
    m_mandaraState = State::MANDARA_STATE_NONE;
    FadeIn({m_fadeOut}, 0.05f);
    StartRoutine(ShowMandara(MENU_TYPE_MAIN));
    SetExplainText(MENU_TYPE_MAIN, 0);
    CustomPlayerPrefs::Save();
}

// Input

bool MainMenuMandara::IsListening() const
{
    // Two things shut input: a change of layer, which clears the state, and a turn, during which
    // the items are still moving.
    return m_mandaraState == State::MANDARA_STATE_SHOW &&
           std::ranges::none_of(m_menuMandara, [](const auto& item) { return item->IsMove(); });
}

void MainMenuMandara::ProcessKey()
{
    // Each call uses up one count and does nothing else, so a value of 2 swallows two calls and
    // the third one listens.
    if (m_waitOnFramesDueToSystemDialog > 0) {
        --m_waitOnFramesDueToSystemDialog;
        return;
    }
    if (!IsListening())
        return;

    UIKeyController& keys = *m_keyControl;
    keys.CheckNeutralAxis();
    const Gestures gestures = ReadGestures();
    // At most one action comes out of a call, and a turn goes before a choice: a touch that counts
    // as both swipe and tap turns the menu.
    if (keys.GetUpKey() || keys.GetRightKey() || gestures.isLeftSwipe)
        MoveMenu(false);
    else if (keys.GetDownKey() || keys.GetLeftKey() || gestures.isRightSwipe)
        MoveMenu(true);
    else if (gestures.isTap || keys.GetSelectKey())
        Choose();
    else if (keys.GetCancelKey())
        GoBack();
}

// Follows each finger from touch-down to lift and adds up its movement, so a swipe is judged as a
// whole when the finger leaves. Records are kept between calls, and several fingers lifting
// together are merged into one result.
MainMenuMandara::Gestures MainMenuMandara::ReadGestures()
{
    Gestures gestures;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // A finger that lifted while the menu was busy has left its record behind.
            std::erase_if(registeredTouchInputs,
                          [&](const TouchInfo& old) { return old.id == touch.fingerId; });
            registeredTouchInputs.emplace_back(touch.position, touch.fingerId);
        }
        const auto record = std::ranges::find(registeredTouchInputs, touch.fingerId, &TouchInfo::id);
        // A finger put down while the menu was not listening may have no record, and is then
        // passed over until it touches down again.
        if (record == registeredTouchInputs.end())
            continue;
        if (touch.phase == TouchPhase::Moved)
            record->accumDelta += touch.delta;
        if (!touch.IsLifted())
            continue;

        // Dividing by the view's size makes the swipe length independent of resolution. The
        // threshold is compared with a squared length, so 0.04 means a fifth of the screen: 250
        // pixels across a view 1000 wide give 0.0625 and count, while 150 give 0.0225 and do not.
        const Vec2 drag = record->accumDelta / mainCam->PixelRect().Size();
        if (drag.x * drag.x + drag.y * drag.y > touchDeltaThreshold) {
            // Only the sideways part picks the direction, so a drag straight up or down sets
            // neither flag however long it is.
            gestures.isLeftSwipe |= drag.x < 0;
            gestures.isRightSwipe |= drag.x > 0;
        }
        gestures.isTap |= touch.tapCount >= 1 && IsOnMiddleItem(touch.position);
        // The record must not be used after this, as erasing makes the iterator invalid.
        registeredTouchInputs.erase(record);
    }
    return gestures;
}

bool MainMenuMandara::IsOnMiddleItem(Vec2 screenPoint) const
{
    // Only the middle item's collider is tested, so a tap on one of the others chooses nothing. A
    // ray that misses gives no distance and counts as no tap.
    const Ref<BoxCollider> box = m_menuMandara[SELECT_MENU_INDEX]->GetComponent<BoxCollider>();
    const std::optional<float> distance = box->Intersect(mainCam->ScreenPointToRay(screenPoint));
    return distance && *distance <= kTapReach;
}

void MainMenuMandara::MoveMenu(bool isTurnLeft)
{
    m_menuIndex = StepAround(m_menuIndex, isTurnLeft ? 1 : -1, m_moveMenuMaxNum + 1);
    for (const Ref<MandaraMenu>& item : m_menuMandara) {
        if (isTurnLeft)
            item->MenuUp();
        else
            item->MenuDown();
    }
    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray)
        ring->MoveMenu(isTurnLeft);
    sfx->PlayFxSound(FxSoundPlayer::MENU_MOVE);
    // The labels cannot follow the new index yet, because the items are still on their way;
    // CheckMove waits for them.
    StartRoutine(CheckMove());
    SetExplainText(m_menuType, m_menuIndex);
}

void MainMenuMandara::Choose()
{
    m_selectedMenu = MiddleItem();
    // On false the layer, the turn and the input state stay as they are, so the player can go on
    // from the same place.
    if (!SetSelectMenu(m_selectedMenu))
        return;
    // A choice in the last layer brings the type to TITLE_COUNT, which makes the test below leave
    // the menu. Options leave without going through the other layers.
    ++m_menuType;
    m_menuIndex = 0;
    sfx->PlayFxSound(FxSoundPlayer::MENU_SELECT);
    SetExplainText("");
    m_moveMenuMaxNum = kEntryCount - 1;
    const bool leaves =
        m_selectedMenu == MENU_TYPE_SCORE || m_selectedMenu == MENU_TYPE_OPTION || m_menuType >= TITLE_COUNT;
    StartRoutine(leaves ? HideMandara() : NextMenuStep());
}

void MainMenuMandara::GoBack()
{
    if (m_menuType == MENU_TYPE_MAIN)
        return;
    // The type has to change before NextMenuStep starts, since that routine reads it to decide on
    // the arrows, the heading and the labels.
    --m_menuType;
    m_menuIndex = 0;
    m_moveMenuMaxNum = kEntryCount - 1;
    sfx->PlayFxSound(FxSoundPlayer::MENU_CANCEL);
    StartRoutine(NextMenuStep());
}

// Carries out an entry and answers whether the menu should move on. False means the entry was
// dealt with here; an entry without a case changes nothing and still answers true.
bool MainMenuMandara::SetSelectMenu(int menuIndex)
{
    switch (menuIndex) {
    case MENU_TYPE_SCORE:
        PlatformManager::Instance().ShowNativeLeaderboard();
        return false;
    case MENU_TYPE_QUIT:
        StoreClient::Current().Shutdown();
        Quit();
        return false;
    case MENU_TYPE_CREDITS:
        TitleCredits::LoadCreditsScene(false);
        return false;
    case MENU_TYPE_PROFILE:
        return false;
    case MENU_TYPE_OPTION:
        m_gameMode = MENU_MODE_OPTION;
        break;

    case MENU_TYPE_ARCADE:
        ChooseMode(GAME_MODE_ARCADE);
        break;
    case MENU_TYPE_BOSSRUSH:
        ChooseMode(GAME_MODE_BOSSRUSH);
        break;
    case MENU_TYPE_CUSTOMIZE:
        ChooseMode(GAME_MODE_CUSTOMIZE);
        break;
    case MENU_TYPE_NOVICE_MODE:
        ChooseMode(GAME_MODE_NOVICE);
        SetDifficulty(DIFFICULTY_EASY);
        break;
    case MENU_tYPE_HARDCORE_MODE:
        ChooseMode(GAME_MODE_HARDCORE);
        SetDifficulty(DIFFICULTY_EXTREME);
        break;
    case MENU_tYPE_LOCAL_COOP:
        ChooseMode(GAME_MODE_LOCALCOOP);
        IS_COOP_MODE = true;
        break;

    // The difficulties leave m_gameMode alone, because HideMandara still needs the mode picked in
    // the layer before.
    case MENU_TYPE_NORMAL:
        SetDifficulty(DIFFICULTY_NORMAL);
        break;
    case MENU_TYPE_EASY:
        SetDifficulty(DIFFICULTY_EASY);
        break;
    case MENU_TYPE_HARD:
        SetDifficulty(DIFFICULTY_HARD);
        break;
    case MENU_TYPE_EXTREAM:
        SetDifficulty(DIFFICULTY_EXTREME);
        break;
    }
    return true;
}

void MainMenuMandara::ChooseMode(int mode)
{
    m_gameMode = mode;
    CustomPlayerPrefs::SetInt(PrefKey::GAMEMODE, mode);
    // Written for every mode: the player may have backed out of hardcore.
    CustomPlayerPrefs::SetInt(PrefKey::LIFECOUNT, mode == GAME_MODE_HARDCORE ? 1 : BASE_LIFE_COUNT);
}

// What is shown

void MainMenuMandara::SpawnMenu()
{
    // Only the references are replaced, so items already on screen must be told to hide before
    // this is called, as NextMenuStep does.
    for (Ref<MandaraMenu>& item : m_menuMandara)
        item = Instantiate<MandaraMenu>(m_menuMandaraObject);
}

const MainMenuMandara::LayerTable& MainMenuMandara::LayerOf(int menuType)
{
    switch (menuType) {
    case MENU_TYPE_MODE_SELECT:
        return m_modeMenuStartArray;
    case MENU_TYPE_DIFFICULT:
        return m_difiicultArray;
    default:
        return m_mainMenuStartArray;
    }
}

void MainMenuMandara::LabelItems()
{
    // The table is read by turn and then by slot: with m_menuIndex at 1, every slot takes its
    // entry from row 1. Both indices must be right before the call, since neither is checked here.
    for (int slot = 0; slot < MENU_MANDARA_COUNT; ++slot)
        m_menuMandara[slot]->SetMenuInfo(m_menuType, LayerOf(m_menuType)[m_menuIndex][slot]);
}

void MainMenuMandara::SetExplainText(int menuType, int menuIndex)
{
    // The two kinds of bad input differ: an unknown layer clears the line, while an unknown turn
    // in a known layer leaves the old text standing.
    if (menuType < 0 || menuType >= TITLE_COUNT)
        SetExplainText("");
    else if (menuIndex >= 0 && menuIndex < kEntryCount)
        SetExplainText(LocalizeManager::GetExplain(kExplanationKeys[menuType][menuIndex]));
}

void MainMenuMandara::SetExplainText(std::string explainStr)
{
    m_menuExplain->text = std::move(explainStr);
}

void MainMenuMandara::ShowMainTitle(int state)
{
    // Every heading is faded out first, so the one wanted is the only one brought back. A negative
    // state, as HideMandara passes, leaves none.
    for (const Fader& heading : m_menuTitle)
        FadeOut({heading}, 0.02f);
    if (state >= 0)
        FadeIn({m_menuTitle[state]}, 0.01f);
}

void MainMenuMandara::RefreshBackArrows()
{
    Log::Info("Show back arrows: {}", showBackArrows ? "True" : "False");
    if (m_menuType == MENU_TYPE_MAIN)
        FadeOut({m_arrowBack}, 0.02f);
    else if (m_menuType < TITLE_COUNT && showBackArrows)
        FadeIn({m_arrowBack}, 0.02f);
}

void MainMenuMandara::ExternalControllerStatusChange(bool newStatus)
{
    // The arrows are wanted only while no external controller is connected, hence the reversed
    // flag.
    showBackArrows = !newStatus;
    RefreshBackArrows();
}

// Transitions

Routine MainMenuMandara::ShowMandara(int menuType)
{
    m_menuType = menuType;
    ShowMainTitle(menuType);
    for (const Ref<MandaraUnit>& ring : m_mainMandaraArray) {
        co_await LongerThan(0.1f);
        ring->ShowMandara(1);
    }
    // The slots get their labels before they are shown, so the items never appear with the words
    // of another layer.
    LabelItems();
    for (int slot = 0; slot < MENU_MANDARA_COUNT; ++slot) {
        m_menuMandara[slot]->ShowMenu();
        m_menuMandara[slot]->SetMenuIndex(slot, true);
    }
    co_await ChangeShowStateWaitCoroutine();
}

Routine MainMenuMandara::ChangeShowStateWaitCoroutine()
{
    co_await LongerThan(0.5f);
    // This is what lets IsListening answer yes, so a layer takes no input until its rings and
    // items have been started and the extra half second is over.
    m_mandaraState = State::MANDARA_STATE_SHOW;
}

Routine MainMenuMandara::CheckMove()
{
    // Watches the middle item alone and relabels once it has stopped. LabelItems reads m_menuIndex
    // at that moment, so MoveMenu sets the index before it starts this routine.
    while (m_menuMandara[SELECT_MENU_INDEX]->IsMove())
        co_await NextFrame();
    LabelItems();
}

Routine MainMenuMandara::NextMenuStep()
{
    RefreshBackArrows();
    // Input is shut before the first wait, so no key can reach the items while they are being
    // exchanged. ShowMandara opens it again at the end.
    m_mandaraState = State::MANDARA_STATE_NONE;
    for (const Ref<MandaraMenu>& item : m_menuMandara)
        item->HideMenu(true);
    // From here the array holds the new items, and the old ones are left to finish hiding during
    // the wait that follows.
    SpawnMenu();

    co_await LongerThan(1);
    SetExplainText(m_menuType, 0);
    co_await ShowMandara(m_menuType);
}

Routine MainMenuMandara::HideMandara()
{
    m_mandaraState = State::MANDARA_STATE_NONE;
    ShowMainTitle(-1);
    for (const Ref<MandaraMenu>& item : m_menuMandara)
        item->HideMenu(false);
    // The rings go in the reverse of the order in which ShowMandara brought them in.
    for (int ring = MAIN_MANDARA_COUNT - 1; ring >= 0; --ring) {
        co_await LongerThan(0.1f);
        m_mainMandaraArray[ring]->HideMandara(false);
    }

    // The customize screen plays on this backdrop; the others bring their own.
    if (m_gameMode == GAME_MODE_CUSTOMIZE) {
        m_manager->SetTitleState(TITLE_CUSTOMIZE);
        co_return;
    }
    // The playing modes all lead to the character select, with their settings already in the
    // prefs. A mode without a case leaves the title state as it is.
    switch (m_gameMode) {
    case GAME_MODE_ARCADE:
    case GAME_MODE_BOSSRUSH:
    case GAME_MODE_NOVICE:
    case GAME_MODE_HARDCORE:
    case GAME_MODE_LOCALCOOP:
        FadeOut({m_fadeOut}, 0.1f);
        m_manager->SetTitleState(TITLE_CHAR_SELECT);
        break;
    case MENU_MODE_OPTION:
        FadeOut({m_fadeOut}, 0.1f);
        m_manager->SetTitleState(TITLE_OPTION);
        break;
    case MENU_MODE_SCORE:
        FadeOut({m_fadeOut}, 0.1f);
        m_manager->SetTitleState(TITLE_SCORE_BOARD);
        break;
    }
}

} // namespace lf
