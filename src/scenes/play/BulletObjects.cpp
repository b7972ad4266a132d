/*
 * Equips the game manager with what flies over the field: bullets and their hit sparks, soul
 * coins, soul bursts and leaves. Bullets are drawn by numbered batches, one object each, whose
 * materials are passed to the BulletManager. The rest are templates whose builders run once for
 * each copy, so random choices made in them differ from copy to copy.
 */
#include "scenes/play/BulletObjects.h"

#include "bullets/BulletManager.h"
#include "bullets/DrawBullets.h"
#include "bullets/effects/EffectManager.h"
#include "bullets/effects/EnemyHitEffect.h"
#include "bullets/effects/LeafEffectManager.h"
#include "bullets/effects/LelfMove.h"
#include "engine/base/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "scenes/Stagecraft.h"
#include "scenes/play/HudObjects.h"
#include "scenes/play/ShotTemplates.h"
#include "scoring/ScoreSoulManager.h"

#include <cmath>

namespace lf {
namespace {

// Single volleys of the first boss reach 320 bullets.
constexpr int kFirstStageBullets = 2000;

// What sets one batch apart from another. Both names point to string literals, so the table owns
// nothing.
struct Batch {
    const char* picture;
    const char* layer;
};

// By batch number. Enemy bullets lie over everything on the field: nothing may hide one.
constexpr std::array<Batch, DrawBullets::kBatchCount> kBatches{{
    {"bullets/red", SortingLayer::EnemyBullets},
    {"bullets/green", SortingLayer::EnemyBullets},
    {"bullets/blue", SortingLayer::EnemyBullets},
    {"bullets/purple", SortingLayer::EnemyBullets},
    {"bullets/sword", SortingLayer::EnemyBullets},
    {"bullets/arrow", SortingLayer::EnemyBullets},
    {"shots/zivuvir", SortingLayer::HeroShots},
    {"shots/zivuvir_soul", SortingLayer::HeroShots},
    {"shots/girl", SortingLayer::HeroShots},
    {"shots/girl_soul", SortingLayer::HeroShots},
}};

// The number is used as an index into the table without a check, so it must be from 0 to one below
// the batch count.
DrawBullets& AddBatch(int number)
{
    DrawBullets& batch = NewObject("DrawBullets" + std::to_string(number)).AddComponent<DrawBullets>();
    batch.bulletType = number;
    batch.bulletFrames = 1;
    batch.sortingLayerName = kBatches[number].layer;
    batch.material.picture = FindPicture(kBatches[number].picture);
    if (const Picture* picture = batch.material.picture) {
        // Frame sizes count 100 to the unit: a picture 0.32 wide gives 32. Rounding matters
        // because a product just below a whole number would otherwise lose one. Without a picture
        // the sizes keep their defaults.
        batch.frameWidth = static_cast<int>(std::lround(picture->bounds.width * 100));
        batch.frameHeight = static_cast<int>(std::lround(picture->bounds.height * 100));
    }
    return batch;
}

void BuildSpark(GameObject& root)
{
    AddSprite(root, "effects/hit/frame0", {SortingLayer::Effects, 2}).material.blend = Blend::Add;
    Animator::State burst{.name = "hit", .frames = Animator::Frames("effects/hit/frame", 4), .fps = 20};
    // The four pictures last 4 / 20 = 0.2 seconds; the empty frame after them keeps the last one
    // from staying on screen.
    burst.frames.push_back(nullptr);
    root.AddComponent<Animator>().AddState(std::move(burst));
    // Sparks come in streams, which would look stamped if all stood upright.
    root.transform.SetAngle(Random::Cosmetic().Float(0, 360));
    root.AddComponent<EnemyHitEffect>();
}

// The picture is drawn by lot for each leaf, from index 0 up to the last of the list.
void BuildLeaf(GameObject& root)
{
    constexpr std::array kPictures{"effects/leaf", "effects/leaf_ginkgo", "effects/petal"};

    AddSprite(root, kPictures[Random::Cosmetic().Below(0, kPictures.size())], {SortingLayer::Effects, 1});
    root.AddComponent<LelfMove>();
}

// All trails lie under all coins, so that a screenful is two draw calls.
void BuildCoin(GameObject& root)
{
    AddSprite(root, "effects/soul", {SortingLayer::Souls, 1});

    ParticleSystem& trail = root.AddChild("soul_ani").AddComponent<ParticleSystem>();
    trail.SortAs(SortingLayer::Souls, 0);
    trail.material.picture = FindPicture("effects/soul_trail");
    trail.material.blend = Blend::Add;
    // Particles stay where they were born, so a moving coin leaves them behind as a trail. At 20 a
    // second for 0.19 seconds, about four are alive per coin.
    trail.style = {.rate = 20,
                   .lifetime = 0.19f,
                   .velocity = {0, 1.2f},
                   .velocitySpread = {0.5f, 0.3f},
                   .endSize = 0.4f,
                   .followsObject = false};

    root.AddComponent<ScoreCoin>();
}

} // namespace

BulletManager& AddBullets(GameObject& gameManager)
{
    // One spark serves both ordinary damage and the homing shots.
    const Template spark{.name = "EnemyHitEffect", .build = BuildSpark};

    BulletManager& bullets = gameManager.AddComponent<BulletManager>();
    // Room for six full volleys of 320, which take 1920, with 80 to spare.
    bullets.poolMaxCount = kFirstStageBullets;
    bullets.damageEffect = spark;
    bullets.laserBullet = LaserBulletTemplate();
    bullets.homingBullet = HomingShotTemplate(spark);
    bullets.heroBulletGirlSubBullet = GirlSubBulletTemplate();
    // Pushed in order of number, so a material's index is its batch number. Changing the order of
    // the table changes what each bullet type looks like.
    for (int number = 0; number < DrawBullets::kBatchCount; ++number)
        bullets.bulletMaterials.push_back(AddBatch(number).material);

    gameManager.AddComponent<ScoreSoulManager>().scoreSoul = {.name = "ScoreSoul", .build = BuildCoin};
    gameManager.AddComponent<EffectManager>().breakSoulEffect = BreakSoulEffectTemplate();
    gameManager.AddComponent<LeafEffectManager>().leftEffect = {.name = "Leaf", .build = BuildLeaf};
    return bullets;
}

} // namespace lf
