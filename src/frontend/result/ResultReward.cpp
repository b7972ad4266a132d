/*
 * Shows the result screen's backdrop, then offers the reward choice and leads on to the next
 * stage. `ShowReward` darkens the backdrop and starts a chain in which each step begins the
 * following one: the cards appear, input is read until it yields a reward, the new count is
 * stored, the screen fades to black and the next stage loads. The counts and the backdrop's colour
 * are read once, in `Start`, so that has to run before the other calls.
 */
#include "frontend/result/ResultReward.h"

#include "core/input/UIKeyController.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "frontend/WaitPast.h"
#include "frontend/result/NextStage.h"

namespace lf {
namespace {

constexpr float kAppearSpeed = 0.05f;
constexpr float kMarkerSpeed = 0.1f;

} // namespace

void ResultReward::Start()
{
    m_back =
        FindChild<SpriteRenderer>("StageBack" + std::to_string(CustomPlayerPrefs::GetInt(PrefKey::STAGENUM)));
    // A working copy that both fades change and write back whole; since they share it, one that
    // runs during the other keeps its changes.
    if (m_back)
        m_backColor = m_back->color;
    m_lifeCount = CustomPlayerPrefs::GetInt(PrefKey::LIFECOUNT);
    m_bombCount = CustomPlayerPrefs::GetInt(PrefKey::BOMBCOUNT);
    m_control->ExternalControllerConnectedStatusChange.Subscribe(*this,
                                                                 &ResultReward::ControllerStatusChanged);
}

void ResultReward::ShowBack()
{
    if (m_back)
        StartRoutine(FadeBackIn());
}

void ResultReward::ShowReward()
{
    if (m_back)
        StartRoutine(DarkenBack());
    StartRoutine(ShowRewardCorutine());
}

Routine ResultReward::FadeBackIn()
{
    while (m_backColor.a < 1) {
        co_await NextFrame();
        m_backColor.a += 0.005f;
        m_back->color = m_backColor;
    }
}

Routine ResultReward::DarkenBack()
{
    // Only red is tested, while green and blue fall by the same 0.02. From 1 down to 0.2 takes
    // about 40 frames.
    while (m_backColor.r > 0.2f) {
        co_await NextFrame();
        m_backColor = {m_backColor.r - 0.02f, m_backColor.g - 0.02f, m_backColor.b - 0.02f, m_backColor.a};
        m_back->color = m_backColor;
    }
}

Routine ResultReward::ShowRewardCorutine()
{
    co_await NextFrame();
    m_textReward->StartAlpha(true, kAppearSpeed);
    co_await WaitPast(0.4f);
    m_textOr->StartAlpha(true, kAppearSpeed);
    co_await WaitPast(0.3f);
    m_textSoulAttack->StartAlpha(true, kAppearSpeed);
    co_await WaitPast(0.1f);
    m_uiBomb->SetActive(true);
    co_await WaitPast(0.3f);
    m_textLife->StartAlpha(true, kAppearSpeed);
    co_await WaitPast(0.1f);
    m_uiLife->SetActive(true);
    co_await WaitPast(0.7f);

    // With no pad there is no cursor: both are lit, as buttons.
    m_selectReward = REWARD_BOMB;
    m_selectSoulAttack->StartAlpha(true, kAppearSpeed);
    if (!m_control->IsExternalControllerConnected())
        m_selectLife->StartAlpha(true, kAppearSpeed);
    // Started last, so input is not read until the cards are out, after pauses of 1.9 seconds in
    // all.
    StartRoutine(KeyCoroutine());
}

Routine ResultReward::KeyCoroutine()
{
    std::optional<int> choice;
    while (!choice) {
        co_await NextFrame();
        choice = ReadChoice();
    }
    SelectReward(*choice);
}

std::optional<int> ResultReward::ReadChoice()
{
    m_control->CheckNeutralAxis();
    if (!m_control->IsExternalControllerConnected()) {
        // Life is asked for first, so it wins if both actions come in the same frame.
        for (const int reward : {REWARD_LIFE, REWARD_BOMB}) {
            if (m_control->GetCustomActionKey(reward))
                return reward;
        }
    } else if (const bool up = m_control->GetUpKey(), down = m_control->GetDownKey(); up || down) {
        // Two entries: a step either way is a swap, and one each way none.
        if (up != down)
            m_selectReward = m_selectReward == REWARD_BOMB ? REWARD_LIFE : REWARD_BOMB;
        m_selectLife->StartAlpha(m_selectReward == REWARD_LIFE, kMarkerSpeed);
        m_selectSoulAttack->StartAlpha(m_selectReward == REWARD_BOMB, kMarkerSpeed);
    } else if (m_control->GetSelectKey()) {
        // Reached only in a frame without up or down, so a step and a choice never fall together.
        return m_selectReward;
    }
    return std::nullopt;
}

void ResultReward::SelectReward(int rewardId)
{
    // An id other than `REWARD_LIFE` counts as the bomb reward.
    const bool isLife = rewardId == REWARD_LIFE;
    const Ref<DirectionObject> card = isLife ? m_textLife : m_textSoulAttack;
    card->GetComponent<SpriteRenderer>()->material.picture = isLife ? m_LifeSelected : m_SoulAttackSelected;

    if (isLife)
        CustomPlayerPrefs::SetInt(PrefKey::LIFECOUNT, m_lifeCount = Replenished(m_lifeCount));
    else
        CustomPlayerPrefs::SetInt(PrefKey::BOMBCOUNT, m_bombCount = Replenished(m_bombCount));

    m_blackBack->StartAlpha(true, 0.01f);
    StartRoutine(StartGameScene());
}

Routine ResultReward::StartGameScene()
{
    // At 0.01 a frame the black needs about 100 frames, and the stage changes only once it is
    // opaque.
    while (m_blackBack->Alpha() < 1)
        co_await NextFrame();
    PlatformManager::Instance().SetScore(SScoreInfo::OfRun());
    LoadNextStage();
}

void ResultReward::ControllerStatusChanged(bool newStatus)
{
    // A newly connected pad starts on the bomb card. On disconnection the cursor is left alone,
    // because `ReadChoice` does not use it without a pad.
    if (newStatus)
        m_selectReward = REWARD_BOMB;
    m_selectSoulAttack->StartAlpha(true, kMarkerSpeed);
    m_selectLife->StartAlpha(!newStatus, kMarkerSpeed);
}

} // namespace lf
