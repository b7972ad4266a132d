#pragma once

#include "core/Pausable.h"

namespace lf {

class EnemyMoverNew;
struct EnemyPath;

// What the four enemies of stage 1 share. Each stands beside an `EnemyBase` that has no explosion, since
// it brings its own, and an `EnemyMoverNew`.
class Stage1Enemy : public Pausable {
public:
    Template explosionObj;

    // Activates the enemy and sends it along that path of its kind; an unknown one leaves it standing.
    virtual void SetMoveInfo(int moveType) = 0;
    virtual void OnDeadEnemy() = 0;

protected:
    void Awake() override;
    void OnMessage(std::string_view message) override;

    void Launch(const EnemyPath& path);

    // This enemy's copy of `explosionObj`.
    Ref<GameObject> explosion;

private:
    Ref<EnemyMoverNew> mover;
};

} // namespace lf
