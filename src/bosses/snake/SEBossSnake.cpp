/*
 * Registers the snake's three attacks and the patterns that use them, and supplies the hooks
 * through which its body parts come and go. Each time a pattern is chosen, the parts in the scene
 * are sent away and the set for the new attack is spawned. The entrance is a separate coroutine
 * that slides the object down.
 */
#include "bosses/snake/SEBossSnake.h"

#include "bosses/snake/SnakeBody.h"
#include "patterns/snake/SEPatternSnakeCircle.h"
#include "patterns/snake/SEPatternSnakeCross.h"
#include "patterns/snake/SEPatternSnakeSubCircle.h"
#include "patterns/snake/SnakeSubObject.h"

namespace lf {
namespace {

// The ids tie three places together: the attacks added in Start, the patterns that name them and
// the choice of parts in OnPatternChosen.
enum AttackId { kCross = 1, kCircle, kSubCircle };

constexpr float kSlideSpeed = 0.3f;

} // namespace

SEBossSnake::SEBossSnake()
    : NormalForm(
          {.leafFrames = 120, .leafHeight = kSnakeLeafHeight, .circleWaitSize = 2, .circleMaxSize = 2.8f})
{
}

void SEBossSnake::Start()
{
    SetCollision(false);
    AddAttack<SEPatternSnakeCross>(kCross, {.isHeralded = true});
    AddAttack<SEPatternSnakeCircle>(kCircle);
    AddAttack<SEPatternSnakeSubCircle>(kSubCircle, {.isHeralded = true});

    AddPattern(kCircle, kNoMove, 1000, false);
    AddPattern(kCross, kNoMove, 800, false);
    AddPattern(kSubCircle, kNoMove, 1000, false);
}

void SEBossSnake::SpawnNormalBoss()
{
    StartRoutine(MoveBackCoroutine());
}

Routine SEBossSnake::MoveBackCoroutine()
{
    do {
        co_await NextFrame();
        // Frame time sets the step, so a start at y 3 takes about 10 seconds at 0.3 a second. The
        // last step usually ends below 0, which the line after the loop corrects.
        transform.Translate(-kAxisY * (kSlideSpeed * Time::Delta()));
    } while (transform.Position().y > 0);
    transform.SetY(0);
}

void SEBossSnake::OnPatternChosen(int attackPattern)
{
    // Has to come before the spawning: it sends away every part it finds in the scene and would
    // take the new ones too. The cross attack spawns none and so leaves the snake without parts.
    DestroySubObject();
    if (attackPattern == kCircle)
        SpawnSubObjects(m_subObject, transform, {1, 2});
    else if (attackPattern == kSubCircle)
        SpawnSubObjects(m_subObject, transform, {3, 4, 5, 6, 7, 8});
}

void SEBossSnake::DestroySubObject()
{
    for (SnakeSubObject* part : FindAllOfType<SnakeSubObject>())
        part->OutScreen();
}

Vec3 SEBossSnake::ExplosionPoint() const
{
    return SnakeHead(transform);
}

} // namespace lf
