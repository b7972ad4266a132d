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
    struct Barrel {
        float x, dir;
    };
    constexpr Barrel kBarrels[] = {{0, 90},    {0.3f, 85}, {-0.3f, 95}, {1, 80},
                                   {1.3f, 70}, {-1, 100},  {-1.3f, 110}};

    if (shootFrame++ % 3 != 0)
        return;
    for (const Barrel& barrel : kBarrels) {
        const Vec3 shootPos = transform.Position() + Vec3(barrel.x, 0.5f, 0);
        Instantiate<FakeBullet>(bullet, shootPos)->SetHeroBulletDir(isStraight ? 90 : barrel.dir, shootPos);
    }
}

void TutoHero::ShowLasers(bool isOn)
{
    for (const Ref<GameObject>& laser : m_heroLaser)
        laser->SetActive(isOn);
}

} // namespace lf
