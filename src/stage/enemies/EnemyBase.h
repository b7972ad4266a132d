#pragma once

#include "bullets/Missile2D.h"
#include "engine/scene/Scene.h"

namespace lf {

class BossHP;
class BulletManager;
class Hero;
class ScoreSoulManager;
class ScoreUI;
class SoulCountUI;

// The life of an enemy or a boss part: its hit points, the damage that it takes and its death. The
// object needs a `BoxCollider2D`, which becomes its hit box, and the tag `kTag` to draw homing shots.
class EnemyBase : public Component {
public:
    static constexpr const char* kTag = "Enemy";

    static constexpr int EXPLOSION_NONE = 0;
    static constexpr int EXPLOSION_NORMAL = 1;
    static constexpr int EXPLOSION_MIDDLE = 2;
    static constexpr int EXPLOSION_CROSS = 3;

    float hp = 0;
    int soulCount = 1;
    // A boss part passes its damage to the boss gauge and never dies here.
    bool isBoss = false;
    int m_explosionType = EXPLOSION_NONE;
    // Only the one of `m_explosionType` need be set.
    Template m_normalExplosion, m_midExplosion, m_crossExplosion;

    // Two ships face half as many hit points again.
    static float HpForPlayers(float baseHp);

    void Hit(Missile2D::MissileType missileType);
    void EnemyDamage();
    void CalcBossHP();
    void DeadEnemy();
    void StartExplosion();
    // Back to the pool: parked, inactive and healed.
    void Init();

    // Sets up a spawn. The hit points are taken as they are, so pass them through `HpForPlayers`.
    void SetEnemyInfo(float enemyHp, int enemySoulCount, bool isClearBullet);
    void SetEnemyHp(float enemyHp) { hp = orgHp = enemyHp; }
    float GetHp() const { return hp; }
    void SetEnemyMovePattern(int /*index*/) {}

    void VibrateAll(float level, float duration);

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(GameObject& other) override;

private:
    void MakeExplosion();
    void ReleaseSouls();

    float orgHp = 0;
    float eneymDaamge = 0; // of the last hit
    bool m_isHpFromSpawn = false;
    bool m_isClearBullet = false;
    int m_addGrazeMode = 0; // the stored soul-gauge mode; in the attack mode every hit feeds the gauge
    int m_heroIndex = 0;
    float m_normalShootDamage = 4;
    float m_soulColShootDamage = 6;
    Vec3 soulPos;

    Ref<GameObject> m_explosion;
    Ref<BulletManager> m_bulletManager;
    Ref<ScoreSoulManager> soulManager;
    Ref<ScoreUI> scoreUI;
    Ref<SoulCountUI> soulCountUI;
    Ref<Hero> m_hero;
    Ref<BossHP> bossHp;
};

} // namespace lf
