/*
 * Compares y with the goal before each step, in the direction of travel, and scales the step by
 * frame time; once isStart drops, nothing here raises it again.
 */
#include "bosses/rush/BossRushBackGround.h"

namespace lf {

void BossRushBackGround::Update()
{
    if (!isStart)
        return;
    const Vec3 position = transform.Position();
    if (m_isMoveUp ? position.y >= m_goalPosY : position.y <= m_goalPosY) {
        isStart = false;
        transform.SetPosition({position.x, m_goalPosY, 0});
    }
    transform.Translate((m_isMoveUp ? kAxisY : -kAxisY) * (m_speed * Time::Delta()));
}

} // namespace lf
