/*
 * Covers the field with standing bullets in two halves, each driven by its own routine. When the
 * first half has placed its volleys it hands over to the second, and both use the same frame and
 * volley counts, which are reset in between. StrewVolley does the placing for both and needs the
 * hero that StartPattern looks up.
 */
#include "patterns/threeheads/SEPattern3HeadStopTarget.h"

#include "core/EnvValue.h"
#include "player/Hero.h"

#include <cmath>

namespace lf {
namespace {

constexpr PerDifficulty<int> kMaxBulletCount{.easy = 30, .normal = 40, .hard = 50, .extreme = 60};

} // namespace

void SEPattern3HeadStopTarget::StartPattern()
{
    isStart = true;
    m_nowFrame = m_bulletCount = 0;
    m_hero = Find<Hero>("Hero");
    StartRoutine(ProcessPattern());
}

void SEPattern3HeadStopTarget::StopPattern()
{
    // Each half watches a flag of its own, so both must fall. Clearing isStart alone would let a
    // second half run on.
    isStart = m_isSecondPattern = false;
}

Routine SEPattern3HeadStopTarget::ProcessPattern()
{
    const float addWidth = ByDifficulty<float>({.easy = 1.2f, .normal = 1, .hard = 0.5f, .extreme = 0.3f});
    const int maxBulletCount = ByDifficulty(kMaxBulletCount);
    int picType = kRed;
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        StrewVolley(picType, addWidth);
        // If this is the step after a stop, there must be no second half.
        if (isStart && m_bulletCount > maxBulletCount) {
            isStart = false;
            m_isSecondPattern = true;
            m_nowFrame = m_bulletCount = 0;
            StartRoutine(ProcessSecondPattern());
        }
        ++m_nowFrame;
    }
}

Routine SEPattern3HeadStopTarget::ProcessSecondPattern()
{
    const float addWidth = ByDifficulty<float>({.easy = 1, .normal = 1, .hard = 0.5f, .extreme = 0.3f});
    const int maxBulletCount = ByDifficulty(kMaxBulletCount);
    int picType = kRed;
    while (m_isSecondPattern) {
        co_await NextFrame();
        if (isPause)
            continue;
        // The frame count began again at the handover, so this holds the second half back for
        // about 180 frames.
        if (m_nowFrame > 180)
            StrewVolley(picType, addWidth);
        if (m_bulletCount > maxBulletCount)
            m_isSecondPattern = false;
        ++m_nowFrame;
    }
}

// The kind is passed by reference because it must outlast the volley: every tenth one changes it
// and the nine after that reuse it.
void SEPattern3HeadStopTarget::StrewVolley(int& picType, float clearance)
{
    if (m_bulletCount % 10 == 0)
        picType = NextPic(picType);
    for (int i = 0; i < 15; ++i) {
        const Vec2 point = PointClearOfHero(clearance);
        const int standDir = Random::Between(0, 359);
        const float turn = Random::Float(-0.01f, 0.01f);
        FireFrom(point, {{.pic = picType, .dir = standDir, .speed = 0, .frames = 60},
                         {.pic = picType, .aimed = true, .speed = 1, .addSpeed = 0.01f, .addDir = turn}});
    }
    ++m_bulletCount;
}

Vec2 SEPattern3HeadStopTarget::PointClearOfHero(float clearance) const
{
    const Vec3 hero = m_hero->transform.Position();
    Vec2 point;
    // Draws again while the point is too near the hero on either axis. With the hero at (0, -3)
    // and a clearance of 0.5, (0.2, 4) is refused and (2, 1) is taken. The clearance must stay
    // small against the field, or the loop could go on for very long.
    do {
        point.x = Random::Float(EnvValue::BULLET_END_POS_LEFT, EnvValue::BULLET_END_POS_RIGHT);
        point.y = Random::Float(EnvValue::BULLET_END_POS_DOWN, EnvValue::BULLET_END_POS_UP);
    } while (std::abs(point.x - hero.x) <= clearance || std::abs(point.y - hero.y) <= clearance);
    return point;
}

} // namespace lf
