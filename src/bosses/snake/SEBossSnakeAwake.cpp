#include "bosses/snake/SEBossSnakeAwake.h"

#include "bosses/snake/SnakeBody.h"
#include "patterns/snake/SEPatternSnakeAttack.h"
#include "patterns/snake/SEPatternSnakeCircleAwake.h"
#include "patterns/snake/SEPatternSnakeDownUp.h"
#include "patterns/snake/SEPatternSnakeLeftRight.h"
#include "patterns/snake/SnakeSubObject.h"

namespace lf {
namespace {

enum AttackId { kAttack = 1, kLeftRight, kDownUp };

} // namespace

SEBossSnakeAwake::SEBossSnakeAwake()
    : AwakenedForm(
          {.leafFrames = 120, .leafHeight = kSnakeLeafHeight, .circleWaitSize = 2, .circleMaxSize = 2.7f})
{
}

void SEBossSnakeAwake::Start()
{
    gameObject.AddComponent<SEPatternSnakeCircleAwake>(); // held in reserve
    AddAttack<SEPatternSnakeAttack>(kAttack);
    AddAttack<SEPatternSnakeDownUp>(kDownUp);
    AddAttack<SEPatternSnakeLeftRight>(kLeftRight, {.isHeralded = true});

    AddPattern(kAttack, kNoMove, 1200, false);
    AddPattern(kDownUp, kNoMove, 800, false);
    AddPattern(kLeftRight, kNoMove, 1800, false);
}

void SEBossSnakeAwake::SetAwakeScale()
{
    transform.SetLocalScale({kSnakeAwakeScale, kSnakeAwakeScale, 0});
}

void SEBossSnakeAwake::OnPatternChosen(int attackPattern)
{
    DestroySubObject();
    if (attackPattern == kDownUp)
        SpawnSubObjects(m_subObject, transform, {11, 12});
}

void SEBossSnakeAwake::DestroySubObject()
{
    for (SnakeSubObject* part : FindAllOfType<SnakeSubObject>())
        part->gameObject.SendMessage(Message::OutScreen);
}

} // namespace lf
