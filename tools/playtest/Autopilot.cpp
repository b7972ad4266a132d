#include "playtest/Autopilot.h"

#include "bullets/BulletManager.h"
#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionObject.h"
#include "engine/Engine.h"
#include "engine/settings/Settings.h"
#include "frontend/result/ResultReward.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/logo/TitleLogo.h"
#include "frontend/title/menu/MainMenuMandara.h"
#include "frontend/title/select/NewCharacterSelect.h"
#include "player/Hero.h"
#include "player/HeroControl.h"
#include "player/coop/CoopHero.h"
#include "player/hud/InGameUI.h"
#include "player/ship/Steering.h"
#include "stage/enemies/EnemyBase.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lf::playtest {
namespace {

using namespace EnvValue;

// Menus are busy for a few frames after each key; this is slower than any of them.
constexpr int kMenuPace = 12;
// After a skill, long enough for its effect to show before the next is weighed.
constexpr int kSkillPace = 90;

// A bullet this close to where the ship will be is a worry; the hit box itself is 0.1 wide.
constexpr float kReach = 0.5f;
// The frames ahead at which the ship and the bullets are compared, with the nearer ones weighing more.
constexpr std::array<int, 6> kLookAhead{2, 4, 7, 11, 16, 22};
// Bullets beyond this, plus the way they can fly in the look-ahead, cannot come near in time.
constexpr float kNearRadius = 1.2f;
// Where the ship waits: low enough to see volleys coming, high enough to leave room below.
constexpr float kHomeY = -3.2f;
// How much a unit of distance from the goal costs, beside a bullet's worth of danger.
constexpr float kGoalPull = 0.05f;

// The play field that keys can reach; the bottom is the lower of the two players' bounds.
constexpr float kBottom = -5.22f;

constexpr float kFrameDelta = 1.0f / 60;

constexpr std::array<Vec2, 9> kDirections{
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

int IntOr(const Options& options, const char* key, int fallback)
{
    const auto found = options.ints.find(key);
    return found == options.ints.end() ? fallback : found->second;
}

int ModeItem(int mode)
{
    switch (mode) {
    case GAME_MODE_BOSSRUSH:
        return MENU_TYPE_BOSSRUSH;
    case GAME_MODE_NOVICE:
        return MENU_TYPE_NOVICE_MODE;
    case GAME_MODE_HARDCORE:
        return MENU_tYPE_HARDCORE_MODE;
    default:
        return MENU_TYPE_ARCADE;
    }
}

int DifficultyItem(int difficulty)
{
    switch (difficulty) {
    case DIFFICULTY_EASY:
        return MENU_TYPE_EASY;
    case DIFFICULTY_HARD:
        return MENU_TYPE_HARD;
    case DIFFICULTY_EXTREME:
        return MENU_TYPE_EXTREAM;
    default:
        return MENU_TYPE_NORMAL;
    }
}

// The ship after `frames` of keys held in `direction`, as the steering moves it.
Vec2 Flown(Vec2 place, Vec2 direction, float speed, int frames)
{
    const bool isDiagonal = direction.x != 0 && direction.y != 0;
    const float step =
        (isDiagonal ? speed / Steering::lowSpeed : speed) * kFrameDelta * static_cast<float>(frames);
    return {std::clamp(place.x + direction.x * step, Steering::kLeftBound, Steering::kRightBound),
            std::clamp(place.y + direction.y * step, kBottom, Steering::kTopBound)};
}

float DangerOf(Vec2 place, Vec2 direction, float speed, const std::vector<Autopilot::Bullet>& bullets)
{
    float danger = 0;
    for (const int frames : kLookAhead) {
        const Vec2 ship = Flown(place, direction, speed, frames);
        const float weight = 6.0f / static_cast<float>(frames + 4);
        for (const Autopilot::Bullet& bullet : bullets) {
            const Vec2 gap = bullet.place + bullet.velocity * static_cast<float>(frames) - ship;
            const float distanceSquared = gap.x * gap.x + gap.y * gap.y;
            if (distanceSquared < kReach * kReach)
                danger += weight * (1 - distanceSquared / (kReach * kReach));
        }
    }
    // A wall leaves half the ways out.
    const Vec2 end = Flown(place, direction, speed, kLookAhead.back());
    const float wallGap =
        std::min({end.x - Steering::kLeftBound, Steering::kRightBound - end.x, end.y - kBottom});
    if (wallGap < 0.4f)
        danger += 0.1f * (0.4f - wallGap);
    return danger;
}

} // namespace

Autopilot::Autopilot(const Options& options)
    : m_mode(IntOr(options, PrefKey::GAMEMODE, GAME_MODE_ARCADE)),
      m_difficulty(IntOr(options, PrefKey::DIFFICULT, DIFFICULTY_NORMAL)),
      m_hero(IntOr(options, PrefKey::HEROINDEX, 0))
{
}

void Autopilot::BeforeFirstFrame(Engine& engine)
{
    Look(engine, {});
}

void Autopilot::AfterFrame(Engine& engine, ActiveObjects active, nlohmann::ordered_json&, Peaks&)
{
    Look(engine, active);
}

void Autopilot::Look(const Engine& engine, ActiveObjects active)
{
    if (m_scenesSeen != engine.world.ScenesLoaded()) {
        m_scenesSeen = engine.world.ScenesLoaded();
        m_scene = engine.world.SceneName();
        LookAround();
    }
    if (IsInPlay() && m_bulletManager)
        LookAtField(active);
}

void Autopilot::BeforeFrame(Engine& engine, int /*frame*/)
{
    m_wanted.clear();
    m_menuWait = std::max(m_menuWait - 1, 0);

    if (m_scene == "title")
        OnTitle();
    else if (m_scene == "tutorial")
        Tap(Key::Escape);
    else if (IsInPlay())
        InPlay();
    else if (m_scene == "result")
        OnResult();
    else
        Tap(Key::Enter); // the credits
    PostKeys(engine.input);
}

void Autopilot::LookAround()
{
    m_title = FindOfType<TitleManager>();
    m_player = FindOfType<Hero>();
    m_coopPlayer = FindOfType<CoopHero>();
    m_hud = FindOfType<InGameUI>();
    m_bulletManager = FindOfType<BulletManager>();
    m_reward = FindOfType<ResultReward>();
    m_sightings.clear();
    m_bullets.clear();
    m_enemies.clear();
}

// Menus

void Autopilot::OnTitle()
{
    if (!m_title)
        return;
    const TitleBase* screen = m_title->CurrentScreen().Get();
    if (screen == m_title->m_logo.Get()) {
        Tap(Key::Enter);
    } else if (screen == m_title->m_mainMandara.Get()) {
        if (m_title->m_mainMandara->IsListening())
            OnMainMenu(m_title->m_mainMandara->MiddleItem());
    } else if (screen == m_title->m_charSelectMenu.Get()) {
        OnCharacterSelect();
    } else if (screen) {
        Tap(Key::Backspace); // options, the score board: nothing to do there
    }
}

void Autopilot::OnMainMenu(int middleItem)
{
    // Which layer is up shows in what it offers.
    int wanted = MENU_TYPE_GAMESTART;
    for (const int item :
         {MENU_TYPE_ARCADE, MENU_TYPE_BOSSRUSH, MENU_TYPE_NOVICE_MODE, MENU_tYPE_HARDCORE_MODE}) {
        if (middleItem == item)
            wanted = ModeItem(m_mode);
    }
    for (const int item : {MENU_TYPE_NORMAL, MENU_TYPE_EASY, MENU_TYPE_HARD, MENU_TYPE_EXTREAM}) {
        if (middleItem == item)
            wanted = DifficultyItem(m_difficulty);
    }
    Tap(middleItem == wanted ? Key::Enter : Key::Right);
}

void Autopilot::OnCharacterSelect()
{
    const NewCharacterSelect& select = *m_title->m_charSelectMenu;
    if (!select.IsListening())
        return;
    // The screen opens on the first hero and writes the one on show.
    if (Settings::Current().GetInt(PrefKey::HEROINDEX) == m_hero)
        Tap(Key::Enter);
    else
        Tap(m_hero == HERO_INDEX_GIRL ? Key::Right : Key::Left);
}

void Autopilot::OnResult()
{
    if (!m_reward)
        return;
    // A marker that has finished fading in shows where the cursor is; a key during the fade could
    // choose before the cursor shows.
    DirectionObject& lifeMarker = *m_reward->m_selectLife;
    DirectionObject& bombMarker = *m_reward->m_selectSoulAttack;
    if (lifeMarker.IsAlphaStart() || bombMarker.IsAlphaStart())
        return;
    const bool isLifeLit = lifeMarker.Alpha() > 0.9f;
    const bool isBombLit = bombMarker.Alpha() > 0.9f;
    if (isLifeLit && isBombLit) {
        Tap(Key::Up); // lit as buttons: a key brings the cursor, and Enter would choose at once
        return;
    }
    if (!isLifeLit && !isBombLit)
        return; // no choice in this mode, or not yet
    // A life is worth more than a bomb, unless no more fit or the bombs are nearly gone.
    const Settings& settings = Settings::Current();
    const int lives = settings.GetInt(PrefKey::LIFECOUNT);
    const int bombs = settings.GetInt(PrefKey::BOMBCOUNT);
    const bool wantsLife = lives < InGameUI::LIFE_MAX_COUNT && (bombs > 1 || lives < BASE_LIFE_COUNT);
    Tap(isLifeLit == wantsLife ? Key::Enter : Key::Up);
}

// Play

void Autopilot::InPlay()
{
    if (!m_player || !m_hud || !m_bulletManager)
        return;
    const HeroControl& control = *m_player->control;
    if (control.IsPaused()) {
        // Back means resume, or continue after a game over.
        Tap(Key::Backspace);
        return;
    }
    // Player 1 fires by itself, and the fire key switches that.
    const Keys first{Key::Up, Key::Down, Key::Left, Key::Right, Key::Z, Key::LeftShift, Key::C};
    if (!control.isZKeyDown && !control.shootPaused)
        Tap(first.shoot);
    const bool isCoop = m_coopPlayer && m_coopPlayer->gameObject.IsActive();
    if (isCoop && m_player->IsAwaitingContinue())
        Tap(Key::Enter);
    Pilot(*m_player, m_player->GetPosition(), first, m_hud->GetBombCount(), m_player->IsGaugeFull(),
          m_skillWait);
    if (!isCoop)
        return;

    // Player 2 fires while the key is held.
    const Keys second{Key::I, Key::K, Key::J, Key::L, Key::U, Key::O, Key::P};
    Hold(second.shoot);
    if (m_coopPlayer->IsDead())
        Tap(Key::Y); // its Enter, for the continue
    Pilot(*m_coopPlayer, m_coopPlayer->transform.Position(), second, m_hud->GetCoopBombCount(),
          m_coopPlayer->SoulGauge() >= SOUL_COL_GAUGE_MAX_GRAZE, m_coopSkillWait);
}

void Autopilot::LookAtField(ActiveObjects active)
{
    m_bullets.clear();
    std::size_t slot = 0;
    const auto see = [&](const HostileBullet& bullet) {
        if (slot == m_sightings.size())
            m_sightings.emplace_back();
        Sighting& last = m_sightings[slot++];
        if (!bullet.active) {
            last.isFlying = false;
            return;
        }
        // One fired again since the last look has no known way yet.
        const Vec2 place = bullet.Position();
        const bool isSameFlight = last.isFlying && last.firedInFrame == bullet.FiredInFrame();
        m_bullets.push_back({place, isSameFlight ? place - last.place : Vec2{}});
        last = {place, bullet.FiredInFrame(), true};
    };
    // A scene flies one kind of enemy bullet; the other ring stays empty.
    if (m_bulletManager->stageNum == 0) {
        for (const BulletBase& bullet : m_bulletManager->FirstStageBullets())
            see(bullet);
    } else {
        for (const SEBullet& bullet : m_bulletManager->PatternBullets())
            see(bullet);
    }

    m_enemies.clear();
    for (const GameObject* object : active) {
        if (object->tag != EnemyBase::kTag)
            continue;
        const Vec2 place = object->transform.Position();
        if (std::abs(place.x) < 5 && place.y < 6.5f && place.y > kBottom)
            m_enemies.push_back(place);
    }
}

Vec2 Autopilot::GoalOf(Vec2 place) const
{
    // Under the nearest enemy above, where the shots go straight up into it.
    Vec2 goal{place.x, kHomeY};
    float nearest = INFINITY;
    for (const Vec2& enemy : m_enemies) {
        const float distance = Length(enemy - place);
        if (enemy.y > place.y + 1 && distance < nearest) {
            nearest = distance;
            goal.x = enemy.x;
        }
    }
    return goal;
}

void Autopilot::Pilot(const Ship& ship, Vec2 place, const Keys& keys, int bombs, bool isGaugeFull,
                      int& skillWait)
{
    skillWait = std::max(skillWait - 1, 0);
    if (ship.IsDead())
        return;
    std::vector<Bullet> near;
    for (const Bullet& bullet : m_bullets) {
        const float reach = kNearRadius + Length(bullet.velocity) * static_cast<float>(kLookAhead.back());
        const Vec2 gap = bullet.place - place;
        if (gap.x * gap.x + gap.y * gap.y < reach * reach)
            near.push_back(bullet);
    }
    const Move move = BestMove(place, GoalOf(place), near);

    if (move.direction.x > 0)
        Hold(keys.right);
    else if (move.direction.x < 0)
        Hold(keys.left);
    if (move.direction.y > 0)
        Hold(keys.up);
    else if (move.direction.y < 0)
        Hold(keys.down);
    if (move.isSlow)
        Hold(keys.slow);

    // A full gauge turns the bullets into souls; a bomb is for when no way out is left.
    if (skillWait > 0 || ship.IsInvincible())
        return;
    const int mode = ship.GetModeState();
    const bool collects = mode == Ship::MODE_STATE_NORMAL && isGaugeFull && !near.empty();
    const bool isCornered = mode == Ship::MODE_STATE_NORMAL && bombs > 0 && move.danger > kCornered;
    // The stronger shots cost a bomb; worth it while a few are left.
    const bool strengthens = mode == Ship::MODE_STATE_SOUL_COLLECT && bombs > 2;
    if (collects || isCornered || strengthens) {
        m_taps.push_back(keys.skill);
        skillWait = kSkillPace;
    }
}

Autopilot::Move Autopilot::BestMove(Vec2 place, Vec2 goal, const std::vector<Bullet>& bullets)
{
    Move best;
    float bestCost = INFINITY;
    for (const bool isSlow : {false, true}) {
        const float speed = isSlow ? Steering::kSlowSpeed : Steering::kNormalSpeed;
        for (const Vec2& direction : kDirections) {
            const float danger = bullets.empty() ? 0 : DangerOf(place, direction, speed, bullets);
            const Vec2 end = Flown(place, direction, speed, kLookAhead.back());
            const float cost = danger + kGoalPull * (std::abs(end.x - goal.x) + std::abs(end.y - goal.y));
            // Ties keep the earlier: standing still, and full speed.
            if (cost < bestCost - 1e-6f) {
                bestCost = cost;
                best = {direction, isSlow, danger};
            }
        }
    }
    return best;
}

// Keys

void Autopilot::Tap(Key key)
{
    if (m_menuWait > 0)
        return;
    m_taps.push_back(key);
    m_menuWait = kMenuPace;
}

void Autopilot::PostKeys(InputSystem& input)
{
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (m_wanted.contains(*held)) {
            ++held;
            continue;
        }
        input.Post(KeyEvent{*held, false});
        held = m_held.erase(held);
    }
    for (const Key key : m_wanted) {
        if (m_held.insert(key).second)
            input.Post(KeyEvent{key, true});
    }
    for (const Key key : m_taps)
        input.PostTap(key);
    m_taps.clear();
}

} // namespace lf::playtest
