#pragma once

#include "core/EnvValue.h"
#include "core/prefs/PrefKey.h"
#include "support/EngineTest.h"

namespace lf {

// An engine with what the title screen stores for a new run: four lives and bombs each, and no score.
// Change any setting, or `EnvValue::IS_COOP_MODE`, before loading. Also connect a pad before loading if
// the test presses keys: the keyboard counts as a pad, and one that arrives during play pauses the game.
class PlayTest : public EngineTest {
protected:
    using IntSettings = std::vector<std::pair<const char*, int>>;

    explicit PlayTest(const EngineOptions& options = {});

    // Stores `values` and loads a play scene, but runs none of its frames.
    void BeginLoading(const IntSettings& values = {}, std::string_view scene = "gameScene");
    // The same, and runs to the frame in which its load gate opens.
    void LoadPlay(const IntSettings& values = {}, std::string_view scene = "gameScene");
    // "gameScene" with no waves and no boss: the doors are open, and the ships have flown in and obey.
    void LoadEmptyField(const IntSettings& values = {});

    // Where a finger lands on a point of the UI camera's world.
    static Vec2 PlaceOf(Vec2 uiPoint);
};

} // namespace lf
