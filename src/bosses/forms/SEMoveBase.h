#pragma once

#include "core/BaseObject.h"

#include <functional>
#include <initializer_list>

namespace lf {

class EnemyMoverNew;

// A fixed path for a boss form. It moves nothing itself: it adds a waypoint mover of its own to the
// form's object when it starts, and fills that anew at every `StartMove`.
class SEMoveBase : public BaseObject {
public:
    virtual void InitMove();
    virtual void StartMove() {}
    // For good: it is meant for the form's death.
    virtual void StopMove();
    // Also before the first `StartMove`.
    virtual bool IsMoveEnd() const;

protected:
    // A leg's speed is the share of it flown in a frame; `upspeed` is added to that every frame.
    struct Pace {
        float speed;
        float upspeed;
    };
    struct Waypoint {
        float x, y;
        int wait = 0;
    };

    void Start() override { InitMove(); }

    // These begin from wherever the form stands.
    void Fly(Pace pace, std::initializer_list<Waypoint> path);
    void Wander(int frames);

private:
    Routine ProcessPattern(std::function<void()> fillPath);

    Ref<EnemyMoverNew> m_move;
};

} // namespace lf
