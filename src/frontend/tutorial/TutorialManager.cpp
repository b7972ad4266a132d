#include "frontend/tutorial/TutorialManager.h"

#include "core/LocalizeManager.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "frontend/WaitPast.h"
#include "frontend/tutorial/TutoHero.h"

namespace lf {
namespace {

constexpr float kCoverSpeed = 0.01f;
constexpr float kFullGauge = 100;

} // namespace

void TutorialManager::Start()
{
    Time::SetTargetFrameRate(60);
    m_fadeOut->StartAlpha(false, kCoverSpeed);
    UpdateExternalControllerStatus(Input::Player(0).PadCount() > 0);
    StartRoutine(ProcessTutorial());
}

void TutorialManager::UpdateExternalControllerStatus(bool status)
{
    m_externalControllerConnected = status;
    keyZ.picture = status ? m_keyZ : m_touchZ;
    keyX.picture = status ? m_keyX : m_touchX;
    keyC.picture = status ? m_keyC : m_touchC;
    for (const Ref<SpriteRenderer>& key : {m_keyZ, m_keyX, m_keyC})
        key->gameObject.SetActive(status);
}

void TutorialManager::SetText(int textNum)
{
    const char* prefix = m_externalControllerConnected ? "TUTORIAL_" : "TUTORIAL_MOBILE_";
    m_tutoTextBox->text = LocalizeManager::GetExplain(prefix + std::to_string(textNum + 1));
}

void TutorialManager::KeyProcess()
{
    if (m_canSkip && (Input::Player(0).WasPressed(Action::Pause) || Input::WasReleased(Key::Escape)))
        StartRoutine(GoGameScene());
}

Routine TutorialManager::ProcessTutorial()
{
    co_await WaitPast(2);
    m_canSkip = true;
    co_await TeachShots();
    co_await WaitPast(2);
    co_await TeachGrazing();
    co_await WaitPast(2);
    co_await TeachSoulCollect();
    co_await WaitPast(2);
    co_await TeachSecondCollect();
    co_await WaitPast(5);
    co_await GoGameScene();
}

Routine TutorialManager::TeachShots()
{
    Blink(keyZ);
    SetText(0);
    co_await WaitPast(1);
    m_tutoHero->SetAttackType(TutoHero::Spread);
    co_await WaitPast(4);

    if (!m_externalControllerConnected)
        keyZ.isBlinking = false;
    Blink(keyX);
    SetText(1);
    co_await WaitPast(1);
    m_tutoHero->SetAttackType(TutoHero::Straight);
    co_await WaitPast(4);

    m_tutoHero->SetAttackType(TutoHero::None);
    keyZ.isBlinking = keyX.isBlinking = false;
    if (m_externalControllerConnected)
        keyZ.picture->color = keyX.picture->color = m_halfColor;
}

Routine TutorialManager::TeachGrazing()
{
    StartRoutine(MoveEnemyCoroutine());
    SetText(2);
    co_await WaitPast(4);
    for (SetGauge(m_gauge + 2); m_gauge < kFullGauge; SetGauge(m_gauge + 2))
        co_await NextFrame();
}

Routine TutorialManager::TeachSoulCollect()
{
    Blink(keyC);
    if (m_externalControllerConnected)
        Blink(keyZ);
    m_tutoHero->SetAttackType(TutoHero::Super);
    m_enemyBullet->transform.SetXY({999, 999});
    SetText(3);
    for (; m_gauge >= 50; SetGauge(m_gauge - 0.4f))
        co_await NextFrame();

    keyZ.isBlinking = keyC.isBlinking = false;
    m_tutoHero->SetAttackType(TutoHero::None);
    for (; m_gauge >= 10; SetGauge(m_gauge - 0.2f))
        co_await NextFrame();
    if (m_externalControllerConnected)
        Blink(keyC);
}

Routine TutorialManager::TeachSecondCollect()
{
    Destroy(m_uiBomb);
    keyC.picture->color = m_halfColor;
    SetGauge(kFullGauge);
    keyC.isBlinking = false;
    Blink(m_externalControllerConnected ? keyZ : keyC);
    m_tutoHero->SetAttackType(TutoHero::SuperWithLasers);
    SetText(4);
    for (; m_gauge > 0; SetGauge(m_gauge - 0.2f))
        co_await NextFrame();

    m_tutoHero->SetAttackType(TutoHero::None);
    m_tutoHero->SetAttackType(TutoHero::Spread);
}

// Keys stay on show between lessons; gestures vanish.
Routine TutorialManager::KeyCoroutine(Hint* hint)
{
    hint->isBlinking = true;
    for (double activeTime = Time::Now(); hint->isBlinking; co_await NextFrame()) {
        if (Time::Now() > activeTime + 0.5 + Time::kTolerance) {
            hint->picture->color = hint->picture->color.a < 1 ? m_orgColor : m_halfColor;
            activeTime = Time::Now();
        }
    }
    if (!m_externalControllerConnected)
        hint->picture->color = m_orgColor.WithAlpha(0);
}

// The enemy dips into view, drops one bullet beside the ship and withdraws.
Routine TutorialManager::MoveEnemyCoroutine()
{
    constexpr float kSpeed = 2;
    Transform& enemy = m_tutoEnemy->transform;
    Transform& bullet = m_enemyBullet->transform;

    for (; enemy.Position().y >= 3.5f; co_await NextFrame())
        enemy.Move({0, -kSpeed * Time::Delta(), 0});
    bullet.SetPosition(enemy.Position());
    for (co_await NextFrame(); bullet.Position().y > 1.6f; co_await NextFrame()) {
        enemy.Move({0, kSpeed * Time::Delta(), 0});
        bullet.Move({0, -kSpeed * Time::Delta(), 0});
    }
}

Routine TutorialManager::GoGameScene()
{
    m_fadeOut->StartAlpha(true, kCoverSpeed);
    do
        co_await NextFrame();
    while (m_fadeOut->Alpha() < 1);
    LoadScene("gameScene");
}

void TutorialManager::SetGauge(float gauge)
{
    m_gauge = gauge;
    m_tutoHero->SetGauge(gauge);
}

} // namespace lf
