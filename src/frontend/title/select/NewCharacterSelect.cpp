/*
 * Shows the two heroes' posters, lets the player switch between them, and then either returns to
 * the main menu or sets up the run and loads its scene. The choice lives in the `HEROINDEX`
 * preference, which the arrows follow, and in `m_nowHeroIndex`, which tells whether the posters
 * must be swapped. Entry, swap and exit are routines that raise `m_isShowSelect` to block the
 * keys; entry and swap lower it again, while exit leaves it raised until the next entry. Posters
 * move by `Slide`, and their backs and bases fade.
 */
#include "frontend/title/select/NewCharacterSelect.h"

#include "core/EnvValue.h"
#include "core/audio/BgmSoundPlayer.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/input/UIKeyController.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/TitleBack.h"
#include "frontend/title/scenery/TitleDoor.h"

namespace lf {

using namespace EnvValue;

namespace {

constexpr float kSlideSpeed = 0.07f;
// The names never quite come to rest: they creep over the last tenth of their way.
constexpr float kCreepSpeed = 0.0002f;
constexpr float kSwapFadeSpeed = 0.05f;
constexpr int kBlinkFrames = 60;

} // namespace

void NewCharacterSelect::Start()
{
    Init();
    InitPos();
    // Each start puts the saved choice back to this hero, whatever was picked before.
    CustomPlayerPrefs::SetInt(PrefKey::HEROINDEX, HERO_INDEX_ZIVUVIR);
}

void NewCharacterSelect::InitPos()
{
    m_zivuvirGoalPos = {
        {{-0.47f, -1.23f, 0}, {3.23f, 0.88f, 0}, {1.37f, 1.04f, 0}, {1, 3.36f, 0}, {2.34f, 2.99f, 0}}};
    m_girlGoalPos = {
        {{0.4f, -3.43f, 0}, {-5.04f, 1.15f, 0}, {-1.53f, 0.99f, 0}, {-1.07f, 3.49f, 0}, {-2.03f, 4.2f, 0}}};
    // The start positions must be read before the first slide, since `Withdraw` sends the sprites
    // back to them. The order is picture, then the two names, as `Slide` expects.
    m_zivuvirOrgPos = {m_zivuvirPic->transform.Position(), m_zivuvirNameHan->transform.Position(),
                       m_zivuvirNameEng->transform.Position()};
    m_girlOrgPos = {m_girlePic->transform.Position(), m_girlNameHan->transform.Position(),
                    m_girlNameEng->transform.Position()};
}

NewCharacterSelect::Poster NewCharacterSelect::PosterOf(int heroIndex) const
{
    // Every index other than the girl's yields the other hero's sprites.
    if (heroIndex == HERO_INDEX_GIRL)
        return {m_girlePic, m_girlNameHan, m_girlNameEng, m_girlBack, m_girlBase};
    return {m_zivuvirPic, m_zivuvirNameHan, m_zivuvirNameEng, m_zivuvirBack, m_zivuvirBase};
}

void NewCharacterSelect::StartTitle()
{
    m_mainUI->HideMainUI(true);
    StartRoutine(ShowSelectCoroutine());
}

Routine NewCharacterSelect::ShowSelectCoroutine()
{
    m_nowHeroIndex = HERO_INDEX_ZIVUVIR;
    m_isShowSelect = true;
    CustomPlayerPrefs::SetInt(PrefKey::HEROINDEX, m_nowHeroIndex);

    co_await LongerThan(0.5f);
    m_background->Enlarge();
    // The back and base are faded in before the doors are told to open; the picture and names
    // follow half a second later.
    FadeIn({PosterOf(m_nowHeroIndex).back, PosterOf(m_nowHeroIndex).base}, 1);
    m_door->FullOpen();

    co_await LongerThan(0.5f);
    Slide(m_nowHeroIndex, true);
    // Keys are accepted from here on, while the sprites may still be sliding.
    m_isShowSelect = false;
}

void NewCharacterSelect::ProcessKey()
{
    if (!IsListening())
        return;
    // The first call that finds the keys free starts the arrows' routine. The flag keeps later
    // calls from starting a second one, and the routine clears it when it ends, so the next visit
    // can start it again.
    if (!m_isArrowStartCoroutine) {
        SetControlsActive(true);
        StartRoutine(ArrowAlphaCoroutine());
        m_isArrowStartCoroutine = true;
    }

    m_keyControl->CheckNeutralAxis();
    if (m_keyControl->GetRightKey()) {
        Choose(HERO_INDEX_GIRL);
    } else if (m_keyControl->GetLeftKey()) {
        Choose(HERO_INDEX_ZIVUVIR);
    } else if (m_keyControl->GetSelectKey()) {
        m_confirm->GetComponent<SpriteRenderer>()->material.picture = confirmSelected;
        sfx->PlayFxSound(FxSoundPlayer::MENU_SELECT);
        StartRoutine(HideCharacterSelect(true));
    } else if (m_keyControl->GetCancelKey()) {
        sfx->PlayFxSound(FxSoundPlayer::MENU_CANCEL);
        StartRoutine(HideCharacterSelect(false));
    }
}

void NewCharacterSelect::Choose(int heroIndex)
{
    // Compared before the preference is written; pressing towards the hero already chosen makes no
    // sound.
    if (CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX) != heroIndex)
        sfx->PlayFxSound(FxSoundPlayer::MENU_MOVE);
    CustomPlayerPrefs::SetInt(PrefKey::HEROINDEX, heroIndex);
    StartRoutine(SelectCharacter(heroIndex));
}

Routine NewCharacterSelect::SelectCharacter(int heroIndex)
{
    // Choosing the hero already on show changes nothing, so a repeated key does not restart the
    // slides.
    if (heroIndex == m_nowHeroIndex)
        co_return;
    m_isShowSelect = true;
    m_nowHeroIndex = heroIndex;

    co_await NextFrame();
    // This finds the other hero only as long as the two indices are 0 and 1.
    Withdraw(1 - heroIndex);
    Slide(heroIndex, true);
    FadeIn({PosterOf(heroIndex).back, PosterOf(heroIndex).base}, kSwapFadeSpeed);
    m_mainUI->HideMainUI(true);
    m_isShowSelect = false;
}

// Only the arrow that points to the other hero is shown.
Routine NewCharacterSelect::ArrowAlphaCoroutine()
{
    m_isArrowStart = true;
    bool isShow = false;
    int frames = 0;
    while (m_isArrowStart) {
        const int hero = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
        m_arrowLeft->gameObject.SetActive(hero == HERO_INDEX_GIRL);
        m_arrowRight->gameObject.SetActive(hero == HERO_INDEX_ZIVUVIR);
        // The count passes 60 on the 61st frame and then restarts. The first fade is towards
        // hidden, and the direction alternates after that.
        if (++frames > kBlinkFrames) {
            (hero == HERO_INDEX_GIRL ? m_arrowLeft : m_arrowRight)->StartAlpha(isShow, 0.02f);
            isShow = !isShow;
            frames = 0;
        }
        co_await NextFrame();
    }
    m_isArrowStartCoroutine = false;
}

Routine NewCharacterSelect::HideCharacterSelect(bool isGoGameScene)
{
    m_isShowSelect = true;
    // Ends the arrows' loop at its next check. Left running, it would switch an arrow back on
    // after the controls are hidden.
    m_isArrowStart = false;
    SetControlsActive(false);
    // Both heroes are withdrawn without asking which one is shown; the hidden one is simply sent
    // to where it already belongs.
    Withdraw(HERO_INDEX_ZIVUVIR);
    Withdraw(HERO_INDEX_GIRL);
    FadeOut({m_arrowBack}, kSwapFadeSpeed);

    co_await LongerThan(0.2f);
    SetControlsActive(false);
    m_door->CloseBackUI(0.05f);
    m_mainUI->ShowMainUI(true);

    // A cancel reaches the main menu about 1.7 seconds after the key, and a launch follows at
    // about 3.2, once the screen fade and music fade have had their time.
    co_await LongerThan(1.5f);
    SetControlsActive(false);
    if (!isGoGameScene) {
        m_manager->SetTitleState(TITLE_MAIN_MENU);
        co_return;
    }
    FadeIn({m_screenFadeOut}, 0.01f);
    m_bgm->FadeOut();

    co_await LongerThan(1.5f);
    Launch();
}

void NewCharacterSelect::Launch()
{
    using namespace CustomPlayerPrefs;
    const int mode = GetInt(PrefKey::GAMEMODE);

    LOADING_END = false;
    SetString(PrefKey::SCORE, "0");
    // Local co-op takes its high score from its own preference. The other modes ask the score
    // manager and clear the co-op flag, which this branch leaves as it is.
    if (mode == GAME_MODE_LOCALCOOP) {
        SetString(PrefKey::HIGHSCORE, GetString(PrefKey::COOPHIGHSCORE));
    } else {
        SetString(PrefKey::HIGHSCORE, m_scoreManager->GetHighScore(mode));
        IS_COOP_MODE = false;
    }

    // These two modes overwrite the soul gauge and life settings with fixed ones and go through
    // the tutorial scene. The rest keep the stored settings.
    if (mode == GAME_MODE_ARCADE || mode == GAME_MODE_NOVICE) {
        SetInt(PrefKey::SOULGAUGEMODE, SOUL_COL_MODE_GRAZE);
        SetInt(PrefKey::SECOND_SOULCOL_GAUGE_MODE, SECOND_SOUL_COL_MODE_BOMB);
        SetInt(PrefKey::LIFETYPEMODE, LIFE_TYPE_HP);
        LoadScene("tutorial");
    } else {
        LoadScene(mode == GAME_MODE_BOSSRUSH ? "bossRush" : "gameScene");
    }
}

void NewCharacterSelect::Slide(int heroIndex, bool isToGoal)
{
    const bool isGirl = heroIndex == HERO_INDEX_GIRL;
    const Poster poster = PosterOf(heroIndex);
    if (isToGoal) {
        // Goal tables are read at entries 0, 3 and 4, whereas the start tables below hold just
        // three entries, read at 0, 1 and 2.
        const std::array<Vec3, 5>& goal = isGirl ? m_girlGoalPos : m_zivuvirGoalPos;
        poster.pic->StartMove(goal[CHARACTER_INDEX_PIC], kSlideSpeed);
        poster.nameHan->StartMove(goal[CHARACTER_INDEX_NAME_HAN], kSlideSpeed, kCreepSpeed, false);
        poster.nameEng->StartMove(goal[CHARACTER_INDEX_NAME_ENG], kSlideSpeed, kCreepSpeed, false);
    } else {
        const std::array<Vec3, 3>& start = isGirl ? m_girlOrgPos : m_zivuvirOrgPos;
        poster.pic->StartMove(start[0], kSlideSpeed);
        poster.nameHan->StartMove(start[1], kSlideSpeed, kCreepSpeed, false);
        poster.nameEng->StartMove(start[2], kSlideSpeed, kCreepSpeed, false);
    }
}

void NewCharacterSelect::Withdraw(int heroIndex)
{
    // The picture and names leave by moving, the back and base by fading, because `Slide` does not
    // touch those two.
    Slide(heroIndex, false);
    FadeOut({PosterOf(heroIndex).back, PosterOf(heroIndex).base}, kSwapFadeSpeed);
}

void NewCharacterSelect::SetControlsActive(bool isActive)
{
    for (const Fader& control : {m_arrowLeft, m_arrowRight, m_confirm})
        control->gameObject.SetActive(isActive);
}

} // namespace lf
