#pragma once

#include "core/BaseObject.h"
#include "patterns/stage1/Stage1Shot.h"

namespace lf {

// An attack made of the first stage's bullets, the same at every difficulty. It starts itself two seconds
// after its component, paused or not, and never stops. In later stages it has no bullets to fire.
class PatternBase : public BaseObject {
public:
    virtual void StartShoot();
    void ProcessShootTrigger() {}

protected:
    // Once in every unpaused frame of the attack.
    virtual void FireDueVolleys() = 0;
    // The attack's first frame is due.
    bool Every(int period) const { return m_nowFrame % period == 0; }

    void Fire(const Stage1Shot& shot) { shot.FireFrom(transform.Position(), *bulletManager); }
    // Of size 1, for a flight of several stages.
    BulletBase& TakeBullet();

private:
    void Start() override;
    void Update() override;

    Routine ProcessShoot();

    Ref<BulletManager> bulletManager;
    int waitShoot = 0;
    int m_nowFrame = 0;
};

} // namespace lf
