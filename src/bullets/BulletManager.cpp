/*
 * Builds the pools of shots, hands their elements out in turn and steps the shots that the rings
 * hold by value. `Start` surveys the battlefield and launches a chain of routines that reads the
 * stage and hero, fills the hero's pools, then the enemy's, and sets `isLoadEnd`. Clearing only
 * marks enemy bullets; each one becomes a soul in its own next step. Shots copied from templates
 * are handed out here but not stepped.
 */
#include "bullets/BulletManager.h"

#include "bullets/DrawBullets.h"
#include "bullets/effects/EnemyHitEffect.h"
#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/graphics/Animator.h"
#include "player/girl/GirlSubBullet.h"
#include "player/shots/HeroBullet.h"
#include "player/shots/HeroLaserBullet.h"
#include "player/shots/HomingShot.h"

#include <algorithm>

namespace lf {
namespace {

constexpr int kHeroBulletCount = 100;
constexpr int kLaserCount = 100;
constexpr int kHomingCount = 50;
constexpr int kSparkCount = 50;
// Serves both filling and emptying. `kPatternBulletCount` should stay a multiple of it, since the
// ring grows by whole batches: 2510 bullets take 251 frames and end exactly at the reserved size.
constexpr int kPatternBulletsPerFrame = 10;

constexpr int kSecondSweepFrame = 20;
constexpr int kClearFrames = 30;

template <class T>
void FillWithCopies(Ring<Ref<T>>& ring, const Template& source, int count)
{
    for (int i = 0; i < count; ++i) {
        GameObject& copy = Instantiate(source);
        BulletManager::HijackAnimators(copy);
        ring.Add(copy.GetComponent<T>());
    }
}

void FillWithShots(Ring<HeroBullet>& normal, Ring<HeroBullet>& soulCollect, bool isZivuvir)
{
    for (int i = 0; i < kHeroBulletCount; ++i) {
        normal.Add(isZivuvir ? HeroBullet::kZivuvir : HeroBullet::kGirl);
        soulCollect.Add(isZivuvir ? HeroBullet::kZivuvirSoul : HeroBullet::kGirlSoul);
    }
}

template <class T>
T* TargetOf(const Ref<T>* element)
{
    // An empty ring yields a null element, which is passed on as a null shot.
    return element ? element->Get() : nullptr;
}

template <class Bullet>
void StepAll(Ring<Bullet>& ring)
{
    for (Bullet& bullet : ring) {
        if (bullet.active)
            bullet.Update();
    }
}

// Spread over frames; the bullets fly on until the last has had its turn.
template <class Bullet>
Routine EmptyGradually(Ring<Bullet>* ring, int perFrame)
{
    const int count = ring->Count();
    int done = 0;
    do {
        co_await NextFrame();
        // The ring is counted again after each wait, as it may have shrunk meanwhile. With 25
        // bullets and 10 a frame, `end` goes 10, 20, 25; an empty ring costs one frame and
        // destroys nothing.
        for (const int end = std::min({done + perFrame, count, ring->Count()}); done < end; ++done)
            (*ring)[done].Destroy();
    } while (done < std::min(count, ring->Count()));
    ring->Clear();
}

template <class Bullet>
std::vector<const Bullet*> FiredIn(std::int64_t frame, const Ring<Bullet>& ring, const Bullet* lastTaken)
{
    std::vector<const Bullet*> fired;
    std::size_t upToLastTaken = 0;
    for (const Bullet& bullet : ring) {
        if (bullet.FiredInFrame() == frame)
            fired.push_back(&bullet);
        // Notes how many of the matches lie at or before the bullet last taken. It stays 0 when
        // `lastTaken` is null, and the rotation then changes nothing.
        if (&bullet == lastTaken)
            upToLastTaken = fired.size();
    }
    // A volley that wrapped round the ring began behind the bullet last taken.
    std::ranges::rotate(fired, fired.begin() + upToLastTaken);
    return fired;
}

} // namespace

BulletManager::BulletManager() = default;
BulletManager::~BulletManager() = default;

BulletBase& BulletManager::GetBullet()
{
    // The blank lies in no ring, so `StepAll` never reaches it, whatever a shooter sets on it.
    // `returnBullet` is null in that case.
    BulletBase* bullet = enemyBulletList.TakeThenAdvance();
    returnBullet = bullet;
    return bullet ? *bullet : m_blankBullet;
}

BulletBase& BulletManager::GetSpecialBullet()
{
    BulletBase* bullet = specialBulletList.TakeThenAdvance();
    return bullet ? *bullet : m_blankBullet;
}

SEBullet& BulletManager::GetSEBullet()
{
    SEBullet* bullet = SEBulletList.AdvanceThenTake();
    m_lastSEBullet = bullet;
    return bullet ? *bullet : m_blankSEBullet;
}

HeroBullet* BulletManager::GetHeroBullet()
{
    return heroBulletList.TakeThenAdvance();
}

HeroBullet* BulletManager::GetSoulColBullet()
{
    return heroBulletSoulColList.TakeThenAdvance();
}

HeroBullet* BulletManager::GetCoopHeroBullet()
{
    return coopHeroBulletList.TakeThenAdvance();
}

HeroBullet* BulletManager::GetCoopSoulColBullet()
{
    return coopHeroBulletSoulColList.TakeThenAdvance();
}

HeroLaserBullet* BulletManager::GetLaserBullet()
{
    return TargetOf(laserBulletList.TakeThenAdvance());
}

HomingShot* BulletManager::GetHomingShot()
{
    return TargetOf(homingBulletList.AdvanceThenTake());
}

GirlSubBullet* BulletManager::GetGirlSubBullet()
{
    return TargetOf(girlSubBulletList.AdvanceThenTake());
}

EnemyHitEffect* BulletManager::GetDamageEff()
{
    return TargetOf(damageEffList.AdvanceThenTake());
}

void BulletManager::HideBullet(int type)
{
    isSpawnSoul = type == 0;
    // The routine waits a frame before its first check, so its sweep comes later than the direct
    // one below.
    StartRoutine(ChangeBullet());
    ClearEnemyBullets();
}

void BulletManager::DestroyBulletList()
{
    StartRoutine(DestroyBulletListCoroutine());
}

void BulletManager::CreateEnemyBullet()
{
    // Raised before the routine starts, as `stageNum` decides which enemy ring is filled. Going
    // from 0 to 1 moves the scene to pattern bullets; a pattern ring that is already full gets
    // nothing added.
    ++stageNum;
    StartRoutine(CreateEnemyBulletCoroutine());
}

void BulletManager::CreateHeroBulet(int heroIndex)
{
    const bool isZivuvir = heroIndex == EnvValue::HERO_INDEX_ZIVUVIR;
    const bool isCoop = EnvValue::IS_COOP_MODE;

    FillWithShots(heroBulletList, heroBulletSoulColList, isZivuvir);
    // The second player flies the other hero, hence the negated flag.
    if (isCoop)
        FillWithShots(coopHeroBulletList, coopHeroBulletSoulColList, !isZivuvir);
    // In co-op both heroes are in play, so this block and the next one both run; a single player
    // gets only the pools of the chosen hero.
    if (isZivuvir || isCoop) {
        FillWithCopies(laserBulletList, laserBullet, kLaserCount);
        FillWithCopies(homingBulletList, homingBullet, kHomingCount);
    }
    if (!isZivuvir || isCoop)
        FillWithCopies(girlSubBulletList, heroBulletGirlSubBullet, GIRL_SUB_BULLET_COUNT);
}

void BulletManager::HijackAnimators(const GameObject& object)
{
    for (Animator* animator : object.GetComponentsInChildren<Animator>())
        animator->culling = Animator::Culling::StopWhileHidden;
}

int BulletManager::FlyingEnemyBulletCount() const
{
    // Counts only the ring that `stageNum` selects.
    return static_cast<int>(stageNum == 0 ? std::ranges::count_if(enemyBulletList, &Missile2D::active)
                                          : std::ranges::count_if(SEBulletList, &Missile2D::active));
}

std::vector<const BulletBase*> BulletManager::FirstStageBulletsFiredIn(std::int64_t frame) const
{
    return FiredIn(frame, enemyBulletList, returnBullet);
}

std::vector<const SEBullet*> BulletManager::PatternBulletsFiredIn(std::int64_t frame) const
{
    return FiredIn(frame, SEBulletList, m_lastSEBullet);
}

void BulletManager::Start()
{
    // Every enemy bullet refers to this one `m_field`, so the survey also serves bullets that are
    // built later.
    m_field.Survey();
    StartRoutine(CreateHeroBulletCoroutine());
}

void BulletManager::Update()
{
    if (isPause)
        return;
    // The ships have moved since the last step.
    m_field.ForgetShipPositions();
    // The pattern ring below needs no such test: in the first stage it is never filled, so
    // stepping it does nothing.
    if (stageNum == 0)
        StepAll(enemyBulletList);
    StepAll(coopHeroBulletList);
    StepAll(coopHeroBulletSoulColList);
    StepAll(heroBulletList);
    StepAll(heroBulletSoulColList);
    StepAll(SEBulletList);
}

Routine BulletManager::UpdateStage1Bulets()
{
    // Ends when `DestroyBulletListCoroutine` clears the flag, and does nothing if started before
    // the pools are ready. `Update` steps the same ring when it is not paused, so with both
    // running a bullet takes two steps a frame.
    while (isLoadEnd) {
        co_await NextFrame();
        m_field.ForgetShipPositions();
        StepAll(enemyBulletList);
    }
}

Routine BulletManager::CreateHeroBulletCoroutine()
{
    co_await NextFrame();
    // Both settings must be read before any pool is built: the hero picks the shots and the stage
    // picks the kind of enemy bullet.
    stageNum = CustomPlayerPrefs::GetInt(PrefKey::STAGENUM);
    heroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    CreateHeroBulet(heroIndex);
    FillWithCopies(damageEffList, damageEffect, kSparkCount);
    co_await CreateEnemyBulletCoroutine();
}

Routine BulletManager::CreateEnemyBulletCoroutine()
{
    co_await NextFrame();
    if (stageNum == 0) {
        for (int i = 0; i < poolMaxCount; ++i)
            enemyBulletList.Add(m_field);
    } else {
        // Started but not awaited, so `isLoadEnd` is set below without waiting for the whole ring.
        // Shooters can use the part that exists.
        StartRoutine(CreateSEBullet());
    }
    homingBulletList.Rewind();
    isLoadEnd = true;
}

Routine BulletManager::CreateSEBullet()
{
    // The ring is in use while it grows, so it must never move.
    SEBulletList.Reserve(kPatternBulletCount);
    while (SEBulletList.Count() < kPatternBulletCount) {
        co_await NextFrame();
        for (int i = 0; i < kPatternBulletsPerFrame; ++i)
            SEBulletList.Add(m_field);
    }
}

Routine BulletManager::DestroyBulletListCoroutine()
{
    // Cleared before the first bullet goes, which also stops `UpdateStage1Bulets`.
    isLoadEnd = false;
    // Goes by the stored stage, not by `stageNum`, which `CreateEnemyBullet` may already have
    // moved on.
    if (CustomPlayerPrefs::GetInt(PrefKey::STAGENUM) == 0)
        co_await EmptyGradually(&enemyBulletList, 1);
    else
        co_await EmptyGradually(&SEBulletList, kPatternBulletsPerFrame);
}

// The second sweep catches what was fired into the gap. Overlapping clears share the counter, so they
// sweep once between them, and sooner.
Routine BulletManager::ChangeBullet()
{
    for (hideBulletFrame = 1; hideBulletFrame < kClearFrames; ++hideBulletFrame) {
        co_await NextFrame();
        // Below the limit of 30, only frame 20 divides evenly, so the sweep is repeated once.
        if (hideBulletFrame % kSecondSweepFrame == 0)
            ClearEnemyBullets();
    }
}

void BulletManager::ClearEnemyBullets()
{
    // Inactive first-stage bullets ignore the call, so the whole ring can be swept. While the
    // manager is paused, marked bullets wait for their next step before they turn into souls.
    if (stageNum == 0)
        std::ranges::for_each(enemyBulletList, &BulletBase::HideBullet);
    else
        std::ranges::for_each(SEBulletList, &SEBullet::HideBullet);
    DrawBullets::ResetAll();
}

} // namespace lf
