/*
 * Runs the ending's portraits and texts beside the background sequence of CreditBack.
 * ProcessCredit waits until that sequence has deactivated the hero, then moves the portraits,
 * scrolls the texts and finishes with Leave. Update can start Leave earlier, on the second counted
 * press. The waits go through PlayedFrames, so paused frames do not use them up.
 */
#include "frontend/credits/legacy/CreditManager.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/tween/DirectionObject.h"
#include "engine/input/Input.h"
#include "frontend/credits/legacy/CreditBack.h"

namespace lf {

void CreditManager::Start()
{
    m_hero = Find("Hero");
    m_fadeOut = Find<DirectionObject>("FadeOut");
    m_heroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
}

void CreditManager::StartCreditBack()
{
    m_creditBack->StartCreditBack();
    if (!std::exchange(isStart, true))
        StartRoutine(ProcessCredit());
}

void CreditManager::Update()
{
    // Presses made before the logo has risen to -2.7 are not counted, because the increment comes
    // after this test. Comparing with exactly 2 keeps a third press from starting Leave again.
    const bool takesKeys = !isPause && m_areTextsRising && m_logo->transform.Position().y >= -2.7f;
    if (takesKeys && Input::Player(0).WasAnyPressed() && ++m_presses == 2)
        StartRoutine(Leave());
}

Routine CreditManager::ProcessCredit()
{
    constexpr float kGlide = 0.005f;
    const bool isGirl = m_heroIndex == EnvValue::HERO_INDEX_GIRL;
    const Ref<DirectionObject> chosen = isGirl ? m_girlPic : m_zivuvirPic;
    const Ref<DirectionObject> other = isGirl ? m_zivuvirPic : m_girlPic;

    do
        co_await PlayedFrames(1);
    while (m_hero->IsActive());
    chosen->transform.SetXY({1.47f, -6.22f});
    other->transform.SetXY({7.48f, -0.37f});
    co_await PlayedFrames(1);
    chosen->StartMove(Vec3(-1.47f, -2.27f, 0), kGlide);
    co_await PlayedFrames(301);
    other->StartMove(Vec3(2.28f, -0.37f, 0), kGlide);

    m_areTextsRising = true;
    // The last text is the gauge for all three, which move by the same amount and so keep their
    // distances.
    while (m_specialThanks->transform.Position().y <= 11.8f) {
        co_await PlayedFrames(1);
        for (const Ref<GameObject>& text : {m_logo, m_credit, m_specialThanks})
            text->transform.Move({0, 0.4f * Time::Delta(), 0});
    }

    co_await PlayedFrames(1);
    chosen->StartMove(Vec3(6.73f, 8.91f, 0), kGlide);
    other->StartMove(Vec3(-4.01f, 8.29f, 0), kGlide);
    co_await PlayedFrames(300);
    co_await Leave();
}

Routine CreditManager::Leave()
{
    m_fadeOut->StartAlpha(true, 0.01f);
    co_await PlayedFrames(101);
    CustomPlayerPrefs::SetInt(PrefKey::GAMEOVER, 1);
    LoadScene("result");
}

Routine CreditManager::PlayedFrames(int frames)
{
    while (frames > 0) {
        co_await NextFrame();
        // The flag counts as 0 or 1, so a wait of 3 frames with one paused frame among them lasts
        // 4.
        frames -= !isPause;
    }
}

} // namespace lf
