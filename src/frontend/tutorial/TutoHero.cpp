/*
 * Looks at the attack state in each update, so one call of `SetAttackType` keeps volleys going
 * until the next call.
 */
#include "frontend/tutorial/TutoHero.h"

#include "frontend/tutorial/FakeBullet.h"
#include "player/hud/CiclularProgress.h"

namespace lf {

void TutoHero::SetAttackType(int type)
{
    m_bulletState = type;
    if (type == None)
        ShowLasers(false);
}

void TutoHero::SetGauge(float per)
{
    grazeProgress->SetProgress(per);
}

void TutoHero::Update()
{
    if (m_bulletState == Spread || m_bulletState == Straight)
        ProcessShoot(m_bulletState == Straight ? 1 : 0);
    if (m_bulletState == Super || m_bulletState == SuperWithLasers)
        ProcessSuperShoot();
    if (m_bulletState == SuperWithLasers)
        ShowLasers(true);
}

void TutoHero::FireOnTheBeat(const Template& bullet, bool isStraight)
{
    // Both kinds of shot share this counter and nothing resets it: volleys leave on calls 0, 3, 6,
    // and a change of attack keeps the beat.
    if (shootFrame++ % 3 == 0)
        FakeBullet::FireFan(bullet, transform.Position(), isStraight);
}

void TutoHero::ShowLasers(bool isOn)
{
    for (const Ref<GameObject>& laser : m_heroLaser)
        laser->SetActive(isOn);
}

} // namespace lf
