#include "player/shots/ZivuvirBombShoot.h"

#include "bullets/Target2D.h"
#include "core/camera/CameraShake.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>

namespace lf {
namespace {

constexpr float kAlphaStep = 0.04f;
// The alpha overshoots at both ends, which holds the blaze and lets the last flames rise away.
constexpr float kPeakAlpha = 1.2f;
constexpr float kEndAlpha = -0.5f;
constexpr float kReach = 20;

} // namespace

void ZivuvirBombShoot::Awake()
{
    camera = Find<CameraShake>("GameManager");
    for (int i = 0; Flame & flame : m_flames)
        flame.particles = FindChild<ParticleSystem>("Bomb" + std::to_string(i++));
}

void ZivuvirBombShoot::Start()
{
    missile.InitCollider(*FindChild("Col"));
    missile.colliderSize.y = kReach;
    for (Flame& flame : m_flames)
        flame.fullAlpha = flame.particles->startColor.a;
    bombColor.a = 0;
    TintFlames();
    gameObject.SetActive(false);
}

void ZivuvirBombShoot::StartBomob()
{
    gameObject.SetActive(true);
    isVisible = false;
    hitTargets.clear();
    camera->ShakeOn(CameraShake::kShakeHorizontal);
    StartRoutine(Burn());
}

// It ends with the object's deactivation.
Routine ZivuvirBombShoot::Burn()
{
    while (true) {
        glow->color.a = std::clamp(bombColor.a, 0.0f, 1.0f);
        co_await NextFrame();
        if (isVisible)
            DieDown();
        else
            FlareUp();
    }
}

void ZivuvirBombShoot::FlareUp()
{
    isVisible = bombColor.a >= kPeakAlpha;
    bombColor.a += kAlphaStep;
    for (Flame& flame : m_flames) {
        if (flame.particles->startColor.a < flame.fullAlpha)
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
    if (bombColor.a <= kEndAlpha)
        gameObject.SetActive(false);
    bombColor.a -= kAlphaStep;
    TintFlames();
}

void ZivuvirBombShoot::TintFlames()
{
    for (Flame& flame : m_flames)
        flame.particles->startColor = bombColor;
}

} // namespace lf
