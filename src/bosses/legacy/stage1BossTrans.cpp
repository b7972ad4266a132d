/*
 * Carries out one command at a time, held in moveState and polled by Update. The two placing moves
 * are one-shot: they hand every part to its own DirectionUtil and clear the command. The head
 * sweep is continuous and runs until another state is set. Parts are looked up once in Start, and
 * a null one is skipped from then on.
 */
#include "bosses/legacy/stage1BossTrans.h"

#include "bullets/BulletManager.h"
#include "core/tween/DirectionUtil.h"
#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Time.h"

namespace lf {
namespace {

// The order is shared by three things: the targets below, the fields filled in Start and the list
// in MoveParts. A change to one must be made in all of them.
constexpr std::array<const char*, 4> kPartNames{"bossArm", "bossArm2", "bossBody", "bossHead"};
// Local targets, in the order of the part names.
constexpr std::array kFirstMove{Vec2{-1.47f, 0.22f}, Vec2{-0.59f, 0.42f}, Vec2{-3.25f, 1.96f},
                                Vec2{-3.35f, 1.14f}};
constexpr std::array kAttackMove{Vec2{-5.01f, -0.41f}, Vec2{4.19f, -0.57f}, Vec2{-2.98f, 0.23f},
                                 Vec2{-3.08f, 2.85f}};

} // namespace

void stage1BossTrans::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
    std::array<Ref<DirectionUtil>*, 4> parts{&arm, &arm2, &body, &head};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        *parts[i] = FindChild<DirectionUtil>(kPartNames[i]);
        if (!*parts[i])
            Log::Warning("{} has no part \"{}\" to move", gameObject.name, kPartNames[i]);
    }
}

void stage1BossTrans::ShowPic()
{
    // Looks the parts up by name and not through the fields, so it also shows a part that has no
    // DirectionUtil.
    for (const char* name : kPartNames) {
        if (const Ref<GameObject> part = FindChild(name)) {
            for (Renderer* renderer : part->GetComponentsInChildren<Renderer>())
                renderer->SetEnabled(true);
        }
    }
    isStart = true;
}

void stage1BossTrans::Update()
{
    if (!isStart)
        return;
    switch (moveState) {
    case STATE_FIRST_MOVE:
        return MoveParts(kFirstMove);
    case STATE_ATTACK_MOVE:
        return MoveParts(kAttackMove);
    case STATE_HEAD_SWEEP:
        return SweepHead();
    default:
        return;
    }
}

void stage1BossTrans::MoveParts(const std::array<Vec2, 4>& targets)
{
    const std::array<Ref<DirectionUtil>, 4> parts{arm, arm2, body, head};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i])
            continue;
        // The targets are local, so the start must be the local position too. A move may thus
        // begin wherever the last one or the sweep left the part.
        const Vec3 from = parts[i]->transform.LocalPosition();
        parts[i]->SetMover(from.x, from.y, targets[i].x, targets[i].y, 0.1f, 0.001f, true);
    }
    // The moves are started in a second pass, once every mover has its new path.
    for (const Ref<DirectionUtil>& part : parts) {
        if (part)
            part->StartMove(true);
    }
    // Without this the next frame would set up the same move again from the new position, and the
    // parts would keep starting over.
    moveState = STATE_NONE;
}

void stage1BossTrans::SweepHead()
{
    if (!head)
        return;
    const float step = 1.5f * Time::Delta();
    head->transform.Translate({isXend ? step : -step, 0, 0});
    const float x = head->transform.LocalPosition().x;
    // The bounds set a direction instead of flipping it, so a head that is still past a bound on
    // the next frame keeps heading back. From one bound to the other is 8.77 units, just under 6
    // seconds at 1.5 a second.
    if (x <= -7.13f)
        isXend = true;
    else if (x >= 1.64f)
        isXend = false;
}

} // namespace lf
