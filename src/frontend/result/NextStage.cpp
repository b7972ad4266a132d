/*
 * Works out the stock of lives and bombs for the next stage, and advances the stage number before
 * loading it.
 */
#include "frontend/result/NextStage.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "player/hud/InGameUI.h"

#include <algorithm>

namespace lf {

int OneMore(int count)
{
    // Capped before the addition, so a full count stays at the most.
    return std::min(count, InGameUI::LIFE_MAX_COUNT - 1) + 1;
}

int Replenished(int count)
{
    return std::max(OneMore(count), EnvValue::BASE_LIFE_COUNT);
}

void LoadNextStage()
{
    CustomPlayerPrefs::SetInt(PrefKey::STAGENUM, CustomPlayerPrefs::GetInt(PrefKey::STAGENUM) + 1);
    CustomPlayerPrefs::SetInt(PrefKey::BOSSFIGHT, 0);
    LoadScene("gameScene");
}

} // namespace lf
