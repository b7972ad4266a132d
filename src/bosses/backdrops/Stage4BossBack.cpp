/*
 * Lifts the bell by 0.2 units a second, in unpaused frames, until its height reaches 4.69.
 */
#include "bosses/backdrops/Stage4BossBack.h"

namespace lf {

void Stage4BossBack::Update()
{
    constexpr float kRestsAt = 4.69f;
    constexpr float kRiseSpeed = 0.2f;

    if (!isPause && transform.Position().y < kRestsAt)
        transform.Translate(kAxisY * (kRiseSpeed * Time::Delta()));
}

} // namespace lf
