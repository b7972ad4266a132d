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

bool ToolMoverView::HasGenerator()
{
    if (!generator)
        m_message.Refuse("the mover view finds no stage generator on \"StageManager\"");
    return static_cast<bool>(generator);
}

void ToolMoverView::StartButton()
{
    if (!HasGenerator())
        return;
    int path = 0;
    try {
        path = ReadWholeNumber(*movePattern, "path");
    } catch (const std::exception& error) {
        m_message.Refuse("no doll flies: {}", error.what());
        return;
    }
    m_message.ShowWhatIsLogged([&] { generator->SpawnEnemy(path); },
                               [&] { return fmt::format("a doll flies on path {}", path); });
}

void ToolMoverView::LoadStage()
{
    if (HasGenerator())
        m_message.ShowWhatIsLogged([&] { generator->LoadData(); },
                                   [] { return std::string("the generated stage plays"); });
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
        m_message.Refuse("turn on at least one kind of middle enemy to generate a stage");
        return;
    }
    m_message.ShowWhatIsLogged(
        [&] {
            generator->SetEnemyList(chosen);
            generator->GenerateStage();
        },
        [&] {
            return fmt::format("a stage of {} entries is generated and stored",
                               generator->GeneratedData().StageInfos.size());
        });
}

} // namespace lf
