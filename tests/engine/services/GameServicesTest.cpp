/*
 * Checks the local game services: sign-in, score reports and the leaderboard screen. Requests are
 * queued and answered in order when frames run, and each names an owner without whom its answer is
 * dropped. Best scores go to a JSON file, which the tests reopen with a second instance to see
 * what was really kept.
 */
#include "engine/data/Files.h"
#include "engine/input/Input.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace lf {
namespace {

using testing::ElementsAre;

class GameServicesTest : public EngineTest {
protected:
    // The text is copied into the answer, which is called long after this function has returned.
    GameServices::Answer Note(std::string what)
    {
        return [this, what](bool success) { answers.push_back(what + (success ? " ok" : " failed")); };
    }

    GameServices& services = GameServices::Current();
    GameObject& owner = NewObject("Owner");
    std::vector<std::string> answers;
};

TEST_F(GameServicesTest, AnswersComeLaterAndInOrderAndTheBestIsKept)
{
    services.ReportScore("arcade", 9'000'000'000, owner, Note("early"));
    services.SignIn(owner, [this](bool) { services.ReportScore("arcade", 5, owner, Note("nested")); });
    services.ReportScore("arcade", 5'000'000'000, owner, Note("high"));
    services.ReportScore("arcade", 100, owner, Note("low"));
    for (const char* id : {"arcade", "novice"}) {
        services.LoadPlayerScore(id, owner, [this](const std::optional<PlayerScore>& row) {
            answers.push_back(row ? std::to_string(row->value) : "none");
        });
    }
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_TRUE(answers.empty());

    RunFrames();
    EXPECT_TRUE(services.IsSignedIn());
    // The first report fails because it stands before the sign-in, so its higher score does not
    // count; the later ones succeed because the sign-in is answered before them. The nested
    // report, made during an answer, has to wait for the next run.
    EXPECT_THAT(answers, ElementsAre("early failed", "high ok", "low ok", "5000000000", "none"));
    EXPECT_EQ(LocalGameServices(engine.storeFolder.PathOf("scores.json")).BestScore("arcade"), 5'000'000'000);
    RunFrames();
    EXPECT_EQ(answers.back(), "nested ok");
}

TEST_F(GameServicesTest, AScoreIsKeptThoughNobodyIsLeftToHearOfIt)
{
    services.SignIn(owner, Note("sign-in"));
    services.ReportScore("arcade", 7, owner, Note("report"));
    // Loading another scene removes the owner before any answer is due, yet the score must still
    // be written.
    world.AddScene("empty", [] {});
    world.LoadSceneNow("empty");
    RunFrames();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(engine.services.BestScore("arcade"), 7);
}

TEST_F(GameServicesTest, AFileWithABestThatIsNoScoreIsSetAsideWhole)
{
    const std::string path = engine.storeFolder.PathOf("other/scores.json");
    // A best is stored as a string of plain digits, so both the one with commas and the bare
    // number 12 are refused. The string "12" is still taken over, and the whole file is kept under
    // another name.
    const std::string kept = R"({"arcade": "9,999,999,999", "boss": 12, "novice": "12"})";
    WriteFileAtomically(path, kept);
    LocalGameServices other(path);
    EXPECT_TRUE(WasLogged(R"(("arcade" is no score; "boss" is no score); it is kept as)"));
    EXPECT_EQ(other.BestScore("novice"), 12);
    other.SignIn(owner, Note("sign-in"));
    other.ReportScore("arcade", 5, owner, Note("report"));
    other.DeliverAnswers();
    EXPECT_EQ(ReadFile(path + ".unreadable"), kept);
    const LocalGameServices again(path);
    EXPECT_EQ(again.BestScore("arcade"), 5);
    EXPECT_EQ(again.BestScore("novice"), 12);
    EXPECT_EQ(TimesLogged("is no score"), 1) << "the new file holds only sound bests";
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable2"));
}

TEST_F(GameServicesTest, TheLeaderboardScreenSwallowsThePressThatDismissesIt)
{
    services.SignIn(owner, Note("sign-in"));
    services.ReportScore("arcade", 1234567, owner, Note("report"));
    ConnectPad();
    services.ShowLeaderboards({{"arcade", "Arcade"}, {"novice", "Novice"}});
    std::vector<std::string> texts;
    for (const Label* label : FindAllOfType<Label>())
        texts.push_back(label->text);
    EXPECT_THAT(texts, testing::IsSupersetOf({"Arcade", "1,234,567", "Novice"}));

    TiltStick({1, 0});
    RunFrames();
    // The stick is tilted, but the game reads 0 while the screen is up.
    EXPECT_EQ(Input::Player(0).GetAxis(Axis::JoystickX), 0);

    Tap(Key::Escape);
    // Neither the press nor the later release of Escape may reach the game, even once the screen
    // has closed. The next key does.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_FALSE(Input::Player(0).WasAnyPressed() || Input::WasReleased(Key::Escape));
    }
    EXPECT_FALSE(FindOfType<LeaderboardScreen>());

    Tap(Key::Z);
    RunFrames();
    EXPECT_TRUE(Input::Player(0).WasPressed(Action::Enter));
}

} // namespace
} // namespace lf
