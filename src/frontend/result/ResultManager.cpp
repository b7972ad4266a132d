/*
 * Reads the run into members, then starts one delayed coroutine for each entry of a timetable, and
 * each of them ends in `Perform`. The steps share `m_lifeScoreNum`: it starts as lives times
 * souls, is multiplied by the difficulty factor in one step, and is added to the score in a later
 * one, so the order of the timetable matters to the result and not just to the look. The last
 * entry depends on the run and leads to the title, the reward or the next stage.
 */
#include "frontend/result/ResultManager.h"

#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/audio/BgmSoundPlayer.h"
#include "core/camera/CameraShake.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/tween/DirectionObject.h"
#include "frontend/WaitPast.h"
#include "frontend/result/NextStage.h"
#include "frontend/result/ResultCloud.h"
#include "frontend/result/ResultLife.h"
#include "frontend/result/ResultReward.h"
#include "scoring/digits/NewNumbers.h"

#include <algorithm>

namespace lf {
namespace {

using CustomPlayerPrefs::GetInt;
using CustomPlayerPrefs::SetInt;

constexpr PerDifficulty<int> kBonusFactor{.easy = 1000, .normal = 2500, .hard = 5000, .extreme = 8500};
constexpr int kLastStage = 4;
constexpr float kShowSpeed = 0.05f;
constexpr float kHideSpeed = 0.02f;

} // namespace

void ResultManager::Start()
{
    // The waits counted in frames and the sixty-step count of the total get their length in
    // seconds from this rate.
    Time::SetTargetFrameRate(60);
    ReadRun();
    // Co-op shows both heroes at once, so their pictures are moved apart.
    if (EnvValue::IS_COOP_MODE) {
        m_picGirl->transform.SetX(5.3f);
        m_picZivuvir->transform.SetX(-0.4f);
    }
    m_bgm->StartBgm();

    // Seconds after `m_startTime`: the total at 5.0 starts 7.3 seconds into the wait.
    // `RESULT_DIFFICULT_SCORE` has to stay ahead of `RESULT_TOTAL_SCORE`, which adds up what it
    // leaves. `ClosingStep` is evaluated here, so `ReadRun` must have run.
    const std::pair<float, Step> timetable[] = {
        {0.0f, RESULT_BACK},
        {0.5f, RESULT_CLOUD},
        {1.0f, RESULT_TEXT_RESULT},
        {1.5f, RESULT_CHARACTER_PIC},
        {1.7f, RESULT_SOUL},
        {1.9f, RESULT_SOUL_SCORE},
        {2.1f, RESULT_LIFE_SCORE},
        {3.0f, RESULT_DIFFICULT_SCORE_SHOW},
        {3.2f, RESULT_DIFFICULT_SCORE},
        {3.5f, RESULT_LINE},
        {4.5f, RESULT_TEXT_TOTAL},
        {5.0f, RESULT_TOTAL_SCORE},
        {8.0f, RESULT_HIDE},
        {9.0f, ClosingStep()},
    };
    // The coroutines all wait side by side, so each delay counts from the start and not from the
    // step before.
    for (const auto& [delay, step] : timetable)
        SetResultDirection(step, m_startTime + delay);
    m_resultReward->ShowBack();
}

void ResultManager::ReadRun()
{
    m_heroIndex = GetInt(PrefKey::HEROINDEX);
    m_soulScoreNum = std::max(GetInt(PrefKey::SCOREITEMCOUNT), 0);
    m_difficult = GetInt(PrefKey::DIFFICULT);
    m_gameMode = GetInt(PrefKey::GAMEMODE);
    // The run ends either by the flag or by finishing stage number 4 or above.
    m_gameOver = GetInt(PrefKey::GAMEOVER) != 0 || GetInt(PrefKey::STAGENUM) >= kLastStage;
    m_nowScoreNum = CustomPlayerPrefs::GetScore(PrefKey::SCORE);

    const std::int64_t lives = GetInt(PrefKey::LIFECOUNT);
    // A single player counts as having at least one life, so 0 lives and 120 souls still give 120.
    // In co-op the lives of both are added, and a sum below zero counts as zero, which also keeps
    // the unsigned bonus from wrapping.
    const std::int64_t countedLives = EnvValue::IS_COOP_MODE
                                          ? std::max<std::int64_t>(lives + GetInt(PrefKey::COOPLIFECOUNT), 0)
                                          : std::max<std::int64_t>(lives, 1);
    m_lifeScoreNum = countedLives * m_soulScoreNum;
}

ResultManager::Step ResultManager::ClosingStep() const
{
    // Comes before the mode: a finished run ends in any mode.
    if (m_gameOver)
        return RESULT_GAME_OVER;
    const bool hasNoChoice = m_gameMode == EnvValue::GAME_MODE_NOVICE ||
                             m_gameMode == EnvValue::GAME_MODE_HARDCORE ||
                             m_gameMode == EnvValue::GAME_MODE_LOCALCOOP;
    return hasNoChoice ? RESULT_GO_NEXT_STAGE : RESULT_REWARD;
}

// Every step counts its delay from the frame after the scene's first.
Routine ResultManager::StartDirection(Step index, float time)
{
    co_await NextFrame();
    co_await WaitPast(time);
    Perform(index);
}

void ResultManager::Perform(Step index)
{
    switch (index) {
    case RESULT_BACK:
        GetComponent<CameraShake>()->ShakeOn(0);
        m_blackBack->StartAlpha(true, 0.2f);
        break;
    case RESULT_CLOUD:
        m_resultCloud->StartCloud();
        break;
    case RESULT_TEXT_RESULT:
        m_textResult->StartAlpha(true, kShowSpeed);
        break;
    case RESULT_CHARACTER_PIC:
        FadeHeroes(true, kShowSpeed);
        break;
    case RESULT_SOUL:
        m_soul->SetActive(true);
        m_soulScore->gameObject.SetActive(true);
        break;
    case RESULT_SOUL_SCORE:
        m_soulScore->SetNumber(m_soulScoreNum);
        break;
    case RESULT_LIFE_SCORE:
        m_resultLife->StartLifeScore();
        break;
    case RESULT_DIFFICULT_SCORE_SHOW:
        m_difficultScore->gameObject.SetActive(true);
        FadeDifficulty(true, kShowSpeed);
        break;
    case RESULT_DIFFICULT_SCORE:
        // Changes the member in place, so this step may run only once for each run read. Three
        // lives and 100 souls on hard make 300 × 5000 = 1,500,000.
        m_lifeScoreNum *= kBonusFactor.At(m_difficult);
        m_difficultScore->SetNumber(m_lifeScoreNum);
        break;
    case RESULT_LINE:
        m_line->StartAlpha(true, kShowSpeed);
        break;
    case RESULT_TEXT_TOTAL:
        m_testTotal->StartAlpha(true, kShowSpeed);
        break;
    case RESULT_TOTAL_SCORE:
        StartRoutine(ProcessTotalScore());
        break;
    case RESULT_HIDE:
        HideResult();
        break;
    case RESULT_REWARD:
        m_resultReward->ShowReward();
        break;
    case RESULT_GAME_OVER:
        StartRoutine(ProcessGameOver());
        break;
    case RESULT_GO_NEXT_STAGE:
        StartRoutine(ProcessGoNextStageMode());
        break;
    }
}

void ResultManager::FadeHeroes(bool isShow, float speed)
{
    // Any index other than the girl's counts as the other hero; co-op fades both.
    const bool isGirl = m_heroIndex == EnvValue::HERO_INDEX_GIRL;
    if (isGirl || EnvValue::IS_COOP_MODE)
        m_picGirl->StartAlpha(isShow, speed);
    if (!isGirl || EnvValue::IS_COOP_MODE)
        m_picZivuvir->StartAlpha(isShow, speed);
}

void ResultManager::FadeDifficulty(bool isShow, float speed)
{
    // The pictures start at index 0 for easy, hence the subtraction. A stored difficulty out of
    // range shows no picture.
    if (m_difficult >= DIFFICULTY_EASY && m_difficult <= DIFFICULTY_EXTREME)
        m_difficultScorePic[m_difficult - DIFFICULTY_EASY]->StartAlpha(isShow, speed);
}

void ResultManager::HideResult()
{
    for (const Ref<DirectionObject>& picture : {m_blackBack, m_textResult, m_line, m_testTotal})
        picture->StartAlpha(false, kHideSpeed);
    FadeHeroes(false, kHideSpeed);
    FadeDifficulty(false, kHideSpeed);

    m_soul->SetActive(false);
    m_resultLife->gameObject.SetActive(false);
    for (const Ref<NewNumbers>& number : {m_soulScore, m_difficultScore, m_totalScore})
        number->gameObject.SetActive(false);
    m_resultCloud->HideCloud();
}

// About a second, whatever the bonus. With no bonus it just keeps showing the score.
Routine ResultManager::ProcessTotalScore()
{
    const std::uint64_t goal = m_nowScoreNum + m_lifeScoreNum;
    // Whole division, so the last step can overshoot. A bonus of 1000 steps by 16, and the 63rd
    // step reaches 1008; the cut to `goal` below keeps the display at exactly 1000 more than
    // before.
    const std::uint64_t step = m_lifeScoreNum / 60;

    co_await NextFrame();
    m_totalScore->gameObject.SetActive(true);
    for (std::uint64_t total = m_nowScoreNum; total <= goal;) {
        co_await NextFrame();
        total += step;
        m_totalScore->SetNumber(std::min(total, goal));
    }
    // Stored only after the count is through. With no bonus the loop does not end, but the stored
    // score already equals the goal.
    CustomPlayerPrefs::SetScore(PrefKey::SCORE, goal);
}

Routine ResultManager::ProcessGameOver()
{
    m_fadeOut->StartAlpha(true, 0.02f);
    m_gameOverPic->StartAlpha(true, 0.005f);
    // The waits below begin only when the picture is fully opaque.
    while (m_gameOverPic->Alpha() < 1)
        co_await NextFrame();

    // With the last wait this makes 241 + 61 + 61 = 363 frames, about six seconds at 60 frames a
    // second.
    for (const int frames : {241, 61}) {
        co_await Frames(frames);
        m_fadeOut->StartAlpha(true, 0.01f);
    }
    co_await Frames(61);
    // Handed over before the scene changes; co-op runs are not passed to the platform.
    if (!EnvValue::IS_COOP_MODE)
        PlatformManager::Instance().SetScore(SScoreInfo::OfRun());
    LoadScene("title");
}

Routine ResultManager::ProcessGoNextStageMode()
{
    // The new stock is written before the three-second fade, well ahead of the stage load.
    RestockForNextStage();
    m_fadeOut->StartAlpha(true, 0.005f);
    co_await WaitPast(3);
    LoadNextStage();
}

// A co-op player who was out comes back with one life and a fresh stock of bombs.
void ResultManager::RestockForNextStage() const
{
    // Read before anything is written: the test for zero lives further down needs the old count,
    // and by then the preference already holds the new one.
    const int lives = GetInt(PrefKey::LIFECOUNT);
    const int bombs = GetInt(PrefKey::BOMBCOUNT);
    if (m_gameMode != EnvValue::GAME_MODE_LOCALCOOP) {
        // Hardcore goes into each stage with exactly one life, whatever was left, but its bombs
        // are refilled as in the other modes.
        SetInt(PrefKey::LIFECOUNT, m_gameMode == EnvValue::GAME_MODE_HARDCORE ? 1 : Replenished(lives));
        SetInt(PrefKey::BOMBCOUNT, Replenished(bombs));
        return;
    }
    SetInt(PrefKey::LIFECOUNT, OneMore(lives));
    SetInt(PrefKey::BOMBCOUNT, lives == 0 ? EnvValue::BASE_BOMB_COUNT : Replenished(bombs));

    // Player 2's counts are likewise read before they are overwritten, so 0 lives become 1 and
    // still bring the fresh bombs.
    const int coopLives = GetInt(PrefKey::COOPLIFECOUNT);
    const int coopBombs = GetInt(PrefKey::COOPBOMBCOUNT);
    SetInt(PrefKey::COOPLIFECOUNT, OneMore(coopLives));
    SetInt(PrefKey::COOPBOMBCOUNT, coopLives == 0 ? EnvValue::BASE_BOMB_COUNT : OneMore(coopBombs));
}

} // namespace lf
