#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Controls.h"
#include "playtest/Instrument.h"
#include "playtest/Options.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace lf {
class BulletManager;
class CoopHero;
class Hero;
class ResultReward;
class InGameUI;
class InputSystem;
class Ship;
class TitleManager;
} // namespace lf

namespace lf::playtest {

// Plays the whole game with the keyboard, as a player would: it looks at the screen (where things are,
// what the menus show) and answers with keys alone, never by calling into the game. On the title it
// picks the mode, difficulty and hero given with `--set` (modes without a menu entry fall back to
// arcade); it skips the tutorial and the credits, takes a life as reward while one fits and bombs are
// left, resumes a pause, and in play keeps firing, heads for the enemies, dodges bullets, collects souls when
// the gauge is full and bombs when cornered. In co-op it flies both ships. Its choices depend on what it sees
// alone, so a seed gives the same run every time.
class Autopilot final : public Instrument {
public:
    explicit Autopilot(const Options& options);

    void BeforeFirstFrame(Engine& engine) override;
    // Answers what the last frame showed.
    void BeforeFrame(Engine& engine, int frame) override;
    // Looks while the frame's bullets are still fresh in the cache.
    void AfterFrame(Engine& engine, ActiveObjects active, nlohmann::ordered_json& state,
                    Peaks& peaks) override;

    // What a ship does with its keys this frame.
    struct Move {
        Vec2 direction;
        bool isSlow = false;
        float danger = 0;
    };
    struct Bullet {
        Vec2 place;
        Vec2 velocity; // per frame, as last seen
    };

    // The safest of the moves that keys allow, for a ship at `place` among `bullets`, leaning toward
    // `goal` where the danger is the same. Exposed so that the dodging can be tried on made-up fields.
    static Move BestMove(Vec2 place, Vec2 goal, const std::vector<Bullet>& bullets);
    // Above this, a move still ends in or beside a bullet: the ship is cornered.
    static constexpr float kCornered = 1.5f;

private:
    // The keys of one player's ship.
    struct Keys {
        Key up, down, left, right, shoot, slow, skill;
    };

    void Look(const Engine& engine, ActiveObjects active);
    void LookAround();
    bool IsInPlay() const { return m_scene == "gameScene" || m_scene == "bossRush"; }
    void OnTitle();
    void OnMainMenu(int middleItem);
    void OnCharacterSelect();
    void OnResult();
    void InPlay();
    // Steers one ship and uses its skill; `skillWait` is that ship's own.
    void Pilot(const Ship& ship, Vec2 place, const Keys& keys, int bombs, bool isGaugeFull, int& skillWait);
    void LookAtField(ActiveObjects active);
    Vec2 GoalOf(Vec2 place) const;

    // A key is tapped at most once in `kMenuPace` frames, so that a menu that is busy gets asked again.
    void Tap(Key key);
    void Hold(Key key) { m_wanted.insert(key); }
    void PostKeys(InputSystem& input);

    int m_mode;
    int m_difficulty;
    int m_hero;

    std::uint64_t m_scenesSeen = 0;
    std::string m_scene;
    Ref<TitleManager> m_title;
    Ref<Hero> m_player;
    Ref<CoopHero> m_coopPlayer;
    Ref<InGameUI> m_hud;
    Ref<BulletManager> m_bulletManager;
    Ref<ResultReward> m_reward;

    std::vector<Key> m_taps;
    std::set<Key> m_wanted;
    std::set<Key> m_held;
    int m_menuWait = 0;
    int m_skillWait = 0;
    int m_coopSkillWait = 0;

    struct Sighting {
        Vec2 place;
        std::int64_t firedInFrame = -1;
        bool isFlying = false;
    };
    std::vector<Bullet> m_bullets;
    std::vector<Sighting> m_sightings; // by place in the pools, the first stage's first
    std::vector<Vec2> m_enemies;
};

} // namespace lf::playtest
