#include "patterns/plain/SEAttackOneTarget.h"

namespace lf {

void SEAttackOneTarget::StartPattern()
{
    if (isStart)
        return;
    isStart = true;
    if (!isPause && bulletManager)
        FireVolley();
}

void SEAttackOneTarget::FireVolley()
{
    switch (m_difficult) {
    case DIFFICULTY_EASY:
        if (Random::Below(0, 100) >= 41)
            Fire({.pic = kSword, .aimed = true, .speed = 10});
        break;
    case DIFFICULTY_NORMAL:
        if (Random::Below(0, 100) >= 31)
            Fire({.pic = kSword, .aimed = true, .speed = 12});
        break;
    case DIFFICULTY_HARD:
        Fire({.pic = kSword, .aimed = true, .speed = 12});
        break;
    case DIFFICULTY_EXTREME:
        FireFan(3, 20, {.pic = kSword, .aimed = true, .dir = -20, .speed = 13});
        break;
    }
}

} // namespace lf
