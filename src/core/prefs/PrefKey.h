#pragma once

// The keys of the stored settings. They carry a run from scene to scene, and the options from day to day.
namespace lf::PrefKey {

inline constexpr const char* GAMEMODE = "GAMEMODE";   // EnvValue::GAME_MODE_*
inline constexpr const char* STAGENUM = "STAGENUM";   // 0 to 4
inline constexpr const char* DIFFICULT = "DIFFICULT"; // DIFFICULTY_*
inline constexpr const char* HEROINDEX = "HEROINDEX"; // EnvValue::HERO_INDEX_*; player 2 plays the other
inline constexpr const char* GAMEOVER = "GAMEOVER";   // 1 once the last boss is beaten
inline constexpr const char* BOSSFIGHT = "BOSSFIGHT"; // 1 skips the waves

inline constexpr const char* LIFECOUNT = "LIFECOUNT";         // at most 6
inline constexpr const char* BOMBCOUNT = "BOMBCOUNT";         // at most 6
inline constexpr const char* COOPLIFECOUNT = "COOPLIFECOUNT"; // of player 2
inline constexpr const char* COOPBOMBCOUNT = "COOPBOMBCOUNT"; // of player 2
inline constexpr const char* CONTINUESUSED = "CONTINUESUSED"; // 1 once a continue was taken in this scene
inline constexpr const char* BOSSWARNINGACTIVE = "BOSSWARNINGACTIVE"; // 1 while the warning forbids pausing

inline constexpr const char* SCORE = "SCORE";                         // decimal text
inline constexpr const char* HIGHSCORE = "HIGHSCORE";                 // decimal text
inline constexpr const char* COOPHIGHSCORE = "COOPHIGHSCORE";         // decimal text
inline constexpr const char* SCOREITEMCOUNT = "SCOREITEMCOUNT";       // the stage's best soul count
inline constexpr const char* SCOREITEMCOUNTALL = "SCOREITEMCOUNTALL"; // their sum over the run, decimal text

inline constexpr const char* SOULGAUGEMODE = "SOULGAUGEMODE"; // EnvValue::SOUL_COL_MODE_*
inline constexpr const char* SECOND_SOULCOL_GAUGE_MODE =
    "SECOND_SOULCOL_GAUGE_MODE";                            // EnvValue::SECOND_SOUL_COL_MODE_*
inline constexpr const char* LIFETYPEMODE = "LIFETYPEMODE"; // EnvValue::LIFE_TYPE_*

inline constexpr const char* OPTION_BGM = "OPTION_BGM";         // 0 on, 1 off
inline constexpr const char* OPTION_SFX = "OPTION_SFX";         // 0 on, 1 off
inline constexpr const char* LANGUAGE_STATE = "LANGUAGE_STATE"; // EnvValue::LANGUAGE_*
inline constexpr const char* ACH_RAISINGHELL =
    "ACH_RAISINGHELL"; // 1 reports an achievement when the score board opens

} // namespace lf::PrefKey
