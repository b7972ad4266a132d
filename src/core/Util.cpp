/*
 * Fills the angle tables and works out directions between points. The heroes are looked up by
 * object name, the first in Awake and the co-op one in InitCoopMode, and GetHeroDir reads their
 * position at each call.
 */
#include "core/Util.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/DebugButton.h"

namespace lf {

Util::Tables::Tables()
{
    for (int dir = 0; dir < kFullTurn; ++dir) {
        const float angle = static_cast<float>(dir) * kPi / 180;
        cosArray[dir] = std::cos(angle);
        sinArray[dir] = std::sin(angle);
        radianArray[dir] = static_cast<float>(dir) * kDegToRad;
        circleCos[dir] = std::cos(radianArray[dir]);
        circleSin[dir] = std::sin(radianArray[dir]);
        for (int k = 0; k < kMaxSpeed; ++k) {
            // GetNextPos reads k = 9 for speed 10, a step of 0.05.
            const float length = static_cast<float>(k + 1) / 200;
            cosPosArray[dir][k] = length * cosArray[dir];
            sinPosArray[dir][k] = length * sinArray[dir];
            posArray[k][dir] = {cosPosArray[dir][k], sinPosArray[dir][k]};
        }
    }
}

float Util::GetMoveDir(float nowPositionX, float nowPositionY, float nextPostionX, float nextPostionY)
{
    const float dx = nextPostionX - nowPositionX;
    const float dy = nextPostionY - nowPositionY;
    if (dx == 0)
        return dy > 0 ? 90 : dy < 0 ? -90 : 270;

    // atan covers only the right half, from -90 to 90, so the left half is turned by 180: a move
    // of (-1, -1) gives 45 and then 225, while (1, -1) gives -45 and then 315.
    const float angle = std::atan(dy / dx) * 57.29578f;
    if (dx < 0)
        return angle + 180;
    return dy < 0 ? angle + 360 : angle;
}

float Util::GetHeroDir(float nowPositionX, float nowPositionY, bool isCoopHero) const
{
    const Vec3 hero = GetHeroPos(isCoopHero);
    return GetMoveDir(nowPositionX, nowPositionY, hero.x, hero.y);
}

void Util::InitCoopMode()
{
    m_coopPlayer = Find("CoopHero");
}

void Util::Awake()
{
    player = Find("Hero");
    // Only the restart button needs a frame step.
    SetEnabled(false);
}

void Util::Update()
{
    constexpr float kSide = 300;
    if (DebugButton({(Screen::kWidth - kSide) / 2, (Screen::kHeight - kSide) / 2, kSide, kSide}, "RESTART"))
        LoadScene("gameScene");
}

} // namespace lf
