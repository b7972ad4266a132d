/*
 * Drives the credits and tutorial scenes frame by frame, at 60 frames a second, and checks what is
 * on screen, which errors are reported and which scene comes next. Most tests load a scene, put
 * their own text or input into it, then run a set number of frames or wait for a condition. The
 * parser of credits lines is tested alone, without a scene.
 */
#include "core/LocalizeManager.h"
#include "core/audio/BGMPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/credits/CreditsLine.h"
#include "frontend/credits/CreditsRoll.h"
#include "frontend/credits/TitleCredits.h"
#include "frontend/tutorial/FakeBullet.h"
#include "frontend/tutorial/TutoHero.h"
#include "frontend/tutorial/TutorialManager.h"
#include "scenes/common/Services.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace lf {
namespace {

class SceneFlowTest : public EngineTest {
protected:
    // Hands back the number of frames that RunUntil counted, so callers can check a duration as
    // well as the arrival.
    int FramesUntilScene(std::string_view name)
    {
        return RunUntil([&] { return ActiveSceneName() == name; });
    }
};
using CreditsTest = SceneFlowTest;
using TutorialTest = SceneFlowTest;

TEST(CreditsLineTest, SplitsColumnsAndCommands)
{
    using enum CreditsToken::Kind;
    // A blank line still yields one empty column. A bar inside quotes does not split, a command
    // comes out ahead of the column it stands in, and the text on both sides of it joins to "a b".
    // A command that is never closed is dropped with its quote, and the text before it stays.
    const std::pair<const char*, std::vector<CreditsToken>> cases[] = {
        {" \r", {{Column, ""}}},
        {" a | b ", {{Column, "a"}, {Column, "b"}}},
        {R"(a \ text {"x|y"}b|)", {{Command, "text", "x|y"}, {Column, "a b"}, {Column, ""}}},
        {R"(kept \img{"open|)", {{Column, "kept"}}},
    };
    for (const auto& [line, tokens] : cases)
        EXPECT_EQ(ParseCreditsLine(line), tokens) << line;
}

TEST_F(CreditsTest, TextsFillColumnsFromTheLeftAndAnUnknownStyleIsOnlyReported)
{
    world.LoadSceneNow("credits");
    const Ref<CreditsRoll> roll = FindOfType<CreditsRoll>();
    // Three columns, the first of them empty. It makes no label, which leaves two, and the unknown
    // style costs an error but not the text "first".
    roll->credits = R"(|\text{"missing"}first|\text{"right"}second)";
    RunFrames();
    EXPECT_TRUE(TakeError("missing"));
    EXPECT_TRUE(TakeError("never end"));

    const std::vector<Label*> labels = FindAllOfType<Label>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FLOAT_EQ(labels[0]->transform.LocalPosition().x, -120);
    EXPECT_FLOAT_EQ(labels[1]->transform.LocalPosition().x, -52);
    // The roll runs out with the scene still in place: this text has nothing that ends the
    // credits, which is what the second error reports.
    RunUntil([] { return FindAllOfType<Label>().empty(); });
    EXPECT_EQ(ActiveSceneName(), "credits");
}

TEST_F(CreditsTest, AnEventLineLeavesAGapOfOneLineAndPicturesFillColumnsFromTheLeft)
{
    world.LoadSceneNow("credits");
    const Ref<CreditsRoll> roll = FindOfType<CreditsRoll>();
    roll->credits = "above\n\\event{\"ping\"}\nbelow|\\img{\"lamp\"}";
    std::vector<std::size_t> labelsAtEvent;
    roll->eventCallback.Subscribe(*roll, [&](const std::string& name) {
        EXPECT_EQ(name, "ping");
        labelsAtEvent.push_back(FindAllOfType<Label>().size());
    });
    RunUntil([] { return FindAllOfType<Label>().size() == 2; }, 600);
    // Only "above" was up when the event came, so the callback saw one label. A second call would
    // have added a second entry to the list.
    EXPECT_EQ(labelsAtEvent, std::vector<std::size_t>{1}) << "raised once, when its line came";

    const std::vector<Label*> labels = FindAllOfType<Label>();
    const float line = labels[0]->PreferredHeight() + labels[0]->style.lineSpacing;
    // Speed is in units a second, so this is the way rolled in one frame. A line can appear up to
    // a frame late, and the distance may be off by that much.
    const float oneFrame = roll->scrollSpeed / 60;
    EXPECT_NEAR(labels[0]->transform.LocalPosition().y - labels[1]->transform.LocalPosition().y, 2 * line,
                oneFrame);
    std::vector<const Image*> rolling;
    // The scene holds other images too; only direct children of the roll were made from the
    // credits text.
    for (const Image* image : FindAllOfType<Image>())
        if (image->gameObject.Parent() == Ref<GameObject>(roll->gameObject))
            rolling.push_back(image);
    ASSERT_EQ(rolling.size(), 1u);
    // Two columns have their centres a quarter of the width either side of the middle, for
    // instance -100 and 100 at a width of 400. The picture is written in the second but is the
    // first picture of its line, so it goes to the first.
    EXPECT_FLOAT_EQ(rolling[0]->transform.LocalPosition().x, -roll->size.x / 4) << "the first of two columns";
    EXPECT_TRUE(TakeError("never end"));
}

TEST_F(CreditsTest, AtAStandstillNoFurtherLineIsTaken)
{
    world.LoadSceneNow("credits");
    const Ref<CreditsRoll> roll = FindOfType<CreditsRoll>();
    roll->credits = "one\ntwo";
    RunFrames();
    // The first line is already up. Ten seconds at speed 0 bring no second one, so lines are taken
    // by the distance rolled and not by the time passed.
    roll->scrollSpeed = 0;
    RunFrames(600);
    EXPECT_EQ(FindAllOfType<Label>().size(), 1u);
    EXPECT_TRUE(TakeError("never end"));
}

TEST_F(CreditsTest, AfterARunTheyPlayTheEndingToTheFinishAndLeaveNoPlayerBehind)
{
    // A Ref turns false once its object is gone, which is how the last check sees that the player
    // was destroyed along the way.
    const Ref<BGMPlayer> music = AddBgmPlayer();
    RunFrames(5);
    TitleCredits::LoadCreditsScene(true);
    RunFrames(10);
    EXPECT_TRUE(std::ranges::any_of(FindAllOfType<AudioSource>(), [](const AudioSource* source) {
        return source->IsPlaying() && source->ClipName() == "music/ending";
    }));
    // 1800 frames, so the ending must run for more than half a minute before the result scene
    // comes up.
    EXPECT_GT(FramesUntilScene("result"), 30 * 60);
    EXPECT_FALSE(music);
}

TEST_F(CreditsTest, InputIsIgnoredForOneSecondAndThenLeadsToTheTitle)
{
    world.LoadSceneNow("credits");
    // Sent in the first moment and ignored. The 90 frames after it are a second and a half, long
    // enough to show that the key was not merely held back until input is allowed.
    Tap(Key::Enter);
    RunFrames(90);
    EXPECT_EQ(ActiveSceneName(), "credits");
    TapAt({0.5f, 0.5f});
    EXPECT_LE(FramesUntilScene("title"), 18);
}

TEST_F(TutorialTest, LeftAloneItShowsFiveLessonsForTheDeviceInUseAndStartsTheGame)
{
    // The touch texts must come first: the pad connected at the end of a round stays connected,
    // and the second round then expects the other set of texts.
    for (const std::string prefix : {"TUTORIAL_MOBILE_", "TUTORIAL_"}) {
        world.LoadSceneNow("tutorial");
        const Ref<Label> box = FindOfType<TutorialManager>()->m_tutoTextBox;
        RunFrames();
        // Waits for the lessons in their order, each with a limit of its own, by comparing the box
        // with the localized text of keys such as TUTORIAL_MOBILE_1.
        for (const char lesson : {'1', '2', '3', '4', '5'})
            RunUntil([&] { return box->text == LocalizeManager::GetExplain(prefix + lesson); }, 1000);
        // Uses up most of the last lesson's gauge and leaves 100 frames of it for the count below.
        RunFrames(400);
        EXPECT_LT(FindAllOfType<FakeBullet>().size(), 70u) << "spent shots destroy themselves";
        // The rest of the gauge, five seconds, and the fade.
        EXPECT_NEAR(FramesUntilScene("gameScene"), 100 + 301 + 101, 2);
        ConnectPad();
        RunFrames();
    }
}

TEST_F(TutorialTest, TheDemoShipFiresSevenEveryThirdFrameAndOnlyStoppingPutsItsLasersOut)
{
    world.LoadSceneNow("tutorial");
    RunFrames(); // the script's first lesson waits two seconds
    TutoHero& ship = *FindOfType<TutoHero>();
    const auto shots = [] { return FindAllOfType<FakeBullet>(); };

    // The first volley leaves in the next frame. Two frames later there are still seven shots, and
    // the frame after that brings them to fourteen.
    ship.SetAttackType(TutoHero::Straight);
    RunFrames();
    ASSERT_EQ(shots().size(), 7u);
    std::vector<float> xs;
    for (const FakeBullet* shot : shots())
        xs.push_back(shot->transform.Position().x);
    RunFrames(2);
    EXPECT_EQ(shots().size(), 7u) << "one volley in three frames";
    // Pairs each shot with its earlier x by index, which needs the same seven shots in the same
    // order; the count just above makes sure that no volley came between.
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(shots()[i]->transform.Position().x, xs[i], 1e-5f) << "straight up";
    EXPECT_NEAR(std::ranges::max(xs) - std::ranges::min(xs), 2.6f, 1e-5f);
    RunFrames();
    EXPECT_EQ(shots().size(), 14u);

    const auto lasersOn = [&] {
        return std::ranges::count_if(ship.m_heroLaser, [](const auto& laser) { return laser->IsActive(); });
    };
    ship.SetAttackType(TutoHero::SuperWithLasers);
    RunFrames();
    EXPECT_EQ(lasersOn(), 4);
    ship.SetAttackType(TutoHero::Spread);
    RunFrames();
    EXPECT_EQ(lasersOn(), 4) << "another shot leaves them burning";
    // No frame is run after this call: the lasers must go out within it, whereas lighting them was
    // given a frame.
    ship.SetAttackType(TutoHero::None);
    EXPECT_EQ(lasersOn(), 0);
}

TEST_F(TutorialTest, ItCanBeSkippedByKeyOrTouchButNotInItsFirstTwoSeconds)
{
    const std::function<void()> skips[] = {[&] { Tap(Key::Escape); }, [&] { TapAt({0.5f, 0.935f}); }};
    for (const auto& skip : skips) {
        world.LoadSceneNow("tutorial");
        // Comes too early and must have no effect, not even a late one, so the scene is checked
        // again after 300 frames. The second skip works and has about the length of the fade to
        // reach the game.
        skip();
        RunFrames(300);
        EXPECT_EQ(ActiveSceneName(), "tutorial");
        skip();
        EXPECT_LE(FramesUntilScene("gameScene"), 103);
    }
}

} // namespace
} // namespace lf
