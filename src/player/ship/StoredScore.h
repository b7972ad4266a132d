#pragma once

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"

namespace lf {

// Forgets the score and the souls that the run has carried so far.
inline void ClearStoredScore()
{
    CustomPlayerPrefs::SetScore(PrefKey::SCORE, 0);
    CustomPlayerPrefs::SetScore(PrefKey::SCOREITEMCOUNTALL, 0);
    CustomPlayerPrefs::SetInt(PrefKey::SCOREITEMCOUNT, 0);
}

} // namespace lf
