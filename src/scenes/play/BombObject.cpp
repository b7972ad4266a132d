/*
 * Builds a bomb as a row of tall columns of fire, each with its own collider, three particle
 * streams, a glow and a ZivuvirBombShoot. The parent object holds the ZivuvirBomb and the columns
 * are its children, numbered from the side where the sweep starts.
 */
#include "scenes/play/BombObject.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/shots/ZivuvirBomb.h"
#include "player/shots/ZivuvirBombShoot.h"
#include "scenes/Stagecraft.h"

namespace lf {
namespace {

constexpr float kOutermostColumn = 4.4f;
// Slightly less than the collider's width of 1.8, so neighbouring columns overlap by 0.04 and
// leave no gap.
constexpr float kColumnSpacing = 1.76f;

// Something that the fire carries up, born all along the column.
ParticleSystem& AddUpdraught(GameObject& column, int number, std::string_view picture, float rate,
                             float speed)
{
    auto& stream =
        column.AddChild("Bomb" + std::to_string(number), {0, -3, 0}).AddComponent<ParticleSystem>();
    stream.material.picture = FindPicture(picture);
    // Stream 0 gets order 1, stream 2 order 3: flames lie lowest, then lanterns, then charms.
    stream.SortAs(SortingLayer::Effects, number + 1);
    stream.style = {.rate = rate,
                    .lifetime = 0.55f,
                    .area = {0.55f, 6},
                    .velocity = {0, speed},
                    .velocitySpread = {0.4f, 2},
                    .sizeSpread = 0.25f,
                    .fadeIn = 0.2f};
    return stream;
}

void FurnishColumn(GameObject& column)
{
    column.AddChild("Col").AddComponent<BoxCollider2D>(Vec2(1.8f, 15));

    AddUpdraught(column, 0, "shots/bomb_flame", 36, 12).material.blend = Blend::Add;
    AddUpdraught(column, 1, "shots/bomb_lantern", 9, 8).style.angleSpread = 12;
    ParticleSystem& charms = AddUpdraught(column, 2, "shots/bomb_charm", 16, 10);
    charms.style.angleSpread = 180;
    charms.style.spinSpread = 360;

    SpriteRenderer& glow = AddSprite(column, "shots/bomb_column", {SortingLayer::Effects});
    glow.material.blend = Blend::Add;
    glow.material.color.a = 0.7f;
    // The glow is handed over so that the component can reach the picture it belongs to.
    column.AddComponent<ZivuvirBombShoot>().glow = glow;
}

} // namespace

void AddBomb(std::string name, BombSweep sweep)
{
    GameObject& bomb = NewObject(std::move(name));
    bomb.AddComponent<ZivuvirBomb>();
    for (int i = 0; i < ZivuvirBomb::kColumnCount; ++i) {
        // Column 0 stands at -4.4 and column 1 at -2.64. From the right the sign flips, giving 4.4
        // and 2.64, so the numbering still runs inward from the starting side.
        const float x = kColumnSpacing * static_cast<float>(i) - kOutermostColumn;
        FurnishColumn(
            bomb.AddChild("BombShoot" + std::to_string(i), {sweep == BombSweep::FromLeft ? x : -x, 1, 0}));
    }
}

} // namespace lf
