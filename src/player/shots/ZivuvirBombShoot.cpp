/*
 * Burns one column by driving a single alpha up and then down, one step a frame. StartBomob starts
 * Burn, which runs FlareUp until `isVisible` is set and DieDown from then on; DieDown ends the
 * loop and hides the object. Awake must have found the flames before Start reads their colours.
 */
#include "player/shots/ZivuvirBombShoot.h"

#include "bullets/Target2D.h"
#include "core/camera/CameraShake.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>

namespace lf {
namespace {

// The alpha overshoots at both ends, which holds the blaze and lets the last flames rise away.
constexpr float kPeakAlpha = 1.2f;
constexpr float kEndAlpha = -0.5f;
constexpr float kReach = 20;

} // namespace

void ZivuvirBombShoot::Awake()
{
    camera = Find<CameraShake>("GameManager");
    for (int i = 0; Flame flame : Flames())
        flame.particles = FindChild<ParticleSystem>("Bomb" + std::to_string(i++));
}

// The pairs hold references, so a write through a copied Flame lands in the members.
std::array<ZivuvirBombShoot::Flame, 3> ZivuvirBombShoot::Flames()
{
    return {{{bomb0, orgBomb0Color}, {bomb1, orgBomb1Color}, {bomb2, orgBomb2Color}}};
}

void ZivuvirBombShoot::Start()
{
    missile.InitCollider(*FindChild("Col"));
    missile.colliderSize.y = kReach;
    // The scene's colours have to be read before TintFlames overwrites them.
    for (Flame flame : Flames())
        flame.orgColor = flame.particles->startColor;
    bombColor.a = 0;
    TintFlames();
    gameObject.SetActive(false);
}

void ZivuvirBombShoot::StartBomob()
{
    gameObject.SetActive(true);
    visibleStep = 0;
    isBombStart = true;
    isVisible = false;
    hitTargets.clear();
    camera->ShakeOn(CameraShake::kShakeHorizontal);
    StartRoutine(Burn());
}

Routine ZivuvirBombShoot::Burn()
{
    while (isBombStart) {
        glow->color.a = std::clamp(bombColor.a, 0.0f, 1.0f);
        co_await NextFrame();
        if (isVisible)
            DieDown();
        else
            FlareUp();
    }
    hitTargets.clear();
}

void ZivuvirBombShoot::FlareUp()
{
    isVisible = bombColor.a >= kPeakAlpha;
    bombColor.a += speed;
    for (Flame flame : Flames()) {
        // A flame stops brightening once it reaches its own alpha: with 0.5 it is given 0.48, then
        // 0.52, and is left there until DieDown.
        if (flame.particles->startColor.a < flame.orgColor.a)
            flame.particles->startColor = bombColor;
    }
}

void ZivuvirBombShoot::DieDown()
{
    Target2D* target =
        Target2D::CheckForCollision(Target2D::TargetType::Enemy, transform.Position(), missile);
    if (target && std::ranges::count(hitTargets, target) == 0) {
        hitTargets.push_back(target);
        target->Hit(missile.missileType);
    }
    // Burn's loop then ends without another wait, so the list is still cleared after the object is
    // hidden.
    if (bombColor.a <= kEndAlpha) {
        isBombStart = false;
        gameObject.SetActive(false);
    }
    bombColor.a -= speed;
    TintFlames();
}

void ZivuvirBombShoot::TintFlames()
{
    for (Flame flame : Flames())
        flame.particles->startColor = bombColor;
}

} // namespace lf
