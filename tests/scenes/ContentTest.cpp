// Builds every scene and makes every object that its templates describe, whether or not play reaches
// it. A picture, rig, clip, sound or child that the content names and the build lacks is logged as an
// error, and any logged error fails the test.
#include "core/EnvValue.h"
#include "core/prefs/PrefKey.h"
#include "engine/scene/Scene.h"
#include "support/PlayTest.h"

namespace lf {
namespace {

class ContentTest : public PlayTest {
protected:
    // Loads `scene` with `values` stored, then makes each template noted while it was built and ran,
    // and the templates that those make in turn. Returns how many it made.
    int MakeEverything(std::string_view scene, const IntSettings& values = {})
    {
        int made = 0;
        TemplateCensus census;
        BeginLoading(values, scene);
        RunFrames(120); // past the openings, as a template is first made after them
        // Templates may make templates; three generations reach the deepest of ours.
        for (int generation = 0; generation < 3; ++generation) {
            const std::vector<TemplateRecipe> noted = census.TakeNoted();
            for (const TemplateRecipe& recipe : noted) {
                Instantiate(Template{"Census", {}, recipe}, Vec3{0, 30, 0});
                ++made;
            }
            RunFrames(2);
        }
        return made;
    }
};

TEST_F(ContentTest, EverySceneAndEveryTemplateFindsWhatItNames)
{
    int made = 0;
    for (const std::string& scene : world.SceneNames()) {
        if (scene != "gameScene")
            made += MakeEverything(scene);
    }
    EXPECT_GT(made, 50);
}

TEST_F(ContentTest, EveryStageWithEachHeroAndInCoopFindsWhatItNames)
{
    for (const bool isCoop : {false, true}) {
        for (int hero = 0; hero < 2; ++hero) {
            for (int stage = 0; stage < 5; ++stage) {
                EnvValue::IS_COOP_MODE = isCoop;
                const int mode = isCoop ? EnvValue::GAME_MODE_LOCALCOOP : EnvValue::GAME_MODE_ARCADE;
                const int made = MakeEverything(
                    "gameScene",
                    {{PrefKey::STAGENUM, stage}, {PrefKey::GAMEMODE, mode}, {PrefKey::HEROINDEX, hero}});
                EXPECT_GT(made, 20) << "stage " << stage << ", hero " << hero << (isCoop ? ", co-op" : "");
            }
        }
    }
}

} // namespace
} // namespace lf
