#pragma once

#include "bullets/Battlefield.h"
#include "bullets/BulletBase.h"
#include "bullets/SEBullet.h"
#include "core/BaseObject.h"
#include "core/Ring.h"
#include "engine/graphics/Material.h"

namespace lf {

class EnemyHitEffect;
class GirlSubBullet;
class HeroBullet;
class HeroLaserBullet;
class HomingShot;

// Owns every shot of a play scene, in rings that it builds over the scene's first frames, and steps the
// plain bullets. A ring hands out its next element even if that is still flying.
class BulletManager final : public BaseObject {
public:
    static constexpr int GIRL_SUB_BULLET_COUNT = 200;
    static constexpr int kPatternBulletCount = 2510;

    BulletManager();
    ~BulletManager() override;

    Template homingBullet;
    Template damageEffect;
    Template laserBullet;
    Template heroBulletGirlSubBullet;
    std::vector<Material> bulletMaterials;
    // The size of the first stage's ring.
    int poolMaxCount = 10;
    // 0 makes the scene's enemy bullets `BulletBase`s, any other `SEBullet`s. Read from the settings
    // when the pools are built.
    int stageNum = 0;
    // "HEROINDEX", likewise.
    int heroIndex = 0;
    // Whether the last clear asked for souls; every clear leaves them anyway.
    bool isSpawnSoul = false;

    // An empty ring gives a blank that never flies, so shooters need not check. Do not keep the result.
    BulletBase& GetBullet();
    BulletBase& GetSpecialBullet();
    SEBullet& GetSEBullet();

    // Null while the ring is empty: only the rings of the heroes in play are built.
    HeroBullet* GetHeroBullet();
    HeroBullet* GetSoulColBullet();
    HeroBullet* GetCoopHeroBullet();
    HeroBullet* GetCoopSoulColBullet();
    HeroLaserBullet* GetLaserBullet();
    HomingShot* GetHomingShot();
    GirlSubBullet* GetGirlSubBullet();
    EnemyHitEffect* GetDamageEff();

    // True already while the ring of pattern bullets is still growing.
    bool IsLoadEnd() const { return isLoadEnd; }
    bool GetLoadingEnd() const { return isLoadEnd; }

    // Turns every enemy bullet into a soul, now and again 20 frames later. `type` makes no difference.
    void HideBullet(int type);
    // Empties the ring of the stored stage's enemy bullets over the next frames.
    void DestroyBulletList();
    // Goes on to the next stage number and builds its enemy bullets.
    void CreateEnemyBullet();
    void CreateHeroBulet(int heroIndex);

    const Material& GetBulletPic(int num) const { return bulletMaterials.at(num); }
    static void HijackAnimators(const GameObject& object);

    // The rings' positions, by the names their pools go by.
    int bulletIndex() const { return enemyBulletList.Position(); }
    int heroBulletIndex() const { return heroBulletList.Position(); }
    int soulColBulletIndex() const { return heroBulletSoulColList.Position(); }
    int homingBulletIndex() const { return homingBulletList.Position(); }
    int specialBulletIndex() const { return specialBulletList.Position(); }
    int damageEffIndex() const { return damageEffList.Position(); }
    int laserBulletIndex() const { return laserBulletList.Position(); }
    int girSubBulletIndex() const { return girlSubBulletList.Position(); }
    int seBulletIndex() const { return SEBulletList.Position(); }
    int coopHeroBulletIndex() const { return coopHeroBulletList.Position(); }
    int coopSoulColBulletIndex() const { return coopHeroBulletSoulColList.Position(); }

    const Ring<BulletBase>& FirstStageBullets() const { return enemyBulletList; }
    const Ring<SEBullet>& PatternBullets() const { return SEBulletList; }
    // Of both kinds.
    int FlyingEnemyBulletCount() const;
    // The bullets last fired in the frame of that `Time::Frame`, in the order in which they were taken.
    // Ask before the next frame runs.
    std::vector<const BulletBase*> FirstStageBulletsFiredIn(std::int64_t frame) const;
    std::vector<const SEBullet*> PatternBulletsFiredIn(std::int64_t frame) const;

    Routine CreateEnemyBulletCoroutine();
    Routine DestroyBulletListCoroutine();
    // Steps the first stage's bullets, paused or not, for as long as the pools are usable.
    Routine UpdateStage1Bulets();

private:
    void Start() override;
    void Update() override;

    Routine CreateHeroBulletCoroutine();
    Routine CreateSEBullet();
    Routine ChangeBullet();
    void ClearEnemyBullets();

    Battlefield m_field;
    Ring<HeroBullet> heroBulletList;
    Ring<HeroBullet> heroBulletSoulColList;
    Ring<HeroBullet> coopHeroBulletList;
    Ring<HeroBullet> coopHeroBulletSoulColList;
    Ring<Ref<HeroLaserBullet>> laserBulletList;
    Ring<Ref<HomingShot>> homingBulletList;
    Ring<Ref<GirlSubBullet>> girlSubBulletList;
    Ring<Ref<EnemyHitEffect>> damageEffList;
    Ring<BulletBase> enemyBulletList;
    Ring<SEBullet> SEBulletList;
    // No scene has special bullets, so this ring stays empty.
    Ring<BulletBase> specialBulletList;
    BulletBase m_blankBullet{m_field};
    SEBullet m_blankSEBullet{m_field};
    const BulletBase* returnBullet = nullptr; // the first-stage bullet last handed out
    const SEBullet* m_lastSEBullet = nullptr;
    bool isLoadEnd = false;
    int hideBulletFrame = 0;
};

} // namespace lf
