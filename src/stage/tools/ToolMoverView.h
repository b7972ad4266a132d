#pragma once

#include "engine/scene/Scene.h"

#include <vector>

namespace lf {

class StageGenerator;
class TextInput;
class Toggle;

// The mover view of the older generator: it flies one doll on a typed zaco path, generates a random list
// with the middle kinds whose toggles are on, and loads and plays the generated list.
class ToolMoverView final : public Component {
public:
    static constexpr int ENEMY_TYPE_DOLL = 0;
    static constexpr int ENEMY_TYPE_TREE = 1;
    static constexpr int ENEMY_TYPE_GOBLIN = 2;
    static constexpr int ENEMY_TYPE_SCHEMA = 3;
    static constexpr int ENEMY_TYPE_HANNYA = 4;

    Ref<TextInput> movePattern;
    Ref<Toggle> hanyaTogle, treeTogle, goblinTogle, schemaTogle;

    // The buttons' click handlers.
    void StartButton();
    void GenerateStage();
    void LoadStage();

    // Every kind offered so far, on or off, in the order of the presses.
    const std::vector<int>& OfferedKinds() const { return enemyInfoList; }

private:
    void Start() override;
    bool HasGenerator() const;

    Ref<StageGenerator> generator;
    std::vector<int> enemyInfoList;
};

} // namespace lf
