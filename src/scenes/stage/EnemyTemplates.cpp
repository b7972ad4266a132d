/*
 * Defines the enemies as templates in two families that share `AddBody` for the puppet, hit box,
 * sorting and `EnemyBase`. Wave enemies are looked up by type in one table and get the general
 * mover and attack. Stage 1 enemies state their body in place and add hit points, souls and a
 * component of their own kind. The builders run when a template is instantiated.
 */
#include "scenes/stage/EnemyTemplates.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/Stagecraft.h"
#include "scenes/play/ExplosionTemplates.h"
#include "stage/enemies/EdgeFade.h"
#include "stage/enemies/EnemyBase.h"
#include "stage/stage1/EnemyShoot.h"
#include "stage/stage1/MiddleZaco.h"
#include "stage/stage1/MiddleZaco2.h"
#include "stage/stage1/MiddleZaco3.h"
#include "stage/stage1/Zaco1.h"
#include "stage/waves/SEEnemyAttack.h"
#include "stage/waves/SEEnemyMove.h"

namespace lf {
namespace {

// Far outside the visible field, so that a fresh copy is not seen before it is given its real
// position.
const Vec3 kParkingPlace{30, 30, 0};

struct Body {
    const char* name; // of the rig too
    Vec2 hitBox;
    // Small enemies fly in front of large ones, where they cannot hide.
    int order;
    // Stage 1 bodies leave this at none, because their explosion goes to the component of their
    // own kind in `AddStage1Enemy`.
    int explosion = EnemyBase::EXPLOSION_NONE;
};

// By enemy type.
const Body kWaveBodies[] = {
    {"doll", {0.7f, 0.75f}, 2, EnemyBase::EXPLOSION_NORMAL},
    {"tree", {1.3f, 1.4f}, 0, EnemyBase::EXPLOSION_MIDDLE},
    {"goblin", {1.3f, 1.3f}, 0, EnemyBase::EXPLOSION_MIDDLE},
    {"schema", {1.5f, 1.5f}, 0, EnemyBase::EXPLOSION_CROSS},
    {"hannya", {1.25f, 1.4f}, 0, EnemyBase::EXPLOSION_CROSS},
    {"ghost", {0.7f, 0.8f}, 1, EnemyBase::EXPLOSION_NORMAL},
    {"light", {0.65f, 0.75f}, 3, EnemyBase::EXPLOSION_NORMAL},
};

EnemyBase& AddBody(GameObject& root, const Body& body)
{
    root.tag = EnemyBase::kTag;
    root.AddComponent<SkeletonAnimation>(std::string("enemies/") + body.name, "idle")
        .SortAs(SortingLayer::Enemies, body.order);
    root.AddComponent<EdgeFade>();
    root.AddComponent<BoxCollider2D>(body.hitBox);

    auto& enemy = root.AddComponent<EnemyBase>();
    // All three explosions are supplied to every enemy, and this value tells which one applies.
    enemy.m_explosionType = body.explosion;
    enemy.m_normalExplosion = ExplosionTemplate();
    enemy.m_midExplosion = MiddelExplosionTemplate();
    enemy.m_crossExplosion = CrossExplosionTemplate();
    return enemy;
}

struct Worth {
    float hp;
    int souls;
};

// `Kind` has to offer an `explosionObj` that takes a template. It is added last, after `EnemyBase`
// has its hit points and souls and the mover is in place.
template <class Kind>
void AddStage1Enemy(GameObject& root, const Body& body, Worth worth, Template explosion)
{
    EnemyBase& enemy = AddBody(root, body);
    enemy.hp = worth.hp;
    enemy.soulCount = worth.souls;
    root.AddComponent<EnemyMoverNew>();
    root.AddComponent<Kind>().explosionObj = std::move(explosion);
}

} // namespace

Template EnemyBodyTemplate(int enemyType)
{
    // The type is used directly as an index, so it has to lie between 0 and 6, and the rows of the
    // table must keep the order of the `ENEMY_TYPE_` values.
    const Body& body = kWaveBodies[enemyType];
    return {body.name, kParkingPlace, [&body](GameObject& root) { AddBody(root, body); }};
}

Template WaveEnemyTemplate(int enemyType)
{
    const Body& body = kWaveBodies[enemyType];
    // Capturing a reference is fine here because the table lives as long as the program; a local
    // `Body` would be gone by the time the builder runs.
    return {body.name, kParkingPlace, [&body](GameObject& root) {
                AddBody(root, body);
                root.AddComponent<SEEnemyMove>();
                root.AddComponent<SEEnemyAttack>();
            }};
}

Template MothTemplate()
{
    return {"moth", kParkingPlace, [](GameObject& root) {
                AddStage1Enemy<Zaco1>(root, {"moth", {0.75f, 0.6f}, 2}, {.hp = 16, .souls = 1},
                                      ExplosionTemplate());
                // Type and timing stay at the defaults of `EnemyShoot`, unlike the bat's gun
                // below.
                root.AddComponent<EnemyShoot>().isLoop = true;
            }};
}

Template BatTemplate()
{
    return {"bat", kParkingPlace, [](GameObject& root) {
                AddStage1Enemy<MiddleZaco>(root, {"bat", {1.1f, 0.65f}, 1}, {.hp = 400, .souls = 6},
                                           MiddelExplosionTemplate());
                auto& gun = root.AddComponent<EnemyShoot>();
                gun.type = EnemyShoot::TYPE_SPREAD_AND_PAIRS;
                gun.shootFrame = 60;
                gun.isLoop = true;
                gun.loopFrame = 90;
            }};
}

Template BellTemplate()
{
    // Gets no `EnemyShoot`, and neither does the carp: any attack has to come from their own
    // kind's component.
    return {"bell", kParkingPlace, [](GameObject& root) {
                AddStage1Enemy<MiddleZaco3>(root, {"bell", {0.9f, 1.05f}, 1}, {.hp = 1200, .souls = 15},
                                            CrossExplosionTemplate());
            }};
}

Template CarpTemplate()
{
    return {"carp", kParkingPlace, [](GameObject& root) {
                AddStage1Enemy<MiddleZaco2>(root, {"carp", {1, 1.9f}, 0}, {.hp = 1500, .souls = 20},
                                            CrossExplosionTemplate());
            }};
}

} // namespace lf
