/*
 * Plays the entry list one step at a time. FightStep picks an entry when none is running, then
 * counts either its herald or its frames; the end of the frame count clears m_isShoot, and the
 * next step picks again. Attack and path start together, after the herald if there is one, so the
 * entry's own frames are not counted while the leaves fly.
 */
#include "bosses/forms/SEBossBase.h"

#include "bosses/MagicCircle.h"
#include "bosses/forms/SEMoveBase.h"
#include "bullets/BulletManager.h"
#include "bullets/effects/LeafEffectManager.h"
#include "patterns/SEPatternBase.h"

namespace lf {

void SEBossBase::AddPattern(int attackPattern, int movePattern, int waitFrame, bool checkMoveEnd)
{
    m_patternList.push_back({attackPattern, movePattern, waitFrame, checkMoveEnd});
}

void SEBossBase::DeadBoss()
{
    if (m_isDead)
        return;
    StopAttackPattern();
    Find<BulletManager>("GameManager")->HideBullet(0);
    m_isDead = true;
}

void SEBossBase::FightStep()
{
    if (!m_isShoot)
        SetPattern();
    if (m_isPatternEffect)
        ProcessPatternEffect();
    else
        CheckNextPattern();
}

void SEBossBase::SetPattern()
{
    // The clear-screen test looks at the entry that runs, and in a stop frame none does.
    m_isCheckScreenBullet = false;
    // ClearPatterns does not touch the index, so a new list too short for it starts from its first
    // entry here. The list must hold an entry by now.
    if (m_nowPatternIndex >= m_patternList.size())
        m_nowPatternIndex = 0;
    if (m_attackPattern) {
        m_attackPattern->StopPattern();
        // Only with the reference cleared does the next step get past the stop frame and choose an
        // entry.
        m_attackPattern = nullptr;
        if (m_manner.hasStopFrame)
            return;
    }
    // A form that keeps its circle open closes it when an entry was cut short before its herald ended.
    if (m_manner.keepsCircleOpen && m_isPatternEffect) {
        m_magicCircle->StopMagicCircle();
        m_isPatternEffect = false;
    }

    // The old mover is only let go of: it flies its path to the end.
    m_nowPattern = m_patternList[m_nowPatternIndex++];
    // An id for which no mover was added gives an empty reference here, while an unknown attack id
    // throws in at().
    m_movePattern = m_movers[m_nowPattern.movePattern];
    const Attack& attack = m_attacks.at(m_nowPattern.attackPattern);
    m_attackPattern = attack.pattern;
    OnPatternChosen(m_nowPattern.attackPattern);
    BeginPattern(attack.traits);
}

void SEBossBase::BeginPattern(const AttackTraits& traits)
{
    m_isShoot = true;
    m_isCheckScreenBullet = traits.endsOnClearScreen;
    m_isPatternEffect = traits.isHeralded;
    if (m_isPatternEffect) {
        if (!leafEffManager)
            leafEffManager = Find<LeafEffectManager>("GameManager");
        leafEffManager->StartBulletPatternEffect(transform.Position() + kAxisY * m_manner.leafHeight);
        return;
    }
    if (m_magicCircle && !m_manner.keepsCircleOpen)
        m_magicCircle->StopMagicCircle();
    StartAttackPattern();
}

void SEBossBase::ProcessPatternEffect()
{
    // With leafFrames at 100 the count takes 101 steps, and the attack starts on the 102nd.
    if (m_patternEffectFrame <= m_manner.leafFrames) {
        ++m_patternEffectFrame;
        return;
    }
    m_magicCircle->StartMagicCircle(0, m_manner.circleWaitSize, m_manner.circleMaxSize);
    m_patternEffectFrame = 0;
    m_isPatternEffect = false;
    StartAttackPattern();
}

void SEBossBase::CheckNextPattern()
{
    // An entry with checkMoveEnd needs a mover, as the reference is used untested.
    if (m_nowPattern.checkMoveEnd && !m_movePattern->IsMoveEnd())
        return;
    if (m_waitFrame >= m_nowPattern.waitFrame) {
        m_isShoot = false;
        m_waitFrame = 0;
    }
    ++m_waitFrame;
}

bool SEBossBase::CheckClearScreen()
{
    constexpr std::size_t kCrowd = 30;
    // Tested first, since it spares the search: with a waitFrame of 301 the bullets are counted
    // from 151 on.
    if (m_waitFrame * 2 < m_nowPattern.waitFrame)
        return false;
    FindAllWithTag("EnemyBullet", m_screenBullets);
    return m_screenBullets.size() < kCrowd;
}

void SEBossBase::EndPatternOnClearScreen()
{
    if (!m_isCheckScreenBullet || !CheckClearScreen())
        return;
    // SetPattern stops the same attack again in the next step, so StopPattern must bear a second
    // call.
    m_attackPattern->StopPattern();
    m_isShoot = false;
    m_waitFrame = 0;
}

void SEBossBase::StartAttackPattern()
{
    if (m_attackPattern)
        m_attackPattern->StartPattern();
    if (m_movePattern)
        m_movePattern->StartMove();
}

void SEBossBase::StopAttackPattern()
{
    if (m_attackPattern)
        m_attackPattern->StopPattern();
    if (m_movePattern)
        m_movePattern->StopMove();
}

} // namespace lf
