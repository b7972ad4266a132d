#include "bosses/BossTest.h"
#include "bosses/forms/AwakenedForm.h"
#include "bullets/explosions/Explosion.h"
#include "engine/animation/Rig.h"
#include "scenes/play/ExplosionTemplates.h"
#include "support/Magnification.h"

namespace lf {
namespace {

// Sharp where it is seen, without being drawn from far more texels than it covers.
constexpr float kFewestPixelsPerTexel = 0.5f;
constexpr float kMostPixelsPerTexel = 1.25f;

struct AwakenedBoss {
    const char* name;
    Stage stage;
    const char* rig;
};

class AwakenedCloseUpTest : public BossTest, public testing::WithParamInterface<AwakenedBoss> {
protected:
    static float FormTexelOnScreen()
    {
        std::set<const Texture*> pages;
        for (const Rig::Bone& bone : FindRig(GetParam().rig)->Bones())
            AddRenderings(bone.picture, pages);
        return MostPixelsPerTexel(pages);
    }
};

// The camera closes in on the awakened form until it fills the screen, and then goes back for the fight.
TEST_P(AwakenedCloseUpTest, TheFormIsDrawnAsFineAsItIsSeenCloseAndInTheFight)
{
    StartFight(GetParam().stage);
    EmptyGauge();
    RunUntil([] { return FindOfType<AwakenedForm>().Get(); }, 1000);
    RunFrames(60); // the camera has closed in
    const float close = FormTexelOnScreen();
    EXPECT_GT(close, kFewestPixelsPerTexel);
    EXPECT_LT(close, kMostPixelsPerTexel);

    RunUntil([] { return bool(FindOfType<AwakenedForm>()->CurrentAttack()); }, 1000);
    RunFrames(60);
    const float fighting = FormTexelOnScreen();
    EXPECT_GT(fighting, kFewestPixelsPerTexel);
    EXPECT_LT(fighting, kMostPixelsPerTexel);
}

INSTANTIATE_TEST_SUITE_P(Bosses, AwakenedCloseUpTest,
                         testing::Values(AwakenedBoss{"Tiger", kTiger, "bosses/tiger/awakened"},
                                         AwakenedBoss{"Spider", kSpider, "bosses/spider/awakened"},
                                         AwakenedBoss{"ThreeHeaded", kThreeHeaded,
                                                      "bosses/three_headed/awakened"},
                                         AwakenedBoss{"Snake", kSnake, "bosses/snake/awakened"}),
                         [](const auto& info) { return std::string(info.param.name); });

class BlastTest : public BossTest, public testing::WithParamInterface<float> {};

// Boss deaths blow their blasts up to several times their size, and their paper scraps fly at the viewer.
TEST_P(BlastTest, ABlastIsDrawnAsFineAsItIsSeenAtEachSizeItIsSetOffAt)
{
    LoadEmptyField();
    std::set<const Texture*> pages;
    for (int frame = 0; frame < 12; ++frame)
        AddRenderings(FindPicture("effects/explosion/frame" + std::to_string(frame)), pages);
    const auto blast = Instantiate<Explosion>(ExplosionTemplate());
    blast->SetSize(GetParam());
    blast->StartExplosion({0, 2, 0}, 0, false);

    float most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        most = std::max(most, MostPixelsPerTexel(pages));
    }
    EXPECT_GT(most, kFewestPixelsPerTexel);
    EXPECT_LT(most, kMostPixelsPerTexel);
}

// Those of small enemies, mid-bosses, the giant's head, the normal forms and the awakened forms' finale.
INSTANTIATE_TEST_SUITE_P(Sizes, BlastTest, testing::Values(0.9f, 1.5f, 2.5f, 3.5f, 6.5f),
                         [](const auto& info) {
                             return "Tenths" + std::to_string(std::lround(info.param * 10));
                         });

} // namespace
} // namespace lf
