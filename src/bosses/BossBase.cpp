/*
 * Holds what boss managers share: the scene's services, the first step of a death and the test for
 * boss rush. `InitBossBase` has to run first, because the other two use what it stores.
 */
#include "bosses/BossBase.h"

#include "core/EnvValue.h"
#include "core/GameManager.h"
#include "core/audio/BGMPlayer.h"
#include "core/audio/BgmSoundPlayer.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "player/Hero.h"
#include "player/hud/SoulCountUI.h"
#include "scoring/ScoreUI.h"

namespace lf {

void BossBase::InitBossBase()
{
    scoreUI = Find<ScoreUI>("Score");
    m_gameManager = Find<GameManager>("GameManager");
    m_bgmPlayer = Find<BGMPlayer>("BGMPlayer");
    m_soulCountUI = Find<SoulCountUI>("SoulCount");
    // Read once; until then `IsBossRush` compares against 0.
    m_gameMode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE);
}

void BossBase::StartBossDeadStep()
{
    FindOfType<Hero>()->BossDeadInvincible();
    m_bgmPlayer->m_bossBgmPlyer->FadeOut();
}

bool BossBase::IsBossRush() const
{
    return m_gameMode == EnvValue::GAME_MODE_BOSSRUSH;
}

} // namespace lf
