#pragma once

#include "engine/scene/Component.h"

namespace lf {

class CutScene;
class stage1BossNormal;
class stage1BossTrans;

// A development aid that looks up the first stage's boss, its jointed form and its cut-in when it starts, so
// that a test scene can reach them; it does nothing with them itself.
class TestManager final : public Component {
public:
    Ref<stage1BossNormal> Boss1() const { return boss1; }
    Ref<stage1BossTrans> Boss2() const { return boss2; }
    Ref<CutScene> Cutscene() const { return cutscene; }

private:
    void Start() override;

    Ref<stage1BossNormal> boss1;
    Ref<stage1BossTrans> boss2;
    Ref<CutScene> cutscene;
};

} // namespace lf
