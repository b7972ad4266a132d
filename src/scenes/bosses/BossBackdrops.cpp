/*
 * Builds the scenery behind the bosses in two ways. The gatekeeper's gate and the boss rush
 * theatre are put into the scene at once, while the other four backdrops are handed back as
 * templates of a name, a position and a builder that furnishes the root. The builders hang
 * pictures on that root, add the component that drives them, and share one helper for layers that
 * roll past. A driver that needs its parts by reference is given them while they are built.
 */
#include "scenes/bosses/BossBackdrops.h"

#include "bosses/backdrops/Stage1BossBack.h"
#include "bosses/backdrops/Stage4BossBack.h"
#include "bosses/backdrops/Stage5BossBack.h"
#include "bosses/backdrops/StageSpiderBossBack.h"
#include "bosses/rush/BossRushBackGround.h"
#include "bosses/rush/BossRushManager.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"
#include "scenes/Stagecraft.h"
#include "scenes/bosses/BossObjects.h"
#include "stage/backgrounds/BackRoad.h"

namespace lf {
namespace {

// The middle of what the main camera shows: y runs from -6 to 8, and (-6 + 8) / 2 = 1.
constexpr Vec3 kScreenCentre{0, 1, 0};

// These share one sorting layer, so the order alone decides what covers what: a veil at 1 hides
// scenery at 0, and the theatre's frame at 11 hides the curtains' edges at 10.
constexpr Sorting kScenery{SortingLayer::BossBackdrop, 0};
constexpr Sorting kVeil{SortingLayer::BossBackdrop, 1};
constexpr Sorting kBlackSun{SortingLayer::BossBackdrop, 5};
constexpr Sorting kCurtains{SortingLayer::BossBackdrop, 10};
constexpr Sorting kProscenium{SortingLayer::BossBackdrop, 11};

// A layer that rolls past over the whole screen.
BackRoad& AddRollingChild(GameObject& parent, std::string name, std::string_view picture, float speed,
                          Sorting sorting = kVeil)
{
    GameObject& layer = AddSpriteChild(parent, std::move(name), picture, {}, sorting).gameObject;
    // Set in world space, because the parent may stand off centre. The sea's parent is at y 2,
    // where a local zero would put the layer one unit too high.
    layer.transform.SetPosition(kScreenCentre);
    BackRoad& road = layer.AddComponent<BackRoad>();
    road.speed = speed;
    return road;
}

void BuildFalls(GameObject& root)
{
    AddSprite(root, "backgrounds/boss2/falls", kScenery);
    AddRollingChild(root, "Mist", "backgrounds/stage2/mist", 0.03f);
}

// The picture hangs 4.73 below a pivot at 4.4, so it is centred at y -0.33 of the root. The driver
// receives the pivot and not the picture.
void BuildLair(GameObject& root)
{
    StageSpiderBossBack& back = root.AddComponent<StageSpiderBossBack>();
    back.m_mainBackPos = root.AddChild("MainBack", {0, 4.4f, 0});
    AddSpriteChild(*back.m_mainBackPos, "Lair", "backgrounds/boss3/lair", {0, -4.73f, 0}, kScenery);
    back.m_subBack = AddRollingChild(root, "Threads", "backgrounds/boss3/threads", 0.15f);
    // The threads start switched off; the driver keeps the reference by which they can be reached.
    back.m_subBack->SetActive(false);
}

// The driver sits on the bell's pivot and not on the root, so moving its own object carries the
// bell along and leaves the smoke, a sibling, where it is.
void BuildBelfry(GameObject& root)
{
    GameObject& bell = root.AddChild("MainBack", {0, 2.4f, 0});
    bell.AddComponent<Stage4BossBack>();
    AddSpriteChild(bell, "GreatBell", "backgrounds/boss4/great_bell", {0, -2.69f, 0}, kScenery);
    AddRollingChild(root, "Smoke", "backgrounds/stage4/smoke", 0.03f);
}

void BuildBlackSun(GameObject& root)
{
    root.SetActive(false);
    root.transform.SetLocalScale(0.8f);
    AddSprite(root, "backgrounds/boss5/black_sun", kBlackSun);
    root.AddComponent<DirectionObject>();
    root.AddComponent<Stage5BossBack>();
}

// Only the first is up at the start.
DirectionObject& AddRushBackdrop(GameObject& theatre, int index, std::string_view picture, float y)
{
    // A later backdrop lies under the earlier ones, at orders 0, -1, -2 and -3, so fading one out
    // uncovers its successor.
    SpriteRenderer& sprite = AddSpriteChild(theatre, "BossBack" + std::to_string(index), picture, {0, y, 0},
                                            {SortingLayer::BossBackdrop, -index});
    // A later backdrop is both transparent and inactive, so bringing it up takes an activation as
    // well as an alpha above 0.
    sprite.color.a = index == 0 ? 1 : 0;
    sprite.gameObject.SetActive(index == 0);
    return sprite.gameObject.AddComponent<DirectionObject>();
}

// The direction is worked out from the two ends so that it cannot disagree with the goal: 9.5 to 7
// moves down, -7.5 to -5.2 moves up.
void AddGlidingChild(GameObject& theatre, std::string name, std::string_view picture, float fromY, float toY)
{
    GameObject& piece =
        AddSpriteChild(theatre, std::move(name), picture, {0, fromY, 0}, kProscenium).gameObject;
    BossRushBackGround& glide = piece.AddComponent<BossRushBackGround>();
    glide.m_goalPosY = toY;
    glide.m_isMoveUp = toY > fromY;
    glide.m_speed = 0.5f;
}

} // namespace

// The two parts are hidden by different alphas, each paired with its own tween component: the gate
// by its sprite colour, the floor by its material colour. Swapping either alpha would leave that
// part at odds with its component.
Stage1BossBack& AddStage1BossBack()
{
    GameObject& root = NewObject("Stage1BossBack", {0, -6, 0});
    SpriteRenderer& gate =
        AddSpriteChild(root, "bossBack", "backgrounds/boss1/gate", {0, 5.68f, 0}, kScenery);
    gate.color.a = 0;
    gate.gameObject.AddComponent<DirectionObject>();
    SpriteRenderer& floor =
        AddSpriteChild(root, "BackGround", "backgrounds/boss1/floor", {0, -0.6f, 0}, kVeil);
    floor.material.color.a = 0;
    floor.gameObject.AddComponent<DirectionUtil>();
    return root.AddComponent<Stage1BossBack>();
}

Template TigerBackdropTemplate()
{
    return {"TigerBossBack", kScreenCentre, BuildFalls};
}

Template SpiderBackdropTemplate()
{
    return {"SpiderBossBack", {}, BuildLair};
}

Template ThreeHeadedBackdropTemplate()
{
    return {"ThreeHeadedBossBack", {}, BuildBelfry};
}

Template SnakeBackdropTemplate()
{
    return {"SnakeBossBack", {2.22f, 3, 0}, BuildBlackSun};
}

void AddTheatre(BossRushManager& manager)
{
    GameObject& theatre = NewObject("Theatre");
    // The place in this array must match the index passed along, which sets the name, the draw
    // order and which backdrop starts visible. The sea hangs under the last entry, so it stays
    // inactive until that backdrop is activated.
    manager.m_bossBackArray = {
        AddRushBackdrop(theatre, 0, "backgrounds/boss1/gate", 2),
        AddRushBackdrop(theatre, 1, "backgrounds/boss2/falls", 1),
        AddRushBackdrop(theatre, 2, "backgrounds/boss3/lair", 2),
        AddRushBackdrop(theatre, 3, "backgrounds/boss4/great_bell", 2),
    };
    // The last backdrop fades to the snake's sea, and not to a bare stage.
    AddRollingChild(manager.m_bossBackArray.back()->gameObject, "Sea", "backgrounds/stage5/sea", 0.05f,
                    {SortingLayer::Backdrop});

    AddSpriteChild(theatre, "CurtainLeft", "backgrounds/rush/curtain_left", {-4.5f, 1, 0}, kCurtains);
    AddSpriteChild(theatre, "CurtainRight", "backgrounds/rush/curtain_right", {4.5f, 1, 0}, kCurtains);
    // Both pieces start centred outside the view of y -6 to 8 and glide inwards, by 2.5 and 2.3
    // units.
    AddGlidingChild(theatre, "Valance", "backgrounds/rush/valance", 9.5f, 7);
    AddGlidingChild(theatre, "Footlights", "backgrounds/rush/footlights", -7.5f, -5.2f);
}

} // namespace lf
