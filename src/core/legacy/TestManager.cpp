#include "core/legacy/TestManager.h"

#include "bosses/gatekeeper/stage1BossNormal.h"
#include "bosses/legacy/CutScene.h"
#include "core/legacy/FindLogged.h"

namespace lf {

void TestManager::Start()
{
    cutscene = FindLogged<CutScene>("test manager", "CutScene");
    boss1 = FindLogged<stage1BossNormal>("test manager", "Boss1Normal");
}

} // namespace lf
