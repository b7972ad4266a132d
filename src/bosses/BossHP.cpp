/*
 * Runs the boss gauge as a small state machine: hidden, filling, then full and open to hits.
 * `StartProgress` sets the points at once, while `Update` only widens the bar until
 * `SetBossHpGauge` may take over its width.
 */
#include "bosses/BossHP.h"

#include "core/EnvValue.h"
#include "core/sprites/Sprite_.h"
#include "engine/graphics/SpriteRenderer.h"

namespace lf {
namespace {

constexpr float hpTextureWidth = 712;
constexpr float kFillPerFrame = 4;
constexpr float kCoopFactor = 1.5f;

// The marker's local x at 0 %, and its way per percent.
constexpr float pointEndPos = -4.15f;
// At 100 % the marker stands at -4.15 + 7.55 = 3.4.
constexpr float pointMoveValue = 0.0755f;

} // namespace

void BossHP::Start()
{
    bossHpBar = FindChild<Sprite_>("BossHPBar");
    // Keeps the marker's y and z, since hits change only its x.
    hpPointPos = bossHpPoint->transform.LocalPosition();
    bossHpBar->GetComponent<Renderer>()->SetEnabled(false);
    bossHpBase->gameObject.SetActive(false);
    bossHpPoint->gameObject.SetActive(false);
    bossHpBarBack->gameObject.SetActive(false);
}

void BossHP::StartProgress(float maxHp)
{
    isStart = true;
    isDead = false;
    progresWidth = 0;
    progressState = Progress::Filling;
    // With two players, 1000 points become 1500, and percentages are taken of the 1500.
    bossMaxHp = EnvValue::IS_COOP_MODE ? maxHp * kCoopFactor : maxHp;
    bossHp = bossMaxHp;

    bossHpBar->SetSpriteSizeX(0);
    bossHpBar->GetComponent<Renderer>()->SetEnabled(true);
    bossHpBarBack->SetEnabled(true);
    bossHpBase->gameObject.SetActive(true);
    bossHpBarBack->gameObject.SetActive(true);
}

void BossHP::Update()
{
    if (!isStart || progressState != Progress::Filling)
        return;
    progresWidth += kFillPerFrame;
    bossHpBar->SetSpriteSizeX(progresWidth);
    if (progresWidth >= hpTextureWidth) {
        bossHpPoint->gameObject.SetActive(true);
        progressState = Progress::Full;
    }
}

void BossHP::SetBossHpGauge(float damage)
{
    if (progressState != Progress::Full)
        return;
    bossHp -= damage;
    if (bossHp < 0) {
        bossHp = 0;
        isDead = true;
    }
    // With 1200 of 1500 points left the bar is 712 * 0.8 = 569.6 wide and the marker sits at -4.15
    // + 0.0755 * 80 = 1.89.
    bossHpBar->SetSpriteSizeX(hpTextureWidth * bossHp / bossMaxHp);
    hpPointPos.x = pointEndPos + pointMoveValue * GetBossHPPer();
    bossHpPoint->transform.SetLocalPosition(hpPointPos);
}

} // namespace lf
