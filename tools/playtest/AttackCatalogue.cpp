/*
 * Lists attack patterns in one constant table and finds them by name. Each entry pairs a name with
 * two plain functions made from the same class: one adds the component to an object, the other
 * starts it. Callers can therefore run an attack knowing only Component and GameObject, without
 * including its header. The two go in that order, because starting needs the component that adding
 * returned. Two templates build the entries, as the classes are started through differently named
 * methods.
 */
#include "playtest/AttackCatalogue.h"

#include "patterns/midbosses/SEAttack2SMidBoss.h"
#include "patterns/midbosses/SEAttack3SMidBoss.h"
#include "patterns/midbosses/SEAttack4SMidBoss.h"
#include "patterns/midbosses/SEAttack5SMidBoss.h"
#include "patterns/plain/SEAttack2WayTarget.h"
#include "patterns/plain/SEAttackCircle4Way.h"
#include "patterns/plain/SEAttackMonTree.h"
#include "patterns/plain/SEAttackOneTarget.h"
#include "patterns/plain/SEAttackPatternSoulGoblin.h"
#include "patterns/plain/SEAttackSchema.h"
#include "patterns/plain/SEAttackTargetLine.h"
#include "patterns/snake/SEPantterSnakeSubPattern.h"
#include "patterns/snake/SEPatternSnakeAttack.h"
#include "patterns/snake/SEPatternSnakeCircle.h"
#include "patterns/snake/SEPatternSnakeCircleAwake.h"
#include "patterns/snake/SEPatternSnakeCross.h"
#include "patterns/snake/SEPatternSnakeDownUp.h"
#include "patterns/snake/SEPatternSnakeLeftRight.h"
#include "patterns/snake/SEPatternSnakeSubCircle.h"
#include "patterns/spider/SEPatternMAN.h"
#include "patterns/spider/SEPatternMaze.h"
#include "patterns/spider/SEPatternRandColor.h"
#include "patterns/spider/SEPatternSpiderFlower.h"
#include "patterns/spider/SEPatternSpiderLeg.h"
#include "patterns/spider/SEPatternSpiderUpDown.h"
#include "patterns/spider/SEPatternSpiderWeb.h"
#include "patterns/spider/SEPatternSuperMan.h"
#include "patterns/stage1/Pattern2WayTarget.h"
#include "patterns/stage1/PatternCircle4Way.h"
#include "patterns/stage1/PatternCircleTrans.h"
#include "patterns/stage1/PatternMonTree.h"
#include "patterns/stage1/PatternSchema.h"
#include "patterns/stage1/PatternSoulGoblin.h"
#include "patterns/stage1/PatternTargetLine.h"
#include "patterns/stages/SEAttack2S3Way.h"
#include "patterns/stages/SEAttack3S4Way.h"
#include "patterns/stages/SEAttack3SOneTarget.h"
#include "patterns/stages/SEAttack4SMidCircle.h"
#include "patterns/stages/SEAttack4SMidCricle2.h"
#include "patterns/stages/SEAttack4SMidFlower.h"
#include "patterns/stages/SEAttack4SMidTarget.h"
#include "patterns/stages/SEAttack5S3Way.h"
#include "patterns/stages/SEAttack5SCircle.h"
#include "patterns/stages/SEattack5S4Way.h"
#include "patterns/stages/SeAttack4SShootDown.h"
#include "patterns/threeheads/SEPattern3HeadCircle.h"
#include "patterns/threeheads/SEPattern3HeadFlower.h"
#include "patterns/threeheads/SEPattern3HeadFlower2.h"
#include "patterns/threeheads/SEPattern3HeadLeftRight.h"
#include "patterns/threeheads/SEPattern3HeadRandBullet.h"
#include "patterns/threeheads/SEPattern3HeadStopBullet.h"
#include "patterns/threeheads/SEPattern3HeadStopTarget.h"
#include "patterns/tiger/SEPatternTeeth.h"
#include "patterns/tiger/SEPatternTigerAwakeCircle.h"
#include "patterns/tiger/SEPatternTigerCircle.h"
#include "patterns/tiger/SEPatternTigerCircle2.h"
#include "patterns/tiger/SEPatternTigerLine.h"
#include "patterns/tiger/SEPatternTigerLine2.h"

#include <algorithm>

namespace lf::playtest {
namespace {

// Gives each pattern class a function of its own with the one signature that Attack::add can point
// to. The class shows only in the template argument; the caller gets the new component back as a
// plain Component, to be handed to the same entry's `start`.
template <class Pattern>
Component& Add(GameObject& object)
{
    return object.AddComponent<Pattern>();
}

// The cast in `start` is unchecked, so it must be given the component made by the `add` of the
// same entry; another class's component would be undefined behaviour. The lambda captures nothing,
// which is what lets it become a plain function pointer. The values are matched to Attack's fields
// by position, so reordering those means reordering them here and in OfFirstStage.
template <class Pattern>
constexpr Attack Of(std::string_view name)
{
    return {name, false, &Add<Pattern>,
            [](Component& pattern) { static_cast<Pattern&>(pattern).StartPattern(); }};
}

// Differs from Of in the flag and in calling StartShoot. A class without the method that its
// template calls fails to compile, so most mix-ups between the two show at once; a class that had
// both would compile either way and get the wrong flag.
template <class Pattern>
constexpr Attack OfFirstStage(std::string_view name)
{
    return {name, true, &Add<Pattern>,
            [](Component& pattern) { static_cast<Pattern&>(pattern).StartShoot(); }};
}

// Written out, since nothing in the game looks an attack up by its name.
constexpr Attack kAttacks[] = {
    Of<SEAttack2SMidBoss>("SEAttack2SMidBoss"),
    Of<SEAttack3SMidBoss>("SEAttack3SMidBoss"),
    Of<SEAttack4SMidBoss>("SEAttack4SMidBoss"),
    Of<SEAttack5SMidBoss>("SEAttack5SMidBoss"),
    Of<SEAttack2WayTarget>("SEAttack2WayTarget"),
    Of<SEAttackCircle4Way>("SEAttackCircle4Way"),
    Of<SEAttackMonTree>("SEAttackMonTree"),
    Of<SEAttackOneTarget>("SEAttackOneTarget"),
    Of<SEAttackPatternSoulGoblin>("SEAttackPatternSoulGoblin"),
    Of<SEAttackSchema>("SEAttackSchema"),
    Of<SEAttackTargetLine>("SEAttackTargetLine"),
    Of<SEPantterSnakeSubPattern>("SEPantterSnakeSubPattern"),
    Of<SEPatternSnakeAttack>("SEPatternSnakeAttack"),
    Of<SEPatternSnakeCircle>("SEPatternSnakeCircle"),
    Of<SEPatternSnakeCircleAwake>("SEPatternSnakeCircleAwake"),
    Of<SEPatternSnakeCross>("SEPatternSnakeCross"),
    Of<SEPatternSnakeDownUp>("SEPatternSnakeDownUp"),
    Of<SEPatternSnakeLeftRight>("SEPatternSnakeLeftRight"),
    Of<SEPatternSnakeSubCircle>("SEPatternSnakeSubCircle"),
    Of<SEPatternMAN>("SEPatternMAN"),
    Of<SEPatternMaze>("SEPatternMaze"),
    Of<SEPatternRandColor>("SEPatternRandColor"),
    Of<SEPatternSpiderFlower>("SEPatternSpiderFlower"),
    Of<SEPatternSpiderLeg>("SEPatternSpiderLeg"),
    Of<SEPatternSpiderUpDown>("SEPatternSpiderUpDown"),
    Of<SEPatternSpiderWeb>("SEPatternSpiderWeb"),
    Of<SEPatternSuperMan>("SEPatternSuperMan"),
    Of<SEAttack2S3Way>("SEAttack2S3Way"),
    Of<SEAttack3S4Way>("SEAttack3S4Way"),
    Of<SEAttack3SOneTarget>("SEAttack3SOneTarget"),
    Of<SEAttack4SMidCircle>("SEAttack4SMidCircle"),
    Of<SEAttack4SMidCricle2>("SEAttack4SMidCricle2"),
    Of<SEAttack4SMidFlower>("SEAttack4SMidFlower"),
    Of<SEAttack4SMidTarget>("SEAttack4SMidTarget"),
    Of<SEAttack5S3Way>("SEAttack5S3Way"),
    Of<SEAttack5SCircle>("SEAttack5SCircle"),
    Of<SEattack5S4Way>("SEattack5S4Way"),
    Of<SeAttack4SShootDown>("SeAttack4SShootDown"),
    Of<SEPattern3HeadCircle>("SEPattern3HeadCircle"),
    Of<SEPattern3HeadFlower>("SEPattern3HeadFlower"),
    Of<SEPattern3HeadFlower2>("SEPattern3HeadFlower2"),
    Of<SEPattern3HeadLeftRight>("SEPattern3HeadLeftRight"),
    Of<SEPattern3HeadRandBullet>("SEPattern3HeadRandBullet"),
    Of<SEPattern3HeadStopBullet>("SEPattern3HeadStopBullet"),
    Of<SEPattern3HeadStopTarget>("SEPattern3HeadStopTarget"),
    Of<SEPatternTeeth>("SEPatternTeeth"),
    Of<SEPatternTigerAwakeCircle>("SEPatternTigerAwakeCircle"),
    Of<SEPatternTigerCircle>("SEPatternTigerCircle"),
    Of<SEPatternTigerCircle2>("SEPatternTigerCircle2"),
    Of<SEPatternTigerLine>("SEPatternTigerLine"),
    Of<SEPatternTigerLine2>("SEPatternTigerLine2"),
    OfFirstStage<Pattern2WayTarget>("Pattern2WayTarget"),
    OfFirstStage<PatternCircle4Way>("PatternCircle4Way"),
    OfFirstStage<PatternCircleTrans>("PatternCircleTrans"),
    OfFirstStage<PatternMonTree>("PatternMonTree"),
    OfFirstStage<PatternSchema>("PatternSchema"),
    OfFirstStage<PatternSoulGoblin>("PatternSoulGoblin"),
    OfFirstStage<PatternTargetLine>("PatternTargetLine"),
};

} // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it, or
// pointers to its entries, without owning anything.
std::span<const Attack> Attacks()
{
    return kAttacks;
}

// Compares whole names, case included, from the start of the table. The spelling must be the one
// in the table, oddities and all: "SEAttack4SMidCricle2" and "SEattack5S4Way" are found,
// "SEAttack4SMidCircle2" and "SEAttack5S4Way" are not. A name listed twice would give the first
// entry.
const Attack* FindAttack(std::string_view name)
{
    const auto found = std::ranges::find(kAttacks, name, &Attack::name);
    return found == std::end(kAttacks) ? nullptr : &*found;
}

} // namespace lf::playtest
