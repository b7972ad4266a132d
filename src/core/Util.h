#pragma once

#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lf {

// The game's trigonometry, and where the heroes are. Directions are degrees, 0 to the right and 90 up;
// any whole number is a valid one. The static operations need no scene; the hero queries need the
// component, which sits on "GameManager".
class Util final : public Component {
public:
    static constexpr int kMaxSpeed = 100;
    static constexpr int kFullTurn = 360;
    // What `GetHeroDistance` answers for a point that is nowhere near the hero.
    static constexpr float kFar = 100;

    // From 0 to 359.
    static constexpr int WrapDir(int dir)
    {
        if (static_cast<unsigned>(dir) < kFullTurn) [[likely]]
            return dir;
        return (dir % kFullTurn + kFullTurn) % kFullTurn;
    }

    static float GetCosValue(int dir) { return s_tables.cosArray[WrapDir(dir)]; }
    static float GetSinValue(int dir) { return s_tables.sinArray[WrapDir(dir)]; }

    // One frame's step, `speed` / 200 units long. Speed 1 moves like 2, and none is above `kMaxSpeed`.
    static Vec3 GetNextPos(int dir, int speed)
    {
        // The first column, a step of 1 / 200, is never used.
        const int index = speed == 1 ? 1 : std::min(speed, kMaxSpeed) - 1;
        if (index <= 0)
            return {};
        const int wrapped = WrapDir(dir);
        const Step& step = s_tables.posArray[index][wrapped];
        return {step.x, step.y, 0};
    }

    static Vec3 GetCirclePosition(float x, float y, float radius, int dir)
    {
        const int wrapped = WrapDir(dir);
        return {x + s_tables.circleCos[wrapped] * radius, y + s_tables.circleSin[wrapped] * radius, 0};
    }

    static constexpr float GetLinear(float v0, float v1, float t) { return Lerp(v0, v1, t); }

    static float GetDistance(float x1, float y1, float x2, float y2)
    {
        return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    }

    // From the first point to the second: 0 up to 360, but -90 straight down and 270 for equal points.
    static float GetMoveDir(float nowPositionX, float nowPositionY, float nextPostionX, float nextPostionY);

    // `kFar` unless the hero is within 1.8 on both axes.
    float GetHeroDistance(float x, float y, bool isCoopPlayer = false) const
    {
        return GetDistanceFrom(GetHeroPos(isCoopPlayer), x, y);
    }
    // The same, from a hero at `hero`.
    static float GetDistanceFrom(Vec3 hero, float x, float y)
    {
        if (std::abs(x - hero.x) > kNear || std::abs(y - hero.y) > kNear)
            return kFar;
        return GetDistance(x, y, hero.x, hero.y);
    }

    float GetHeroDir(float nowPositionX, float nowPositionY, bool isCoopHero = false) const;
    Vec3 GetHeroPos(bool isCoopHero = false) const
    {
        return (isCoopHero ? m_coopPlayer : player)->transform.Position();
    }
    float GetHeroPosX(bool isCoopHero = false) const { return GetHeroPos(isCoopHero).x; }
    float GetHeroPosY(bool isCoopHero = false) const { return GetHeroPos(isCoopHero).y; }

    // One frame's step along a direction, its two halves side by side. The steps of one speed lie
    // together, so that the few speeds of a volley keep their turning bullets' steps close at hand.
    struct Step {
        float x;
        float y;
    };

    // Filled before the first scene, so that bullets and effects may ask before any component starts.
    // A bullet's step costs one read and no trigonometry.
    struct Tables {
        Tables();

        using StepTable = std::array<std::array<Step, kFullTurn>, kMaxSpeed>;
        using HalfStepTable = std::array<std::array<float, kMaxSpeed>, kFullTurn>;

        std::array<float, kFullTurn> cosArray;
        std::array<float, kFullTurn> sinArray;
        std::array<float, kFullTurn> radianArray; // which round differently from the angles above
        std::array<float, kFullTurn> circleCos;   // of `radianArray`
        std::array<float, kFullTurn> circleSin;
        // [dir][k]: a step of (k + 1) / 200 along dir, its x and its y.
        HalfStepTable cosPosArray;
        HalfStepTable sinPosArray;
        // The same steps again, [k][dir] with x and y side by side: the bullet step's one read.
        StepTable posArray;
    };

    static const Tables& AngleTables() { return s_tables; }

    // Must come before any query about the co-op hero.
    void InitCoopMode();
    // Shows a restart button, as a development aid.
    void StartUI() { SetEnabled(true); }

private:
    static constexpr float kNear = 1.8f;

    void Awake() override;
    void Update() override;

    static inline const Tables s_tables;

    Ref<GameObject> player;
    Ref<GameObject> m_coopPlayer;
};

} // namespace lf
