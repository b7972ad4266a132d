/*
 * Keeps a gauge of recent hits and lets the soul count drain once that gauge is empty. Each hit
 * adds a point, and the endless routine begun in Start empties the gauge and then takes from the
 * count. A collection doubles the count at each of its stages and remembers what it added, so that
 * its end can take that back. Update records the best count only while no collection runs, so a
 * doubled count is not recorded.
 */
#include "player/hud/SoulCountUI.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/sprites/Sprite_.h"
#include "engine/graphics/ParticleSystem.h"
#include "player/Hero.h"
#include "player/coop/CoopHero.h"
#include "scoring/digits/NewNumbers.h"

namespace lf {
namespace {

constexpr float kFullHitGauge = 100;
// Shots land a few frames apart even under steady fire; that gap must not count as a break.
constexpr float kGraceFrames = 3;

bool IsCollecting(int heroMode)
{
    return heroMode == EnvValue::HERO_STATE_SOUL_COL || heroMode == EnvValue::HERO_STATE_SECOND_SOUL_COL;
}

} // namespace

void SoulCountUI::Awake()
{
    spiritGemNum = GetComponent<NewNumbers>();
    hitGauge = Find<Sprite_>("soulGaugeHit");
}

void SoulCountUI::Start()
{
    SetHitGauge();
    StartRoutine(ProcessHitGauge());
    if (EnvValue::IS_COOP_MODE) {
        m_hero = Find<Hero>("Hero");
        m_coopHero = Find<CoopHero>("CoopHero");
    }
}

void SoulCountUI::Update()
{
    if (!isSoulCollect)
        m_maxSoulCount = std::max(m_maxSoulCount, GetCount());
}

std::uint64_t SoulCountUI::GetCount() const
{
    return spiritGemNum->GetCount();
}

void SoulCountUI::InitCount()
{
    spiritGemNum->SetCount(0);
    m_maxSoulCount = collectModeSoulCount = secondCollectSoulCount = m_countBeforeCollection = 0;
}

void SoulCountUI::SaveMaxSoulCount()
{
    CustomPlayerPrefs::SetInt(PrefKey::SCOREITEMCOUNT, static_cast<int>(m_maxSoulCount));
    const std::uint64_t earlierStages = CustomPlayerPrefs::GetScore(PrefKey::SCOREITEMCOUNTALL);
    CustomPlayerPrefs::SetScore(PrefKey::SCOREITEMCOUNTALL, earlierStages + m_maxSoulCount);
}

void SoulCountUI::AddHitGauge()
{
    damageGauge = std::min(damageGauge + 1, kFullHitGauge);
    SetHitGauge();
    lastHitFrame = 0;
}

void SoulCountUI::SetHitGauge()
{
    // A gauge of 50 gives 50 * 0.01 * 512 = 256, half the full width.
    hitGauge->SetSpriteSizeX(std::min(damageGauge * 0.01f * HIT_GAUGE_WIDTH_MAX, HIT_GAUGE_WIDTH_MAX));
}

Routine SoulCountUI::ProcessHitGauge()
{
    while (true) {
        // The wait comes before the pause test, so a paused routine still yields every frame
        // instead of spinning.
        co_await NextFrame();
        if (isPause || isStopGauge)
            continue;
        // A hit sets lastHitFrame to 0, so the next three passes only count and the fourth takes
        // the first point. A full gauge reaches 0 on the hundredth draining pass, which already
        // takes from the count.
        if (lastHitFrame >= kGraceFrames) {
            if (damageGauge > 0) {
                --damageGauge;
                SetHitGauge();
            }
            if (damageGauge <= 0)
                spiritGemNum->MinusCount(DrainPerFrame());
        }
        ++lastHitFrame;
    }
}

int SoulCountUI::DrainPerFrame() const
{
    if (!isSoulCollect)
        return 1;
    return modeIndex == kSoulCollect ? 2 : 4;
}

void SoulCountUI::StartSoulCollect(int index)
{
    // Keeps a first-stage call from doubling the count again during the second stage.
    // EndSoulCollect lowers modeIndex to let the next collection in.
    if (index < modeIndex)
        return;
    const std::uint64_t count = GetCount();
    // The second stage starts from a count that is already doubled, so only the first may record
    // the fallback.
    if (!isSoulCollect)
        m_countBeforeCollection = count;
    modeIndex = index;
    isSoulCollect = true;

    if (index == kSoulCollect) {
        collectModeSoulCount = count;
        m_soulAniParticle->startSize = 1.5f;
    } else if (index == kSecondCollect) {
        secondCollectSoulCount = count;
        m_soulAniParticle->startSize = 2;
    } else {
        return;
    }
    spiritGemNum->SetCount(count * 2);
}

void SoulCountUI::EndSoulCollect()
{
    // A ship must leave its collecting mode before it calls this, or its own state keeps the
    // collection open.
    if (EnvValue::IS_COOP_MODE && IsEitherShipCollecting())
        return;
    isSoulCollect = false;

    // A count that has drained below its bonus cannot pay it back: the collection is simply undone.
    const std::uint64_t bonus = collectModeSoulCount + secondCollectSoulCount;
    // Begun at 100, the count becomes 200; drained to 180 and doubled again it is 360, with a
    // bonus of 100 + 180 = 280. Ending at 360 leaves 80, the 100 less the 20 drained. Ending at
    // 200 restores 100, where the unsigned subtraction would wrap.
    const std::uint64_t count = GetCount();
    spiritGemNum->SetCount(count >= bonus ? count - bonus : m_countBeforeCollection);

    m_soulAniParticle->startSize = 1;
    collectModeSoulCount = secondCollectSoulCount = 0;
    modeIndex = kSoulCollect;
}

bool SoulCountUI::IsEitherShipCollecting() const
{
    return IsCollecting(m_hero->GetModeState()) || IsCollecting(m_coopHero->GetModeState());
}

} // namespace lf
