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
    // Whether a volley of the first or of the second timer is due. A due volley sets its counter back to
    // 0, so each timer keeps its own beat; the attack's first frame is due on both.
    bool Every(int period) { return IsDue(nowWaitFrmae, period); }
    bool EverySecond(int period) { return IsDue(nowWaitFrmae2, period); }

    void Fire(const Stage1Shot& shot) { shot.FireFrom(transform.Position(), *bulletManager); }
    // Of size 1, for a flight of several stages.
    BulletBase& TakeBullet();

private:
    void Start() override;
    void Update() override;

    Routine ProcessShoot();
    static bool IsDue(int& counter, int period);

    Ref<BulletManager> bulletManager;
    int waitShoot = 0;
    int nowWaitFrmae = 0;
    int nowWaitFrmae2 = 0;
};

} // namespace lf
