/*
 * Describes the five bosses as nested templates: a manager's template holds the templates of its
 * forms, and for four of the bosses that of the backdrop too. Each public function first reads the
 * rigs its boss will need, then returns the manager's template. The form builders stack their
 * helpers: one makes the visible body and the hit box, the next adds the fighting component with
 * its explosion, and the last adds a magic circle. The gatekeeper differs, with three forms wired
 * by hand and its gate built elsewhere.
 */
#include "scenes/bosses/BossTemplates.h"

#include "bosses/MagicCircle.h"
#include "bosses/gatekeeper/BossStage1Body.h"
#include "bosses/gatekeeper/BossStage1Head.h"
#include "bosses/gatekeeper/Stage1BossManager.h"
#include "bosses/gatekeeper/stage1BossNormal.h"
#include "bosses/snake/SEBossSnake.h"
#include "bosses/snake/SEBossSnakeAwake.h"
#include "bosses/snake/SnakeBody.h"
#include "bosses/snake/Stage5BossManager.h"
#include "bosses/spider/SEBossSpider.h"
#include "bosses/spider/SEBossSpiderAwake.h"
#include "bosses/spider/Stage2BossManager.h"
#include "bosses/three_headed/SEBoss3Head.h"
#include "bosses/three_headed/SEBoss3HeadAwake.h"
#include "bosses/three_headed/Stage4BossManager.h"
#include "bosses/tiger/SEBossTiger.h"
#include "bosses/tiger/SEBossTigerAwake.h"
#include "bosses/tiger/Stage3BossManager.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "patterns/snake/SnakeSubObject.h"
#include "scenes/Stagecraft.h"
#include "scenes/bosses/BossBackdrops.h"
#include "scenes/play/ExplosionTemplates.h"
#include "stage/enemies/EnemyBase.h"
#include "stage/enemies/EnemyMoverNew.h"

#include <initializer_list>

namespace lf {
namespace {

// Among the enemies.
constexpr int kBodyOrder = 10;
// One above the body, so the giant's head and the snake's parts are drawn over the bodies they
// belong to.
constexpr int kPartOrder = 11;

constexpr Color kCircleColor{1, 0.8f, 0.4f, 0.55f};

// What is seen of a boss part, and what can be hit.
struct Figure {
    // The rig must have an animation called "wait", which the figure starts with.
    const char* rig;
    // In world units at fighting size, since a hit box does not follow the object's scale.
    Vec2 hitBox;
    Vec2 hitBoxCentre{};
    const char* childName = "Body";
    int order = kBodyOrder;
};

// The skeleton goes on a child, while the tag, the collider and `EnemyBase` share the root. The
// drawing can therefore be moved or scaled without shifting what can be hit.
void AddFigure(GameObject& root, const Figure& figure)
{
    root.AddChild(figure.childName)
        .AddComponent<SkeletonAnimation>(figure.rig, "wait")
        .SortAs(SortingLayer::Enemies, figure.order);
    root.tag = EnemyBase::kTag;
    root.AddComponent<BoxCollider2D>(figure.hitBox, figure.hitBoxCentre);
    root.AddComponent<EnemyBase>().isBoss = true;
}

// The circle's sorting layer lies behind that of the enemies, so it shows around the body and
// never over it. `height` lifts it from the root's origin.
MagicCircle& AddMagicCircle(GameObject& root, float height = 0)
{
    SpriteRenderer& sprite = AddSpriteChild(root, "MagicCircle", "bosses/circle/circle", {0, height, 0},
                                            {SortingLayer::MagicCircle});
    sprite.material.color = kCircleColor;
    return sprite.gameObject.AddComponent<MagicCircle>();
}

// `Form` needs an `explosion` member that takes a template.
template <class Form>
Form& AddForm(GameObject& root, const Figure& figure)
{
    AddFigure(root, figure);
    Form& form = root.AddComponent<Form>();
    // Chosen from the type when compiling. An awakened form that does not derive from
    // `AwakenedForm` would get the normal explosion without any error.
    form.explosion =
        std::derived_from<Form, AwakenedForm> ? WakeBossExplosionTemplate() : BossNormalExplosionTemplate();
    return form;
}

// `Form` also needs an `m_magicCircle` member. The spider's first form has no circle and so uses
// `AddForm` directly.
template <class Form>
Form& AddCircledForm(GameObject& root, const Figure& figure, float circleHeight = 0)
{
    Form& form = AddForm<Form>(root, figure);
    form.m_magicCircle = AddMagicCircle(root, circleHeight);
    return form;
}

// Reading a rig takes most of a frame, too long for the moment a boss appears. The scene reads its
// bosses' rigs while it is built instead; a rig is kept once read, so this costs once in a run.
void ReadRigsAhead(std::initializer_list<const char*> rigs)
{
    // The result is dropped on purpose: what counts is that the rig is kept for the later lookup.
    for (const char* rig : rigs)
        FindRig(rig);
}

// `Manager` must have the members `bossNormalObj`, `bossAwakeObj` and `m_bossBack`.
template <class Manager>
Template ManagerTemplate(std::string name, Template normal, Template awakened, Template backdrop)
{
    // Captured by value, because the builder runs after this function has returned and its
    // parameters are gone. Each run copies the three templates into a new manager.
    return {std::move(name), {}, [=](GameObject& root) {
                Manager& manager = root.AddComponent<Manager>();
                manager.bossNormalObj = normal;
                manager.bossAwakeObj = awakened;
                manager.m_bossBack = backdrop;
            }};
}

void BuildGatekeeper(GameObject& root)
{
    AddFigure(root,
              {.rig = "bosses/gatekeeper/gatekeeper", .hitBox = {2.4f, 2.6f}, .childName = "BossStage1"});
    root.AddComponent<DirectionUtil>();
    root.AddComponent<stage1BossNormal>().explosion = BossNormalExplosionTemplate();
}

// Wired by hand, so the awakened explosion is named here and does not depend on the type test in
// `AddForm`.
void BuildGiant(GameObject& root)
{
    AddFigure(root, {.rig = "bosses/gatekeeper/giant", .hitBox = {4.4f, 3.2f}});
    BossStage1Body& body = root.AddComponent<BossStage1Body>();
    body.explosion = WakeBossExplosionTemplate();
    body.m_magicCircle = AddMagicCircle(root);
}

void BuildGiantHead(GameObject& root)
{
    AddFigure(
        root,
        {.rig = "bosses/gatekeeper/head", .hitBox = {1.5f, 1.7f}, .childName = "Head", .order = kPartOrder});
    root.AddComponent<DirectionUtil>().pivot = root;
    // The root has no sprite of its own; what is seen is the skeleton on the child "Head".
    root.AddComponent<DirectionObject>().isSpriteRenderer = false;
    root.AddComponent<BossStage1Head>().explosion = CrossExplosionTemplate();
}

void BuildGatekeeperManager(GameObject& root)
{
    Stage1BossManager& manager = root.AddComponent<Stage1BossManager>();
    // Near enough to the viewer to take the place of its picture in the warning.
    manager.bossNormal = {"Gatekeeper", {0, 2.6f, -4}, BuildGatekeeper};
    // Just below the height at which it stands to fight, so that it rises a little as it appears.
    manager.bossBody = {"Giant", {0, 2.4f, 0}, BuildGiant};
    // The head is a template of its own and not a child of the giant, so it has its own hit box
    // and `EnemyBase` and starts from its home position.
    manager.bossHead = {"GiantHead", BossStage1Head::kHome, BuildGiantHead};
}

void BuildTiger(GameObject& root)
{
    AddCircledForm<SEBossTiger>(root, {.rig = "bosses/tiger/tiger", .hitBox = {2.8f, 2.4f}});
    // The body and the circle shrink with the root, but the hit box keeps its 2.8 by 2.4.
    root.transform.SetLocalScale(0.45f); // seen from afar, until the flash
}

void BuildAwakenedTiger(GameObject& root)
{
    AddCircledForm<SEBossTigerAwake>(root, {.rig = "bosses/tiger/awakened", .hitBox = {3.8f, 2.8f}});
}

void BuildSpider(GameObject& root)
{
    AddForm<SEBossSpider>(root,
                          {.rig = "bosses/spider/spider", .hitBox = {2.6f, 2.8f}, .hitBoxCentre = {0, 0.3f}});
    // `EnemyMoverNew` has a boss flag of its own, apart from the one that `AddFigure` sets on
    // `EnemyBase`.
    root.AddComponent<EnemyMoverNew>().isBoss = true;
}

void BuildAwakenedSpider(GameObject& root)
{
    AddCircledForm<SEBossSpiderAwake>(root, {.rig = "bosses/spider/awakened", .hitBox = {3.2f, 3.6f}});
}

void BuildThreeHeaded(GameObject& root)
{
    // Starts inactive, unlike the tiger and the spider, which are active from the start and wait
    // out of view.
    root.SetActive(false);
    AddCircledForm<SEBoss3Head>(
        root, {.rig = "bosses/three_headed/three_headed", .hitBox = {3.4f, 2.6f}, .hitBoxCentre = {0, 0.2f}});
}

void BuildAwakenedThreeHeaded(GameObject& root)
{
    AddCircledForm<SEBoss3HeadAwake>(root, {.rig = "bosses/three_headed/awakened", .hitBox = {3.6f, 3.6f}});
}

// Shared by both forms of the snake. A part gets no hit box, tag or `EnemyBase` here, and its rig
// starts with "idle" where the bosses' rigs start with "wait".
Template SnakePartTemplate()
{
    return {"SnakePart", {}, [](GameObject& root) {
                root.AddComponent<SkeletonAnimation>("bosses/snake/part", "idle")
                    .SortAs(SortingLayer::Enemies, kPartOrder);
                root.AddComponent<SnakeSubObject>();
            }};
}

void BuildSnake(GameObject& root)
{
    // The snake rises from its root, so the box is raised too: 2.6 plus or minus half of 4.6
    // covers y 0.3 to 4.9.
    const Figure figure{.rig = "bosses/snake/normal", .hitBox = {5, 4.6f}, .hitBoxCentre = {0, 2.6f}};
    root.SetActive(false);
    AddCircledForm<SEBossSnake>(root, figure, kSnakeHeadHeight).m_subObject = SnakePartTemplate();
}

void BuildAwakenedSnake(GameObject& root)
{
    // A hit box ignores scale, so this one is made for the size at which the form fights.
    const Figure figure{.rig = "bosses/snake/awakened",
                        .hitBox = Vec2{6.6f, 4.8f} * kSnakeAwakeScale,
                        .hitBoxCentre = Vec2{0, 3} * kSnakeAwakeScale};
    // The circle's height takes no scale factor, because the circle is a child and follows the
    // root's scale.
    AddCircledForm<SEBossSnakeAwake>(root, figure, kSnakeHeadHeight).m_subObject = SnakePartTemplate();
}

} // namespace

Template GatekeeperManagerTemplate()
{
    // Keep this list in step with the rigs named in the builders. One left out still works, but is
    // read when its boss appears.
    ReadRigsAhead({"bosses/gatekeeper/gatekeeper", "bosses/gatekeeper/giant", "bosses/gatekeeper/head"});
    return {"Stage1BossManager", {}, BuildGatekeeperManager};
}

// The tiger and the spider are there from the start of the warning, so they wait above the screen.

Template TigerManagerTemplate()
{
    ReadRigsAhead({"bosses/tiger/tiger", "bosses/tiger/awakened"});
    // At y 10 the tiger waits above the view, whose top is at y 8.
    return ManagerTemplate<Stage3BossManager>("Stage3BossManager", {"Tiger", {-3.5f, 10, 0}, BuildTiger},
                                              {"AwakenedTiger", {}, BuildAwakenedTiger},
                                              TigerBackdropTemplate());
}

Template SpiderManagerTemplate()
{
    ReadRigsAhead({"bosses/spider/spider", "bosses/spider/awakened"});
    return ManagerTemplate<Stage2BossManager>("Stage2BossManager", {"Spider", {-0.485f, 11, 0}, BuildSpider},
                                              {"AwakenedSpider", {}, BuildAwakenedSpider},
                                              SpiderBackdropTemplate());
}

Template ThreeHeadedManagerTemplate()
{
    ReadRigsAhead({"bosses/three_headed/three_headed", "bosses/three_headed/awakened"});
    // Above y 4 its turning arrows would never leave the field.
    return ManagerTemplate<Stage4BossManager>(
        "Stage4BossManager", {"ThreeHeaded", {0, 3.6f, 0}, BuildThreeHeaded},
        {"AwakenedThreeHeaded", {}, BuildAwakenedThreeHeaded}, ThreeHeadedBackdropTemplate());
}

Template SnakeManagerTemplate()
{
    // The part's rig belongs here as well, since both forms carry the part's template.
    ReadRigsAhead({"bosses/snake/normal", "bosses/snake/awakened", "bosses/snake/part"});
    // From this height its slide ends just before the fight begins.
    return ManagerTemplate<Stage5BossManager>("Stage5BossManager", {"Snake", {0, 2.9f, 0}, BuildSnake},
                                              {"AwakenedSnake", {}, BuildAwakenedSnake},
                                              SnakeBackdropTemplate());
}

} // namespace lf
