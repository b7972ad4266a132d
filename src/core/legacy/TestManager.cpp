#include "core/legacy/TestManager.h"

#include "bosses/gatekeeper/stage1BossNormal.h"
#include "bosses/legacy/CutScene.h"
#include "engine/base/Log.h"

namespace lf {
namespace {

template <class T>
Ref<T> FindLogged(std::string_view name)
{
    const Ref<T> found = Find<T>(name);
    if (!found)
        Log::Warning("the test manager finds no \"{}\"", name);
    return found;
}

} // namespace

void TestManager::Start()
{
    cutscene = FindLogged<CutScene>("CutScene");
    boss1 = FindLogged<stage1BossNormal>("Boss1Normal");
}

} // namespace lf
