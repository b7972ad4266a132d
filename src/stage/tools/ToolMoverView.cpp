/*
 * Drives the stage generator from an editor screen: it sends out one enemy on a typed path, plays
 * the generated stage, or generates a new one from the kinds switched on. The generator is looked
 * up once at the start, and each action checks for it before using it. Calls that may go wrong
 * inside the generator run under ShowWhatIsLogged, so a warning or error it logs takes the place
 * of the success line.
 */
#include "stage/tools/ToolMoverView.h"

#include "engine/base/Log.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "stage/enemies/EnemyPaths.h"
#include "stage/legacy/StageGenerator.h"
#include "stage/tools/ToolInputs.h"

namespace lf {

void ToolMoverView::Start()
{
    generator = Find<StageGenerator>("StageManager");
    // Called for its message alone, so a missing generator is reported before any button is
    // pressed.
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
        // Both bounds are accepted, hence the count less one as the highest path.
        path = ReadWholeNumber(*movePattern, "path", 0, EnemyPaths::kZacoCount - 1);
    } catch (const std::exception& error) {
        m_message.Refuse("no doll flies: {}", error.what());
        return;
    }
    // True means that a problem was logged and is already on the line, so a success message would
    // cover it.
    if (!m_message.ShowWhatIsLogged([&] { generator->SpawnEnemy(path); }))
        m_message.Done("a doll flies on path {}", path);
}

void ToolMoverView::LoadStage()
{
    // The order matters: without a generator the load never runs, and the figures below are read
    // only after a load that logged no problem.
    if (!HasGenerator() || m_message.ShowWhatIsLogged([&] { generator->LoadData(); }))
        return;
    // Play goes on after as many entries as have played since the scene opened, which may be past the
    // end of this list. Entries are counted from 1 here, as on the catalogue's page.
    const int count = static_cast<int>(generator->PlayingData().StageInfos.size());
    const int played = generator->SpawnIndex();
    if (played >= count) {
        m_message.Refuse("nothing plays: {} {} played since the scene opened; the list has {}. Open it again",
                         played, played == 1 ? "entry" : "entries", count);
    } else if (played > 0) {
        // With 10 entries, 4 played gives "entries 5–10" and 9 played gives "entry 10".
        const std::string which = played + 1 == count ? fmt::format("entry {}", count)
                                                      : fmt::format("entries {}\u2013{}", played + 1, count);
        m_message.Done("the generated stage plays {} of {}, after {} played since the scene opened", which,
                       count, played);
    } else {
        m_message.Done("the generated stage plays: {} entries", count);
    }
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
    // Refused before SetEnemyList, so the generator keeps the kinds it had.
    if (chosen.empty()) {
        m_message.Refuse("turn on at least one kind of middle enemy to generate a stage");
        return;
    }
    // The kinds go in first because GenerateStage draws from them; a warning from either call
    // counts as a refusal.
    const bool isRefused = m_message.ShowWhatIsLogged([&] {
        generator->SetEnemyList(chosen);
        generator->GenerateStage();
    });
    if (!isRefused)
        m_message.Done("a stage of {} entries is generated and stored",
                       generator->GeneratedData().StageInfos.size());
}

} // namespace lf
