#include "bosses/BossTest.h"
#include "bosses/forms/AwakenedForm.h"
#include "bullets/explosions/Explosion.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/SpriteRenderer.h"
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
    // As the camera closes in and as it goes back, the form passes through every size in between.
    float mostOnTheWay = 0;
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            mostOnTheWay = std::max(mostOnTheWay, FormTexelOnScreen());
        }
    };
    watch(60); // the camera has closed in
    const float close = FormTexelOnScreen();
    EXPECT_GT(close, kFewestPixelsPerTexel);
    EXPECT_LT(close, kMostPixelsPerTexel);

    RunUntil([] { return bool(FindOfType<AwakenedForm>()->CurrentAttack()); }, 1000);
    watch(60);
    EXPECT_LT(mostOnTheWay, kMostPixelsPerTexel);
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

struct BlownUp {
    const char* name;
    const char* picture;
    float scale;
};

class BlownUpPictureTest : public BossTest, public testing::WithParamInterface<BlownUp> {};

// Pictures that grow on the field: the magic circles opened to their largest, the lotus of a second
// collection as it sweeps out over the field.
TEST_P(BlownUpPictureTest, APictureIsDrawnAsFineAsItIsSeenAtTheSizeItGrowsTo)
{
    LoadEmptyField();
    const Picture* picture = FindPicture(GetParam().picture);
    NewObject("shown", {0, 2, 0})
        .AddComponent<SpriteRenderer>(picture)
        .transform.SetLocalScale(GetParam().scale);
    std::set<const Texture*> pages;
    AddRenderings(picture, pages);
    const float most = MostPixelsPerTexel(pages);
    EXPECT_GT(most, kFewestPixelsPerTexel);
    EXPECT_LT(most, kMostPixelsPerTexel);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BlownUpPictureTest,
                         testing::Values(BlownUp{"CircleWaiting", "bosses/circle/circle", 1.2f},
                                         BlownUp{"CircleOpen", "bosses/circle/circle", 2},
                                         BlownUp{"SnakesCircleOpen", "bosses/circle/circle", 2.8f},
                                         BlownUp{"LotusSetOff", "effects/shockwave", 1},
                                         BlownUp{"LotusAtTheEdges", "effects/shockwave", 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lf
