/*
 * Takes hits from tagged player missiles and turns them into damage, gauge gains and, in the end,
 * a death. A trigger contact runs through Hit, which picks the damage, to EnemyDamage, which feeds
 * the gauges and then either passes a boss part's damage to the boss gauge or kills an ordinary
 * enemy at zero. DeadEnemy pays out souls, explosion and score and ends in Init, which readies the
 * object for its next use. Start looks up the objects that a hit needs, so it has to run before
 * the first one.
 */
#include "stage/enemies/EnemyBase.h"

#include "bosses/BossHP.h"
#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "bullets/explosions/CrossExplosion.h"
#include "bullets/explosions/Explosion.h"
#include "bullets/explosions/MiddelExplosion.h"
#include "core/EnvValue.h"
#include "core/Pausable.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "player/Hero.h"
#include "player/hud/SoulCountUI.h"
#include "scoring/ScoreSoulManager.h"
#include "scoring/ScoreUI.h"

namespace lf {
namespace {

constexpr float kCoopHpFactor = 1.5f;
constexpr float kBombDamage = 400;
constexpr float kSoulScatter = 0.3f;
constexpr float kParkingX = 999.9f;

constexpr std::pair<std::string_view, MissileType> kMissileTags[] = {
    {"Bomb", MissileType::Bomb},
    {"HeroBullet", MissileType::HeroBullet},
    {"SoulColBullet", MissileType::HeroSoulColBullet},
    {"HeroLaser", MissileType::HeroLaserBullet},
};

} // namespace

float EnemyBase::HpForPlayers(float baseHp)
{
    return EnvValue::IS_COOP_MODE ? baseHp * kCoopHpFactor : baseHp;
}

void EnemyBase::Awake()
{
    // An object that already has a Target2D keeps it, with the type it was given.
    if (!GetComponent<Target2D>())
        gameObject.AddComponent<Target2D>(Target2D::TargetType::Enemy);
}

void EnemyBase::Start()
{
    // SetEnemyInfo hands over final hit points. Scaling them again in co-op would turn a base of
    // 100 into 225 instead of 150.
    SetEnemyHp(m_isHpFromSpawn ? hp : HpForPlayers(hp));

    m_bulletManager = Find<BulletManager>("GameManager");
    soulManager = Find<ScoreSoulManager>("GameManager");
    scoreUI = Find<ScoreUI>("Score");
    soulCountUI = Find<SoulCountUI>("SoulCount");
    m_hero = Find<Hero>("Hero");
    MakeExplosion();

    m_addGrazeMode = CustomPlayerPrefs::GetInt(PrefKey::SOULGAUGEMODE);
    m_heroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    // Player 1's choice decides for both ships.
    const bool isZivuvir = m_heroIndex == EnvValue::HERO_INDEX_ZIVUVIR;
    m_normalShootDamage =
        isZivuvir ? EnvValue::ZIVUVIR_NORMAL_BULLET_DAMAGE : EnvValue::GIRL_NORMAL_BULLET_DAMAGE;
    m_soulColShootDamage =
        isZivuvir ? EnvValue::ZIVUVIR_SOUL_BULLET_DAMAGE : EnvValue::GIRL_SOUL_BULLET_DAMAGE;
}

// Made once and reused at each death, so the type must be settled before Start and stay the same
// afterwards.
void EnemyBase::MakeExplosion()
{
    if (m_explosionType == EXPLOSION_NORMAL)
        m_explosion = Instantiate(m_normalExplosion, transform.Position());
    else if (m_explosionType == EXPLOSION_MIDDLE)
        m_explosion = Instantiate(m_midExplosion, transform.Position());
    else if (m_explosionType == EXPLOSION_CROSS)
        m_explosion = Instantiate(m_crossExplosion, transform.Position());
}

void EnemyBase::SetEnemyInfo(float enemyHp, int enemySoulCount, bool isClearBullet)
{
    SetEnemyHp(enemyHp);
    m_isHpFromSpawn = true;
    soulCount = enemySoulCount;
    m_isClearBullet = isClearBullet;
}

void EnemyBase::OnTriggerEnter(GameObject& other)
{
    for (const auto& [tag, missileType] : kMissileTags) {
        if (other.tag == tag)
            Hit(missileType);
    }
}

void EnemyBase::Hit(MissileType missileType)
{
    switch (missileType) {
    case MissileType::HeroBullet:
        eneymDaamge = m_normalShootDamage;
        break;
    case MissileType::HeroSoulColBullet:
    case MissileType::HeroLaserBullet:
        eneymDaamge = m_soulColShootDamage;
        break;
    case MissileType::Bomb:
        eneymDaamge = kBombDamage;
        break;
    default:
        // Other missiles do no damage and feed no gauge.
        return;
    }
    hp -= eneymDaamge;
    EnemyDamage();
}

void EnemyBase::EnemyDamage()
{
    soulCountUI->AddHitGauge();
    if (m_addGrazeMode == EnvValue::SOUL_COL_MODE_ATTACK)
        m_hero->AddGraze();

    if (isBoss)
        CalcBossHP();
    else if (hp <= 0)
        DeadEnemy();
}

void EnemyBase::CalcBossHP()
{
    // Looked up at the first hit, so the gauge need not exist when the part starts.
    if (!bossHp)
        bossHp = Find<BossHP>("BossHP");
    bossHp->SetBossHpGauge(eneymDaamge);
}

// Listeners are told first, while the object still stands where it died. Init must come last: it
// moves the object away and needs the soulPos that ReleaseSouls sets.
void EnemyBase::DeadEnemy()
{
    gameObject.SendMessage(Message::OnDeadEnemy);
    if (m_isClearBullet)
        m_bulletManager->HideBullet(0);
    ReleaseSouls();
    StartExplosion();
    scoreUI->SpawnDeadEenemyScore(transform.Position());
    Init();
}

// The offsets add up, so a rich enemy spills its souls in a trail and not in a heap.
void EnemyBase::ReleaseSouls()
{
    soulPos = transform.Position();
    for (int soul = 0; soul < soulCount; ++soul) {
        // Each step is at most 0.3 on either axis, so the third soul lies at most 0.9 from the
        // enemy on each.
        soulPos.x += Random::Float(-kSoulScatter, kSoulScatter);
        soulPos.y += Random::Float(-kSoulScatter, kSoulScatter);
        soulManager->SpawnScoreSoul(soulPos, 0);
    }
}

void EnemyBase::StartExplosion()
{
    if (isBoss)
        return;
    if (m_explosionType == EXPLOSION_NORMAL)
        m_explosion->GetComponent<Explosion>()->StartExplosion(transform.Position(), 0, true);
    else if (m_explosionType == EXPLOSION_MIDDLE)
        m_explosion->GetComponent<MiddelExplosion>()->StartExplosion(transform.Position());
    else if (m_explosionType == EXPLOSION_CROSS)
        m_explosion->GetComponent<CrossExplosion>()->StartExplosion(transform.Position());
}

void EnemyBase::Init()
{
    // The height and depth come from the last death; an enemy recycled without dying leaves them
    // unchanged.
    transform.SetPosition({kParkingX, soulPos.y, soulPos.z});
    gameObject.SetActive(false);
    hp = orgHp;
}

void EnemyBase::VibrateAll(float level, float duration)
{
    for (int player = 0; player < kPlayerCount; ++player)
        Input::Player(player).Vibrate(level, duration);
}

} // namespace lf
