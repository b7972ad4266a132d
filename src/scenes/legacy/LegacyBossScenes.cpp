/*
 * Builds four trial scenes, each an older boss on the game's first-stage field with the field's
 * own drivers switched off. They all begin with the same helper, which builds the regular game
 * scene and adds a LegacyBossStage to it. The gatekeeper and the first spider are then handed to
 * that stage component; the awakened spider and the tiger are left to their own components.
 */
#include "scenes/legacy/LegacyBossScenes.h"

#include "bosses/legacy/LegacyBossStage.h"
#include "bosses/legacy/Stage2BossNormal.h"
#include "bosses/legacy/Stage3BossNormal.h"
#include "bosses/legacy/stage1BossArm.h"
#include "bosses/legacy/stage1BossTrans.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionUtil.h"
#include "engine/animation/SkeletonAnimation.h"
#include "scenes/Stagecraft.h"
#include "scenes/common/FindBuilt.h"
#include "scenes/play/ExplosionTemplates.h"
#include "scenes/play/PlayScene.h"
#include "stage/enemies/EnemyMoverNew.h"

namespace lf {
namespace {

// Parts lie over the body, as both share the enemy layer and the higher order is drawn on top.
constexpr int kBodyOrder = 10;
constexpr int kPartOrder = 11;

// The game's own field of the first stage, whose ring is the only one that holds the older bullets,
// with its waves left out. What comes in instead is up to the caller.
LegacyBossStage& AddEmptyFirstStage()
{
    // The stage number is stored before the scene is built, and this overwrites whatever stage was
    // stored there.
    CustomPlayerPrefs::SetInt(PrefKey::STAGENUM, 0);
    BuildGameScene();
    // `FindBuilt` is needed because the scene is still being built. It gives null for an unknown
    // name and the result is used at once, so the game scene must contain both objects.
    for (const char* driver : {"EnemyManager", "StageManager"})
        FindBuilt(driver)->SetActive(false);
    return NewObject("LegacyBossStage").AddComponent<LegacyBossStage>();
}

// The skeleton sits on a child of its own, so the scale shrinks the picture without touching the
// parent or its other children.
SkeletonAnimation& AddPuppet(GameObject& parent, std::string name, const char* rig, float scale, int order)
{
    GameObject& object = parent.AddChild(std::move(name));
    object.transform.SetLocalScale(scale);
    auto& puppet = object.AddComponent<SkeletonAnimation>(rig, "wait");
    puppet.SortAs(SortingLayer::Enemies, order);
    return puppet;
}

// A part that the gatekeeper moves, unseen until it is shown.
GameObject& AddPart(GameObject& root, std::string name, Vec2 place)
{
    GameObject& part = root.AddChild(std::move(name), {place, 0});
    part.AddComponent<DirectionUtil>();
    return part;
}

// The part carries the DirectionUtil, and the skeleton and stage1BossArm share the child below it.
void AddHand(GameObject& root, std::string name, Vec2 place, bool isReverse)
{
    GameObject& part = AddPart(root, std::move(name), place);
    SkeletonAnimation& hand = AddPuppet(part, "hand", "bosses/legacy/hand", 1, kPartOrder);
    hand.SetEnabled(false);
    auto& arm = hand.gameObject.AddComponent<stage1BossArm>();
    arm.isReverse = isReverse;
    arm.speed = isReverse ? 0 : 1.2f; // so that the two hands are never side by side
}

} // namespace

void BuildLegacyGatekeeperScene()
{
    LegacyBossStage& stage = AddEmptyFirstStage();

    // The parts' first move takes them to the places of the table, relative to this.
    GameObject& root = NewObject("Boss1Trans", {2.4f, 1.6f, 0});
    // Places are relative to the root: {-2.4, 4} below {2.4, 1.6} puts the body at {0, 5.6}, on
    // the middle of the field. The other parts cancel the root's x in the same way.
    GameObject& body = AddPart(root, "bossBody", {-2.4f, 4});
    AddPuppet(body, "giant", "bosses/gatekeeper/giant", 0.55f, kBodyOrder).SetEnabled(false);
    GameObject& head = AddPart(root, "bossHead", {-2.4f, 5});
    AddPuppet(head, "face", "bosses/gatekeeper/head", 0.8f, kPartOrder).SetEnabled(false);
    SpriteRenderer& wisp =
        AddSpriteChild(head, "wisp", "bosses/legacy/hand/lantern", {}, {SortingLayer::Enemies, kPartOrder});
    wisp.transform.SetLocalScale(0.8f);
    // Switching off the renderer hides the wisp but leaves its object active, so the component
    // added next is not switched off with it.
    wisp.SetEnabled(false);
    wisp.gameObject.AddComponent<stage1BossHead>();
    AddHand(root, "bossArm", {-2.4f, 3}, true);
    AddHand(root, "bossArm2", {-2.4f, 3}, false);
    // Added last, when the body, head and both arms are already below the root.
    stage.trans = root.AddComponent<stage1BossTrans>();
}

void BuildLegacySpiderScene()
{
    LegacyBossStage& stage = AddEmptyFirstStage();
    // Starts at height 9, well above the awakened form's 4.17, because this one is brought in.
    GameObject& spider = NewObject("Stage2Boss", {0, 9, 0});
    AddPuppet(spider, "Body", "bosses/spider/spider", 0.8f, kBodyOrder);
    spider.AddComponent<EnemyMoverNew>();
    spider.AddComponent<DirectionUtil>();
    auto& boss = spider.AddComponent<Stage2BossNormal>();
    boss.explosion = BossNormalExplosionTemplate();
    // The stage component reaches the spider through this reference.
    stage.spider = boss;
}

void BuildLegacySpiderAwakeScene()
{
    AddEmptyFirstStage();
    GameObject& spider = NewObject("Stage2BossAwake", {-0.48f, 4.17f, 0});
    AddPuppet(spider, "Body", "bosses/spider/awakened", 0.7f, kBodyOrder);
    spider.AddComponent<DirectionUtil>();
    spider.AddComponent<Stage2BossAwake>().explosion = BossNormalExplosionTemplate();
}

void BuildLegacyTigerScene()
{
    AddEmptyFirstStage();
    GameObject& tiger = NewObject("Stage3Boss", {0, 3.5f, 0});
    // The right side of an assignment is evaluated first, so the puppet exists before
    // Stage3BossNormal is added.
    tiger.AddComponent<Stage3BossNormal>().bossAni =
        AddPuppet(tiger, "Body", "bosses/tiger/tiger", 0.8f, kBodyOrder);
}

} // namespace lf
