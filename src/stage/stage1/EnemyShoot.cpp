/*
 * Counts unpaused frames once the gun is started, and hands over to one of two firing modes when
 * the count reaches `shootFrame`. Aimed fire resets that count after each attempt, so `shootFrame`
 * also spaces its shots. Spreads and pairs never reset it: the wait is served once, and their
 * rounds then run on counters of their own.
 */
#include "stage/stage1/EnemyShoot.h"

#include "core/Difficulty.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Random.h"
#include "patterns/stage1/Stage1Shot.h"

namespace lf {
namespace {

constexpr float kShotSpeed = 0.09f;
constexpr int kBeatFrames = 5;
// How often in a hundred an aimed shot is withheld.
constexpr PerDifficulty<int> kMercy{.easy = 71, .normal = 51, .hard = 0, .extreme = 0};

} // namespace

void EnemyShoot::Awake()
{
    bulletManager = Find<BulletManager>("GameManager");
    m_difficult = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
}

void EnemyShoot::Update()
{
    if (isPause || !isStart)
        return;
    ProcessShot();
    ++nowShootFrame;
}

void EnemyShoot::ProcessShot()
{
    if (nowShootFrame < shootFrame)
        return;
    if (type == TYPE_SPREAD_AND_PAIRS)
        Shoot3WayAnd2shoot();
    else
        ShootOneTarget();
}

void EnemyShoot::ShootOneTarget()
{
    const int mercy = kMercy.At(m_difficult);
    if (mercy == 0 || Random::Below(0, 100) >= mercy) {
        // Extreme fires three bullets, turned by -20, 0 and 20; with a spread of 0 the loop runs
        // once, straight at the target.
        const int spread = m_difficult == DIFFICULTY_EXTREME ? 20 : 0;
        for (int turn = -spread; turn <= spread; turn += 20) {
            const Stage1Shot shot{
                .type = BULLET_TYPE_TARGET, .pic = BULLET_BASE_PIC_SWORD, .dir = turn, .speed = kShotSpeed};
            shot.FireFrom(transform.Position(), *bulletManager);
        }
    }
    // A withheld shot resets the count too, so mercy costs the enemy a whole wait, or its only
    // shot when it does not loop.
    nowShootFrame = 0;
    if (!isLoop)
        isStart = false;
}

void EnemyShoot::Shoot3WayAnd2shoot()
{
    if (shootDelay++ % kBeatFrames == 0)
        FireBeat();

    if (isEndShoot && nowLoopFrame++ >= loopFrame) {
        shootDelay = shootCount = nowLoopFrame = 0;
        isEndShoot = false;
    }
}

void EnemyShoot::FireBeat()
{
    // Beats count from 0. On hard, 0 to 2 are spreads, 3 is silent and 4 to 7 are pairs; on
    // extreme, 0 to 14, 15 and 16 to 31. Easy and normal keep the same beats but stay silent
    // through the spreads.
    const int spreadBeats = m_difficult == DIFFICULTY_EXTREME ? 15 : 3;
    const Vec3 position = transform.Position();

    if (shootCount < spreadBeats && m_difficult >= DIFFICULTY_HARD) {
        for (const int dir : {225, 270, 315})
            Stage1Shot{.dir = dir, .speed = kShotSpeed}.FireFrom(position, *bulletManager);
    } else if (shootCount > spreadBeats && !isEndShoot) {
        const Stage1Shot shot{.type = BULLET_TYPE_TARGET, .speed = kShotSpeed};
        shot.FireFrom(position + kAxisX, *bulletManager);
        shot.FireFrom(position - kAxisX, *bulletManager);
    }

    // Tested after firing, so the beat that ends the round still sends its pair.
    if (shootCount > 2 * spreadBeats) {
        isEndShoot = true;
        if (!isLoop)
            isStart = false;
    }
    ++shootCount;
}

} // namespace lf
