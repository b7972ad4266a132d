#pragma once

// The game's named numbers, and the few flags that outlive a scene.
namespace lf::EnvValue {

// Heroes
inline constexpr int HERO_INDEX_ZIVUVIR = 0;
inline constexpr int HERO_INDEX_GIRL = 1;

// Enemy bullet pictures
inline constexpr int BULLET_PIC_TYPE_RED = 0;
inline constexpr int BULLET_PIC_TYPE_GREEN = 1;
inline constexpr int BULLET_PIC_TYPE_BLUE = 2;
inline constexpr int BULLET_PIC_TYPE_PURPLE = 3;
inline constexpr int BULLET_PIC_TYPE_SWORD = 4;
inline constexpr int BULLET_PIC_TYPE_ARROW = 5;

// Where pattern bullets end
inline constexpr float BULLET_END_POS_RIGHT = 5.04f;
inline constexpr float BULLET_END_POS_LEFT = -5.6f;
inline constexpr float BULLET_END_POS_UP = 7.21f;
inline constexpr float BULLET_END_POS_DOWN = -5;

// How near a bullet must be to be tested, and to count as a graze
inline constexpr float ENABLE_COLLISION_DISTANCE = 1;
inline constexpr float ADD_GRAZE_DISTANCE = 1.2f;
inline constexpr float ADD_GRAZE_DISTANCE_EASY = 1.5f;

// The title's sub-screens
inline constexpr int TITLE_LOGO = 0;
inline constexpr int TITLE_MAIN_MENU = 1;
inline constexpr int TITLE_CHAR_SELECT = 2;
inline constexpr int TITLE_MAIN_MENU_BACK = 3;
inline constexpr int TITLE_CUSTOMIZE = 4;
inline constexpr int TITLE_OPTION = 5;
inline constexpr int TITLE_SCORE_BOARD = 6;

// Enemy kinds
inline constexpr int ENEMY_TYPE_DOLL = 0;
inline constexpr int ENEMY_TYPE_TREE = 1;
inline constexpr int ENEMY_TYPE_GOBLIN = 2;
inline constexpr int ENEMY_TYPE_SCHEMA = 3;
inline constexpr int ENEMY_TYPE_HANNYA = 4;
inline constexpr int ENEMY_TYPE_GHOST = 5;
inline constexpr int ENEMY_TYPE_LIGHT = 6;

// The soul gauge: its size, what starts the second collect and what fills it
inline constexpr int SOUL_COL_GAUGE_MAX_GRAZE = 100;
inline constexpr int SOUL_COL_GAUGE_MAX_ATTACK = 250;
inline constexpr int SECOND_SOUL_COL_MODE_BOMB = 0;
inline constexpr int SECOND_SOUL_COL_MODE_ATTACK = 1;
inline constexpr int SOUL_COL_MODE_GRAZE = 0;
inline constexpr int SOUL_COL_MODE_ATTACK = 1;

// How damage is counted
inline constexpr int LIFE_TYPE_HP = 0;
inline constexpr int LIFE_TYPE_COUNT = 1;

// Main-menu items
inline constexpr int MENU_TYPE_GAMESTART = 0;
inline constexpr int MENU_TYPE_SCORE = 1;
inline constexpr int MENU_TYPE_OPTION = 2;
inline constexpr int MENU_TYPE_QUIT = 3;
inline constexpr int MENU_TYPE_ARCADE = 4;
inline constexpr int MENU_TYPE_BOSSRUSH = 5;
inline constexpr int MENU_TYPE_CUSTOMIZE = 6;
inline constexpr int MENU_TYPE_NOVICE_MODE = 7;
inline constexpr int MENU_tYPE_HARDCORE_MODE = 8;
inline constexpr int MENU_tYPE_LOCAL_COOP = 9;
inline constexpr int MENU_TYPE_NORMAL = 10;
inline constexpr int MENU_TYPE_EASY = 11;
inline constexpr int MENU_TYPE_HARD = 12;
inline constexpr int MENU_TYPE_EXTREAM = 13;
inline constexpr int MENU_TYPE_PROFILE = 14;
inline constexpr int MENU_TYPE_CREDITS = 15;

// Game modes, followed by the two menu choices that start no game
inline constexpr int GAME_MODE_ARCADE = 0;
inline constexpr int GAME_MODE_BOSSRUSH = 1;
inline constexpr int GAME_MODE_CUSTOMIZE = 2;
inline constexpr int GAME_MODE_NOVICE = 3;
inline constexpr int GAME_MODE_HARDCORE = 4;
inline constexpr int GAME_MODE_LOCALCOOP = 5;
inline constexpr int MENU_MODE_OPTION = 6;
inline constexpr int MENU_MODE_SCORE = 7;

// Boss hit points
inline constexpr float STAGE_1_NORMAL_BOSS_HP = 11000;
inline constexpr float STAGE_1_AWAKE_BOSS_HP = 30000;
inline constexpr float STAGE_2_NORMAL_BOSS_HP = 20000;
inline constexpr float STAGE_2_AWAKE_BOSS_HP = 42000;
inline constexpr float STAGE_3_NORMAL_BOSS_HP = 27000;
inline constexpr float STAGE_3_AWAKE_BOSS_HP = 57000;
inline constexpr float STAGE_4_NORMAL_BOSS_HP = 32000;
inline constexpr float STAGE_4_AWAKE_BOSS_HP = 57000;
inline constexpr float STAGE_5_NORMAL_BOSS_HP = 47000;
inline constexpr float STAGE_5_AWAKE_BOSS_HP = 67000;

// The stock at the start of a run
inline constexpr int BASE_LIFE_COUNT = 4;
inline constexpr int BASE_BOMB_COUNT = 4;

// Hero modes
inline constexpr int HERO_STATE_NORMAL = 0;
inline constexpr int HERO_STATE_SOUL_COL = 1;
inline constexpr int HERO_STATE_SECOND_SOUL_COL = 2;
inline constexpr int HERO_STATE_DEAD = 3;

// Shot damage
inline constexpr float ZIVUVIR_NORMAL_BULLET_DAMAGE = 4.3f;
inline constexpr float ZIVUVIR_SOUL_BULLET_DAMAGE = 6.2f;
inline constexpr float GIRL_NORMAL_BULLET_DAMAGE = 5.5f;
inline constexpr float GIRL_SOUL_BULLET_DAMAGE = 7.5f;

// Languages
inline constexpr int LANGUAGE_ENG = 0;
inline constexpr int LANGUAGE_CHN = 1;
inline constexpr int LANGUAGE_JPN = 2;
inline constexpr int LANGUAGE_KOR = 3;

// Hero motions
inline constexpr int HERO_MOTION_WAIT = 0;
inline constexpr int HERO_MOTION_RIGHT = 1;
inline constexpr int HERO_MOTION_LEFT = 2;
inline constexpr int HERO_MOTION_SOUL_COL = 3;

// The play scene has passed its load gate.
inline bool LOADING_END = false;
// A local co-op run is under way.
inline bool IS_COOP_MODE = false;
// The static set of enemy bullets has been built, which happens once in a process.
inline bool IS_CREATE_ENEMY_BULLET = false;

// Puts the flags back as they are in a new process.
inline void Reset()
{
    LOADING_END = IS_COOP_MODE = IS_CREATE_ENEMY_BULLET = false;
}

// `t` is not clamped.
constexpr float GetLinear(float v0, float v1, float t)
{
    return v0 + (v1 - v0) * t;
}

} // namespace lf::EnvValue
