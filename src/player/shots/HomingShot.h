#pragma once

#include "bullets/Missile2D.h"
#include "core/BaseObject.h"

namespace lf {

class EnemyHitEffect;
class Renderer;

// A wisp that circles until it happens to face its enemy and then darts at it, ever faster. It is all
// show: enemies take no damage from it. It hides itself in its first frame.
class HomingShot final : public BaseObject {
public:
    Template damageEffect;                // every shot has a spark of its own
    std::vector<Ref<Renderer>> renderers; // all that fades with it

    void StartLockOnLaser(Vec3 startPos, float dir);
    void SearchTarget();
    // Starts the fade; every further call during it hastens it.
    void EndBullet();

private:
    enum class Step { Search, Turn, Home };

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(GameObject& other) override;

    Routine Fly();
    Routine Fade();
    void Turn();
    void Home();
    void Steer();
    void Advance();
    void Burst();
    void SetOpacity(float opacity);

    Missile2D missile{Missile2D::MissileType::HomingShot};
    Ref<EnemyHitEffect> enemyHitEffect;
    Ref<GameObject> target;
    Step shotStep = Step::Search;
    Vec3 posVec; // where it is
    Vec3 nextPosVec;
    float startDir = 0; // the heading
    float targetDir = 0;
    float nowSpeed = 0;
    float addDir = 0; // nothing turns by it
    int nowShootFrame = 0;
    int endFrame = 0;
    bool isSetTarget = false;
    bool isAddDir = false; // it circles counter-clockwise
    bool isEnd = false;
};

} // namespace lf
