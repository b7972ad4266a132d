/*
 * Fills three references once, by object name; one whose object is not found stays empty after a
 * warning, so users must check it.
 */
#include "core/legacy/TestManager.h"

#include "bosses/gatekeeper/stage1BossNormal.h"
#include "bosses/legacy/CutScene.h"
#include "bosses/legacy/stage1BossTrans.h"
#include "core/legacy/FindLogged.h"

namespace lf {

void TestManager::Start()
{
    cutscene = FindLogged<CutScene>("test manager", "CutScene");
    boss1 = FindLogged<stage1BossNormal>("test manager", "Boss1Normal");
    boss2 = FindLogged<stage1BossTrans>("test manager", "Boss1Trans");
}

} // namespace lf
