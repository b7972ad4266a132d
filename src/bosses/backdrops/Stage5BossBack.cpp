/*
 * Moves and tints the sun in routines that share SinkTo; the entrance darkens it only after the
 * sinking is done, and the ending waits 251 frames more before the fade.
 */
#include "bosses/backdrops/Stage5BossBack.h"

#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"

namespace lf {

void Stage5BossBack::SetAwakeBack()
{
    transform.SetPosition({2, 1, 0});
    transform.SetLocalScale({0.72f, 0.72f, 0});
}

Routine Stage5BossBack::MoveBackCoroutine()
{
    co_await SinkTo(1, 0.3f);
    StartRoutine(BackColorCoroutine());
}

Routine Stage5BossBack::BackColorCoroutine()
{
    // The value is drawn before it is tested and lowered, so 255 down to 190 takes 66 frames.
    constexpr int kDarkest = 190;

    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    do {
        co_await NextFrame();
        const float grey = float(m_colorValue) / 255;
        sprite->color = {grey, grey, grey, 1};
    } while (m_colorValue-- > kDarkest);
}

Routine Stage5BossBack::EndMoveCoroutine()
{
    co_await SinkTo(-0.8f, 0.5f);
    co_await Frames(251);
    GetComponent<DirectionObject>()->StartAlpha(false, 0.01f, false, 1, 0);
}

Routine Stage5BossBack::SinkTo(float height, float speed)
{
    do {
        co_await NextFrame();
        transform.Translate(-kAxisY * (speed * Time::Delta()));
    } while (transform.Position().y > height);
    // The last step may overshoot, so the exact height is set.
    transform.SetY(height);
}

} // namespace lf
