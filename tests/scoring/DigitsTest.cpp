/*
 * Drives the digit rows of the game through their public setters and checks what a player would
 * read. Each test furnishes one "Display" object in a scene of its own, writes numbers to it, and
 * compares the text that Reading finds there. The order of writes matters, since most checks are
 * about what an earlier, longer or different number leaves behind. Positions and alpha are checked
 * too where the text alone would not show a misplaced or wrongly dimmed digit.
 */
#include "scenes/common/Digits.h"

#include "scoring/digits/HighScore.h"
#include "scoring/digits/NewNumbers.h"
#include "scoring/digits/NumberRender.h"
#include "support/EngineTest.h"
#include "support/Reading.h"

namespace lf {
namespace {

class DigitsTest : public EngineTest {
protected:
    // Builds a scene of one object.
    GameObject& Show(const std::function<void(GameObject&)>& furnish)
    {
        // The count of scenes loaded keeps the names apart when one test calls Show several times,
        // as the loop over alignments does.
        const std::string scene = "digits" + std::to_string(world.ScenesLoaded());
        world.AddScene(scene, [furnish] {
            AddMainCamera();
            furnish(NewObject("Display"));
        });
        world.LoadSceneNow(scene);
        // Frames run before the object is handed back, so tests read a display that has already
        // been through the engine's loop.
        RunFrames();
        return *Find("Display");
    }

    NewNumbers& ShowCounter(DigitAlign align)
    {
        return *Show([=](GameObject& object) {
                    AddNewNumbers(object, align, {});
                }).GetComponent<NewNumbers>();
    }
};

TEST_F(DigitsTest, EveryAlignmentReadsTheSameAndDropsTheDigitsItNoLongerNeeds)
{
    // The outer two of three digits stand 1.8 apart. Num0 is the right end of the number for Left
    // and Centre but the left end for Right, so an index alone doesn't tell a digit's place value.
    const struct {
        DigitAlign align;
        float firstDigitX, lastDigitX; // of "Num0" and "Num2", showing 305
    } cases[] = {{DigitAlign::Left, 1.8f, 0}, {DigitAlign::Right, -1.8f, 0}, {DigitAlign::Centre, 0, -1.8f}};

    for (const auto& [align, firstDigitX, lastDigitX] : cases) {
        NewNumbers& display = ShowCounter(align);
        EXPECT_EQ(Reading(display.gameObject), "0");
        // Fifteen digits don't fit: the row stops at fourteen nines. The next write, one below
        // that limit, must show exactly.
        display.SetNumber(100'000'000'000'000);
        EXPECT_EQ(Reading(display.gameObject), "99999999999999");
        display.SetNumber(99'999'999'999'998);
        EXPECT_EQ(Reading(display.gameObject), "99999999999998");
        // Going from fourteen digits to three, the other eleven must vanish.
        display.SetNumber(305);
        EXPECT_EQ(Reading(display.gameObject), "305");
        EXPECT_FLOAT_EQ(display.FindChild("Num0")->transform.LocalPosition().x, firstDigitX);
        EXPECT_FLOAT_EQ(display.FindChild("Num2")->transform.LocalPosition().x, lastDigitX);
        // SetNumber changes only what is shown; the count behind it is still 0.
        EXPECT_EQ(display.GetCount(), 0u);
    }
}

TEST_F(DigitsTest, ACounterWithCommasGroupsItsDigitsInThreesAndDropsTheCommasItNoLongerNeeds)
{
    NewNumbers& display = *Show([](GameObject& object) {
                               AddNewNumbers(object, DigitAlign::Right, {.comma = "result/tally/comma"});
                           }).GetComponent<NewNumbers>();
    EXPECT_EQ(Reading(display.gameObject), "0");
    // The lengths lie on both sides of a comma's first appearance, then reach the limit with four
    // commas. The closing 7 must drop all four along with thirteen digits.
    const struct {
        std::uint64_t value;
        const char* reading;
    } cases[] = {
        {999, "999"},
        {1'000, "1,000"},
        {33'772, "33,772"},
        {181'205'678, "181,205,678"},
        {100'000'000'000'000, "99,999,999,999,999"},
        {7, "7"},
    };
    // Hidden children are skipped, so a digit or comma no longer needed can't pass for the units.
    // The start of -1000 lies far left of the row.
    const auto rightmost = [&] {
        float x = -1000;
        for (const GameObject* child : display.gameObject.Children())
            x = IsDrawn(*child) ? std::max(x, child->transform.LocalPosition().x) : x;
        return x;
    };
    for (const auto& [value, reading] : cases) {
        display.SetNumber(value);
        EXPECT_EQ(Reading(display.gameObject), reading);
        EXPECT_FLOAT_EQ(rightmost(), 0) << "the units stay on the origin";
    }
}

TEST_F(DigitsTest, ACounterNeverFallsBelowZero)
{
    NewNumbers& counter = ShowCounter(DigitAlign::Left);
    counter.AddCount(10);
    counter.AddCount(-7);
    EXPECT_EQ(Reading(counter.gameObject), "3");
    // 3 less 5 would be -2; the count stops at 0 instead of wrapping round to a huge unsigned
    // value.
    counter.MinusCount(5);
    EXPECT_EQ(counter.GetCount(), 0u);
    EXPECT_EQ(Reading(counter.gameObject), "0");
}

TEST_F(DigitsTest, APopUpShowsOnlyTheDigitsItNeedsUpToSevenNines)
{
    GameObject& popUp = Show([](GameObject& object) { AddNumberRender(object, {}); });
    // Unlike a counter, which reads 0 at once, a pop-up is blank until its first number.
    EXPECT_EQ(Reading(popUp), "");
    // 150 to 20 drops a digit, the eight digits of 10,000,000 become seven nines, and 0 still
    // shows one figure.
    for (const auto& [value, text] : {std::pair{150, "150"}, {20, "20"}, {10'000'000, "9999999"}, {0, "0"}}) {
        popUp.GetComponent<NumberRender>()->SetNumber(value);
        EXPECT_EQ(Reading(popUp), text);
    }
    // A single figure has no room for 10; the row must go on reading 0.
    popUp.FindChild<Number>("Num0")->SetNumber(10);
    EXPECT_EQ(Reading(popUp), "0");
}

TEST_F(DigitsTest, TheBestScoreStaysPaddedWhenItFalls)
{
    GameObject& best = Show([](GameObject& object) {
        AddScoreDigits(object, {});
        object.AddComponent<HighScore>();
    });
    best.GetComponent<HighScore>()->SetScore(1'200'000);
    // Seven digits fall to six, and the freed place must show a zero again.
    best.GetComponent<HighScore>()->SetScore(999'999);
    EXPECT_EQ(Reading(best), "00000000999999");
}

// The score is padded again for every soul that pays, and only the digits that change are written: a
// write of its digits in between, and a change of length, must still show.
TEST_F(DigitsTest, ThePaddedScoreShowsEveryWriteAndDimsExactlyItsLeadingZeros)
{
    GameObject& best = Show([](GameObject& object) {
        AddScoreDigits(object, {});
        object.AddComponent<HighScore>();
    });
    HighScore& score = *best.GetComponent<HighScore>();
    // Counts the digits at full alpha; a leading zero has any other value.
    const auto lit = [&] {
        int count = 0;
        for (int index = 0; index < DigitRow::kScoreLength; ++index)
            count += best.FindChild<Renderer>("Num" + std::to_string(index))->material.color.a == 1 ? 1 : 0;
        return count;
    };
    // Each step starts from the row the last one left. SetNum turns the final 45 into 99 behind
    // the score's back, so setting 12,345 again must rewrite both digits though the score is the
    // same. Zeros inside 1,000,000 are lit, and 999 must dim four of those seven places again.
    const struct {
        std::function<void()> write;
        const char* reading;
        int lit;
    } steps[] = {
        {[&] { score.SetScore(12'345); }, "00000000012345", 5},
        {[&] { score.SetNum(1, 99); }, "00000000012399", 5},
        {[&] { score.SetScore(12'345); }, "00000000012345", 5},
        {[&] { score.SetScore(12'346); }, "00000000012346", 5},
        {[&] { score.SetScore(1'000'000); }, "00000001000000", 7},
        {[&] { score.SetScore(999); }, "00000000000999", 3},
        {[&] { score.SetScore(100'000'000'000'000); }, "99999999999999", 14},
    };
    for (const auto& [write, reading, litCount] : steps) {
        write();
        EXPECT_EQ(Reading(best), reading);
        EXPECT_EQ(lit(), litCount) << reading;
    }
}

} // namespace
} // namespace lf
