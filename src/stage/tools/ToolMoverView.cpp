#include "stage/tools/ToolMoverView.h"

#include "engine/base/Log.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "stage/legacy/StageGenerator.h"
#include "stage/tools/ToolInputs.h"

namespace lf {

void ToolMoverView::Start()
{
    generator = Find<StageGenerator>("StageManager");
    HasGenerator();
}

bool ToolMoverView::HasGenerator() const
{
    if (!generator)
        Log::Warning("the mover view finds no stage generator on \"StageManager\"");
    return static_cast<bool>(generator);
}

void ToolMoverView::StartButton()
{
    if (!HasGenerator())
        return;
    try {
        generator->SpawnEnemy(ReadWholeNumber(*movePattern, "path"));
    } catch (const std::exception& error) {
        Log::Warning("no doll flies: {}", error.what());
    }
}

void ToolMoverView::LoadStage()
{
    if (HasGenerator())
        generator->LoadData();
}

void ToolMoverView::GenerateStage()
{
    const std::pair<int, const Ref<Toggle>*> kinds[] = {{ENEMY_TYPE_HANNYA, &hanyaTogle},
                                                        {ENEMY_TYPE_TREE, &treeTogle},
                                                        {ENEMY_TYPE_GOBLIN, &goblinTogle},
                                                        {ENEMY_TYPE_SCHEMA, &schemaTogle}};
    std::vector<int> chosen;
    for (const auto& [kind, toggle] : kinds) {
        enemyInfoList.push_back(kind);
        if ((*toggle)->isOn)
            chosen.push_back(kind);
    }
    Log::Info("{}", hanyaTogle->isOn);

    // The generator draws middle enemies from the kinds that are on now, not from all that were offered.
    if (!HasGenerator())
        return;
    if (chosen.empty()) {
        Log::Warning("turn on at least one kind of middle enemy to generate a stage");
        return;
    }
    generator->SetEnemyList(chosen);
    generator->GenerateStage();
}

} // namespace lf
