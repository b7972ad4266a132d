#pragma once

#include "core/BaseObject.h"
#include "core/Difficulty.h"
#include "engine/base/Random.h"
#include "patterns/Directions.h"
#include "patterns/Segment.h"

#include <initializer_list>
#include <span>

namespace lf {

class BulletManager;

// One attack of an enemy or a boss: a component that its owner adds to the object that fires.
//
// A run is a routine. Its first step, inside `StartPattern`, takes the numbers of the difficulty; firing
// begins in the next frame. It looks at `isStart` after each step, so one more step follows a stop.
// An enemy's attack ignores a start while it runs; a boss's starts a second routine beside the first.
class SEPatternBase : public BaseObject {
public:
    // Cleared by the attacks that fire once in a life.
    bool isLoop = true;

    // Runs when the component starts. Until then the difficulty reads as normal and nothing can be fired.
    virtual void InitPattern();
    virtual void StartPattern() {}
    virtual void StopPattern() { isStart = false; }

protected:
    void Start() override { InitPattern(); }

    // Starts `run` at frame 0, unless a run is under way or the attack is spent.
    void StartUnlessRunning(Routine run);
    // Waits for the next frame that is not paused. For side routines, which a stop does not end.
    Routine NextStep();

    template <class T = int>
    T ByDifficulty(const PerDifficulty<T>& values) const
    {
        return values.At(m_difficult);
    }
    bool IsEasy() const { return m_difficult == DIFFICULTY_EASY; }
    bool IsExtreme() const { return m_difficult == DIFFICULTY_EXTREME; }
    bool IsHardOrExtreme() const { return !IsEasy() && m_difficult != DIFFICULTY_NORMAL; }

    // Frame 0 is due; with a period of 0 no frame is.
    static bool IsDue(int frame, int period) { return period != 0 && frame % period == 0; }
    bool Every(int period) const { return IsDue(m_nowFrame, period); }

    // Where the object is now, moved by an offset.
    Vec2 Position(float right = 0, float up = 0) const;

    // One bullet, of one segment or of several in flight order.
    void Fire(const Segment& segment) { FireFrom(Position(), segment); }
    void Fire(std::span<const Segment> flight) { FireFrom(Position(), flight); }
    void Fire(std::initializer_list<Segment> flight) { FireFrom(Position(), flight); }
    void FireFrom(Vec2 origin, const Segment& segment) { FireFrom(origin, std::span(&segment, 1)); }
    void FireFrom(Vec2 origin, std::span<const Segment> flight);
    void FireFrom(Vec2 origin, std::initializer_list<Segment> flight) { FireFrom(origin, std::span(flight)); }

    // `count` copies of `first`, each turned `spacing` degrees further.
    void FireFan(int count, int spacing, const Segment& first)
    {
        FireFanFrom(Position(), count, spacing, first);
    }
    void FireFanFrom(Vec2 origin, int count, int spacing, const Segment& first);
    // `count` copies of `first` around the circle, spaced as `Spokes` are.
    void FireRing(int count, const Segment& first) { FireRingFrom(Position(), count, first); }
    void FireRingFrom(Vec2 origin, int count, const Segment& first);

    Ref<BulletManager> bulletManager;
    int m_nowFrame = 0;
    // How far the volleys have turned, in degrees.
    int m_addDir = 0;
    int m_difficult = DIFFICULTY_NORMAL;
};

} // namespace lf
