#pragma once

#include "engine/scene/Scene.h"
#include "stage/legacy/StageGenerator.h"
#include "stage/tools/ToolMessage.h"

#include <vector>

namespace lf {

class TextInput;
class Toggle;

// The mover view of the older generator: it flies one doll on a typed zaco path, generates a random list
// with the middle kinds whose toggles are on, and loads and plays the generated list. What each press did,
// or why it did nothing, shows on the message line.
class ToolMoverView final : public Component {
public:
    static constexpr int ENEMY_TYPE_DOLL = StageGenerator::ENEMY_TYPE_DOLL;
    static constexpr int ENEMY_TYPE_TREE = StageGenerator::ENEMY_TYPE_TREE;
    static constexpr int ENEMY_TYPE_GOBLIN = StageGenerator::ENEMY_TYPE_GOBLIN;
    static constexpr int ENEMY_TYPE_SCHEMA = StageGenerator::ENEMY_TYPE_SCHEMA;
    static constexpr int ENEMY_TYPE_HANNYA = StageGenerator::ENEMY_TYPE_HANNYA;

    Ref<TextInput> movePattern;
    Ref<Toggle> hanyaTogle, treeTogle, goblinTogle, schemaTogle;
    ToolMessage m_message;

    // The buttons' click handlers.
    void StartButton();
    void GenerateStage();
    void LoadStage();

    // Every kind offered so far, on or off, in the order of the presses.
    const std::vector<int>& OfferedKinds() const { return enemyInfoList; }

private:
    void Start() override;
    bool HasGenerator();

    Ref<StageGenerator> generator;
    std::vector<int> enemyInfoList;
};

} // namespace lf
