/*
 * Exercises the long-lived services: scores and leaderboards, translated texts, menu input and
 * sound. Scores pass from the platform manager to a stored best and a leaderboard service, and
 * answers come back on later frames through events that end with their listener, so the tests step
 * frames between asking and checking. Some tests write stored values directly, to put the store
 * and the service out of step. SlowSignIn holds sign-in answers back so that calls made in between
 * can be checked.
 */
#include "scenes/common/Services.h"

#include "core/EnvValue.h"
#include "core/LocalizeManager.h"
#include "core/audio/AudioPlay.h"
#include "core/audio/BGMPlayer.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/SafeAreaCameraAdjuster.h"
#include "core/input/UIKeyController.h"
#include "core/platform/MobileRankingInterface.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/ui/Label.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/ranking/ScoreRequestHelper.h"
#include "scenes/Stagecraft.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lf {

namespace {

using testing::ElementsAre;

TEST(ScoreText, AnythingButADecimalNumberReadsAsZero)
{
    EXPECT_EQ(ParseScore("18446744073709551615"), 18446744073709551615u);
    // The whole text must be a number that fits: "12x" gives 0, not 12, and one above the 64-bit
    // maximum gives 0 instead of wrapping.
    for (const char* text : {"", "abc", "12x", "-5", "1.5", "18446744073709551616"})
        EXPECT_EQ(ParseScore(text), 0u) << text;
}

TEST(RankingRow, HashesWrapAndAnAbsentTextCountsAsZero)
{
    const SScoreInfo row{.isSetting = 1, .mode = 3, .rank = 2'000'000'000, .heroIndex = -1};
    std::uint32_t expected = 1;
    // isSetting seeds the hash, then rank, mode, the texts and heroIndex are folded in that order.
    // The first round gives 397 ^ 2,000,000,000 = 2,000,000,397, and the next product already
    // wraps at 32 bits. The -1 enters as 0xFFFFFFFF.
    for (const std::uint32_t field : {2'000'000'000u, 3u, 0u, 0u, 0u, 0xFFFF'FFFFu})
        expected = expected * 397 ^ field;
    EXPECT_EQ(row.GetHashCode(), expected);
    EXPECT_NE((SScoreInfo{.score = "1"}).GetHashCode(), SScoreInfo{}.GetHashCode());
}

TEST(Restart, KeepsTheBestScoreForTheLeaderboardScreenAndUnsavedSettings)
{
    const TemporaryFolder store;
    {
        // The block ends the first engine before the second opens the same folder. Nothing saves
        // the option explicitly, so shutting down has to. The score needs more than 32 bits.
        Engine engine({.storeFolder = store.Path()});
        PlatformManager::Instance().SetScore({.mode = EnvValue::GAME_MODE_NOVICE, .score = "5000000000"});
        CustomPlayerPrefs::SetInt(PrefKey::OPTION_BGM, 1);
    }

    Engine engine({.storeFolder = store.Path()});
    auto& cache = NewObject("Ranks").AddComponent<ScoreManager>();
    engine.Step();
    engine.Step();
    PlatformManager::Instance().ShowNativeLeaderboard();

    std::vector<std::string> texts;
    for (const Label* label : FindAllOfType<Label>())
        texts.push_back(label->text);
    const auto title = std::ranges::find(texts, "Novice");
    ASSERT_NE(title, texts.end());
    EXPECT_EQ(title[1], "5,000,000,000");
    EXPECT_EQ(cache.GetHighScore(EnvValue::GAME_MODE_NOVICE), "5000000000");
    EXPECT_EQ(CustomPlayerPrefs::GetInt(PrefKey::OPTION_BGM), 1);
}

class RankingTest : public EngineTest {
protected:
    RankingTest()
    {
        RunFrames(2);
        // Tied to the listener object, whose life bounds the subscription. Failures also carry a
        // row, since at(0) would throw on an empty list.
        platform.OnGetUsersResult.Subscribe(
            listener, [this](bool success, const auto& rows) { answers.emplace_back(success, rows.at(0)); });
    }

    std::optional<std::int64_t> Reported() const { return engine.services.BestScore("lanternfall.arcade"); }

    PlatformManager& platform = PlatformManager::Instance();
    GameObject& listener = NewObject("Listener");
    std::vector<std::pair<bool, SScoreInfo>> answers;
};

TEST_F(RankingTest, TheStoredBestOnlyRises)
{
    EXPECT_EQ(Reported(), 0);
    // The empty and junk texts read as zero, so like 1500 they cannot replace 2000.
    for (const char* score : {"2000", "1500", "", "junk"})
        platform.SetScore({.score = score});
    EXPECT_EQ(settings.GetString("0_SCORE"), "2000");
}

TEST_F(RankingTest, AnAnswerBringsBothSidesUpToTheBetterScore)
{
    // Written past the platform, so the service still has 0 and asking for the rank reports 2000.
    // In the second half the damaged text reads as zero, and the service's 2000 is written back.
    // Both answers therefore show the same row.
    settings.SetString("0_SCORE", "2000");
    platform.GetUsersRank(0);
    RunFrames();
    EXPECT_EQ(Reported(), 2000);

    settings.SetString("0_SCORE", "damaged");
    platform.GetUsersRank(0);
    RunFrames();
    EXPECT_EQ(settings.GetString("0_SCORE"), "2000");
    EXPECT_EQ(settings.GetInt("0_RANK"), 1);

    const std::pair best(true, SScoreInfo{0, 0, 1, "2000", "0", "Player", 0});
    EXPECT_THAT(answers, ElementsAre(best, best));
}

TEST_F(RankingTest, CoopSubmitsNothingAndIsRefusedLater)
{
    platform.SetScore({.mode = EnvValue::GAME_MODE_LOCALCOOP, .score = "700"});
    platform.GetUsersRank(EnvValue::GAME_MODE_LOCALCOOP);
    // Even a refusal does not arrive inside the call but a frame later, so a caller can finish its
    // own setup first.
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(std::pair(false, SScoreInfo{0, 5, 0, "0", "0", "", 0})));
}

TEST_F(RankingTest, ACacheIsFilledWhileOneThatDiedHearsNothing)
{
    settings.SetString("4_SCORE", "900");
    auto& cache = NewObject("Ranks").AddComponent<ScoreManager>();
    auto& doomed = NewObject("Doomed").AddComponent<ScoreManager>();
    // Destroyed before the answers arrive, so its pending requests must not reach it.
    Destroy(doomed.gameObject);
    RunFrames(2);
    EXPECT_EQ(cache.GetHighScore(4), "900");
    // Ranks count from 0. A score above the best takes place 0, and an equal one goes behind it to
    // 1.
    EXPECT_EQ(cache.GetRank(4, 901), 0);
    EXPECT_EQ(cache.GetRank(4, 900), 1);
    EXPECT_EQ(cache.GetRank(4, 0), ScoreManager::LAST_RANK_NUM);
}

TEST_F(RankingTest, LocalTablesMixEntriesWithHouseRows)
{
    auto& cache = NewObject("Ranks").AddComponent<ScoreManager>();
    const SScoreInfo entry{1, 2, 0, "123", "45", "MOTH", 1};
    // Saved before the table is filled, so the house rows go around it. The key's rank counts from
    // 1 while GetRankInfo counts from 0, so both checks look at the same entry.
    cache.SaveScoreBoard(1, entry);
    cache.CreateBaseScore();
    EXPECT_EQ(settings.GetString("CUSTOMIZE_SCORE_INFO_NAME_RANK_1"), "MOTH");
    EXPECT_EQ(cache.GetRankInfo(2, 0), entry);
    EXPECT_EQ(cache.GetRankInfo(2, 9), (SScoreInfo{0, 2, 0, "55000", "55000", "girl10", 1}));

    cache.ResetScoreBoard();
    cache.CreateBaseScore();
    EXPECT_EQ(cache.GetRankInfo(2, 0).name, "zivuvir1");
}

TEST_F(RankingTest, TheHelperWaitsForBothAnswers)
{
    ScoreRequestHelper helper;
    std::vector<int> modes;
    helper.RankingRetrieved.Subscribe(listener,
                                      [&](int mode, const auto&, const auto&) { modes.push_back(mode); });
    helper.RequestsScoresForGameMade(3, 1, 10);
    RunFrames();
    EXPECT_TRUE(TakeError("UpdateRanking ignored"));
    EXPECT_TRUE(modes.empty());

    // A frame alone has raised no result. The range answer is raised by hand here, and with it the
    // helper reports mode 3 once.
    platform.OnGetRankRangeResult.Raise(true, {});
    EXPECT_THAT(modes, ElementsAre(3));
    // Case is ignored, but the whole name must match, so a longer one is refused.
    EXPECT_TRUE(helper.IsUserScore({.name = "pLAYER"}));
    EXPECT_FALSE(helper.IsUserScore({.name = "Players"}));
}

// A platform whose sign-in answers only when the test says so.
class SlowSignIn final : public GameServices {
public:
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(const Referable&, Answer answer) override { signIns.push_back(std::move(answer)); }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, const Referable&, Answer) override
    {
        reports.emplace_back(leaderboardId, score);
    }
    void LoadPlayerScore(const std::string&, const Referable&, ScoreAnswer) override {}
    void ShowLeaderboards(const std::vector<Leaderboard>& leaderboards) override
    {
        for (const Leaderboard& leaderboard : leaderboards)
            shown.push_back(leaderboard.id);
    }

    void Answer(bool success)
    {
        // Set before the callback runs, so code inside it already sees the new state.
        signedIn = success;
        signIns.back()(success);
    }

    bool signedIn = false;
    // Qualified because the method Answer hides the type of that name here.
    std::vector<GameServices::Answer> signIns;
    std::vector<std::pair<std::string, std::int64_t>> reports;
    std::vector<std::string> shown;
};

TEST_F(RankingTest, OneSignInAtATimeAndOnlyTheFirstReportsEveryBest)
{
    using Report = std::pair<std::string, std::int64_t>;
    settings.SetString("3_SCORE", "42");
    SlowSignIn services;
    MobileRankingInterface boards(services);

    boards.Init();
    // A sign-in is already waiting, so no second one starts, yet the score goes to the service at
    // once.
    boards.SetScore({.mode = 1, .score = "300"});
    EXPECT_EQ(services.signIns.size(), 1u);
    EXPECT_THAT(services.reports, ElementsAre(Report("lanternfall.boss_rush", 300)));

    services.Answer(false);
    EXPECT_TRUE(WasLogged("Failed to authenticate"));
    // After the refusal, a new score asks for another sign-in. When that one succeeds there are
    // two reports, 300 and 7: the stored 42 of mode 3 is not sent.
    boards.SetScore({.mode = 4, .score = "7"});
    ASSERT_EQ(services.signIns.size(), 2u);
    services.Answer(true);
    EXPECT_EQ(services.reports.size(), 2u);

    // A first sign-in that succeeds reports the stored best of every mode.
    services.signedIn = false;
    services.reports.clear();
    boards.Init();
    services.Answer(true);
    EXPECT_THAT(services.reports,
                ElementsAre(Report("lanternfall.arcade", 0), Report("lanternfall.boss_rush", 300),
                            Report("lanternfall.customize", 0), Report("lanternfall.novice", 42),
                            Report("lanternfall.hardcore", 7)));
    EXPECT_TRUE(WasLogged("Authenticated"));
}

TEST_F(RankingTest, AModeThatTheTableMissesKeepsItsBestAtHome)
{
    using Report = std::pair<std::string, std::int64_t>;
    SlowSignIn services;
    // The second argument supplies the table text, here from a resource that cannot be read. The
    // error comes at construction, and later calls go on without leaderboards: bests are stored
    // and shown on a local screen.
    MobileRankingInterface none(services, [](std::string_view) { return LoadText("Nothing"); });
    EXPECT_TRUE(TakeError("\"Leaderboards\" cannot be read, so there are no leaderboards"));
    none.Init();
    services.Answer(true);
    none.SetScore({.mode = 1, .score = "300"});
    settings.SetString("4_SCORE", "12345678901234");
    none.ShowNativeLeaderboard();
    EXPECT_TRUE(services.reports.empty());
    EXPECT_TRUE(services.shown.empty());
    EXPECT_TRUE(WasLogged("there are no leaderboards to show"));
    EXPECT_EQ(settings.GetString("1_SCORE"), "300");
    // The player who asked sees every mode's best all the same, and why they come from this device.
    const Ref<GameObject> screen = Find("Leaderboards");
    ASSERT_TRUE(screen);
    std::vector<std::string> texts;
    for (const Label* label : screen->GetComponentsInChildren<Label>())
        texts.push_back(label->text);
    EXPECT_THAT(texts,
                testing::IsSupersetOf({"Arcade", "—", "Boss Rush", "300", "Custom", "Novice", "Hardcore",
                                       "12,345,678,901,234", "No leaderboards: bests kept on this device"}));

    // Rows belong to modes by position, so two rows cover modes 0 and 1, and mode 3 has no
    // leaderboard. The services object is still signed in from above, so no Init is needed.
    MobileRankingInterface two(services, [](std::string_view) { return "arcade,Arcade\nrush,Boss Rush\n"; });
    EXPECT_TRUE(TakeError("\"Leaderboards\" names 2 of the 5"));
    two.SetScore({.mode = 3, .score = "7"});
    two.SetScore({.mode = 1, .score = "200"});
    two.ShowNativeLeaderboard();
    // The service gets the score just made, 200, although the stored best is 300.
    EXPECT_THAT(services.reports, ElementsAre(Report("rush", 200)));
    EXPECT_THAT(services.shown, ElementsAre("arcade", "rush"));
    EXPECT_EQ(settings.GetString("3_SCORE"), "7");
}

TEST_F(RankingTest, TheFirstManagerOutlivesScenesAndFitsTheirCameras)
{
    world.AddScene("second", [] {
        NewObject("Rival").AddComponent<PlatformManager>();
        AddMainCamera();
        AddUICamera().gameObject.tag = "ClearCamera";
    });
    world.LoadSceneNow("second");
    RunFrames(2);
    EXPECT_THAT(FindAllOfType<PlatformManager>(), ElementsAre(&platform));
    // The adjuster sits on the new scene's main camera and not on its UI camera, and none is left
    // from the scene before.
    EXPECT_THAT(FindAllOfType<SafeAreaCameraAdjuster>(),
                ElementsAre(Find<SafeAreaCameraAdjuster>("Main Camera").Get()));
}

using LocalizeTest = EngineTest;

TEST_F(LocalizeTest, EveryTableHoldsEveryKey)
{
    std::vector<std::string> keys = {"GAME_START",      "MENU_OPTION",   "MENU_CREDITS", "MENU_RANKING",
                                     "MENU_ARCADE",     "MENU_HARDCORE", "MENU_NOVICE",  "MENU_BOSSRUSH",
                                     "MENU_NORMAL",     "MENU_HARD",     "MENU_EXTREAM", "MENU_EASY",
                                     "MENU_SCORE_WAIT", "CUSTOM_GRAZE",  "CUSTOM_COUNT", "CUSTOM_GAUGE",
                                     "CUSTOM_ATTACK",   "CUSTOM_HP",     "CUSTOM_BOMB"};
    for (int text = 1; text <= 5; ++text) {
        keys.push_back(fmt::format("TUTORIAL_{}", text));
        keys.push_back(fmt::format("TUTORIAL_MOBILE_{}", text));
    }
    for (const char* table : {"Localize", "Localize_en", "Localize_cn", "Localize_jp", "Localize_kr"}) {
        LocalizeManager::LoadTable(LoadText(table));
        // The check below catches blank texts. A missing key comes back as its own name, with an
        // error in the log.
        for (const std::string& key : keys)
            EXPECT_NE(LocalizeManager::GetExplain(key), "") << table << ": " << key;
    }
}

TEST_F(LocalizeTest, TheTextsChangeWithTheLanguageOnlyWhenAskedTo)
{
    const auto text = [] { return LocalizeManager::GetExplain("MENU_OPTION"); };
    for (const auto& [language, word] :
         {std::pair{1, "音乐"}, {2, "音楽"}, {3, "음악"}, {7, "music"}, {0, "music"}}) {
        // Storing the number changes no text until SetLocalizeData reads it. 0 and the unknown 7
        // both give English.
        settings.SetInt(PrefKey::LANGUAGE_STATE, language);
        LocalizeManager::SetLocalizeData();
        EXPECT_THAT(text(), testing::HasSubstr(word));
    }

    settings.SetInt(PrefKey::LANGUAGE_STATE, EnvValue::LANGUAGE_KOR);
    // A new component does not reload the table, so the texts stay English although Korean is now
    // stored.
    NewObject("Later").AddComponent<LocalizeManager>();
    RunFrames();
    EXPECT_THAT(text(), testing::HasSubstr("music"));
}

TEST_F(LocalizeTest, AFaultyTableIsReportedAndStillUsable)
{
    // Quotes protect the comma, and a doubled quote stands for one. The repeated A keeps its first
    // text, BARE has no comma and gets an empty one, and the blank line and lone comma do not stop
    // B from being read.
    LocalizeManager::LoadTable("A,\"first, \"\"quoted\"\"\"\r\nA,second\nBARE\n\n,\nB,after\n");
    EXPECT_TRUE(TakeError("repeated"));
    EXPECT_EQ(LocalizeManager::GetExplain("A"), "first, \"quoted\"");
    EXPECT_EQ(LocalizeManager::GetExplain("BARE"), "");
    EXPECT_EQ(LocalizeManager::GetExplain("B"), "after");
    EXPECT_EQ(LocalizeManager::GetExplain("LOST"), "LOST");
    EXPECT_TRUE(TakeError("LOST"));
}

using MenuKeysTest = EngineTest;

TEST_F(MenuKeysTest, AStickPushCountsOnceUntilItComesBack)
{
    UIKeyController& keys = AddUIController();
    ConnectPad();
    const auto pressesDown = [&](float tilt) {
        TiltStick({0, tilt});
        RunFrames();
        // Runs before the key is read, so a centred stick is freed first. Swinging to the other
        // side does not free it: going from 1 to -1 and back to 1 gives no second press, but a
        // frame at 0 does.
        keys.CheckNeutralAxis();
        return keys.GetDownKey();
    };
    for (const auto& [tilt, isPress] :
         {std::pair{1.0f, true}, {1, false}, {-1, false}, {1, false}, {0, false}, {1, true}})
        EXPECT_EQ(pressesDown(tilt), isPress);
}

TEST_F(MenuKeysTest, PadStatusChangesWithTheFirstAndTheLastPad)
{
    UIKeyController& keys = AddUIController();
    std::vector<bool> changes;
    keys.ExternalControllerConnectedStatusChange.Subscribe(keys,
                                                           [&](bool status) { changes.push_back(status); });
    ConnectPad();
    // The key press makes the keyboard count as a controller beside the pad. Pulling the pad
    // therefore changes nothing, and the status turns false once a touch puts the keyboard away.
    // The cancel itself is seen a frame late.
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(keys.GetCancelKey());
    RunFrames();
    EXPECT_TRUE(keys.GetCancelKey());

    DisconnectPad();
    RunFrames();
    EXPECT_THAT(changes, ElementsAre(true));
    TapAt({0.5f, 0.5f}); // which puts the keyboard away
    RunFrames();
    EXPECT_THAT(changes, ElementsAre(true, false));
}

class SoundTest : public EngineTest {
protected:
    static int VoicesPlaying()
    {
        return static_cast<int>(std::ranges::count_if(FindAllOfType<AudioPlay>(), &AudioPlay::IsPlay));
    }

    FxSoundPlayer& effects = AddSfxPlayer();
    BGMPlayer& music = AddBgmPlayer();
};

TEST_F(SoundTest, EveryEffectHasItsVoicesAndTheOptionSilencesThem)
{
    const auto playAll = [&] {
        // Runs one past kEffectCount on purpose, so a number outside the range has to be harmless.
        for (int num = 0; num <= FxSoundPlayer::kEffectCount + 1; ++num)
            effects.PlayFxSound(num);
    };
    settings.SetInt(PrefKey::OPTION_SFX, 1);
    RunFrames();
    playAll();
    EXPECT_EQ(VoicesPlaying(), 0);

    effects.SetOption(0);
    // No frame passes between rounds, so no voice ends. The first round starts 26, the next two
    // find a free voice for five effects each, and at 36 a further round adds none.
    for (const int voices : {26, 31, 36, 36}) {
        playAll();
        EXPECT_EQ(VoicesPlaying(), voices);
    }
}

TEST_F(SoundTest, StageMusicStartsWhenItExistsAndFollowsThePause)
{
    music.StartBGM();
    // The music is created some frames after the request, and playing is checked a frame later
    // still.
    EXPECT_EQ(RunUntil([&] { return music.IsCreateBGM(); }), 7);
    RunFrames();
    EXPECT_TRUE(music.IsPlaying());

    Broadcast(Message::OnPauseGame);
    RunFrames();
    EXPECT_FALSE(music.IsPlaying());
    Broadcast(Message::OnResumeGame);
    RunFrames();
    EXPECT_TRUE(music.IsPlaying());

    music.FadeOut();
    // The fade spans about 251 frames, while boss music starts within its call.
    EXPECT_NEAR(RunUntil([&] { return !music.IsPlaying(); }), 251, 1);
    EXPECT_FALSE(music.IsPlayBossBGM());
    music.StartBossBGM();
    EXPECT_TRUE(music.IsPlayBossBGM());
}

TEST_F(SoundTest, TheMusicOptionKeepsEverythingSilent)
{
    settings.SetInt(PrefKey::OPTION_BGM, 1);
    music.StartBGM();
    RunFrames(10);
    music.FadeOut();
    music.StartBossBGM();
    // Here 1 means off. StartBGM still sets m_nowPlayBGM, which is read here, but a fade on music
    // that does not play is not reported as ended.
    EXPECT_FALSE(music.IsPlaying() || music.IsPlayBossBGM() || music.m_nowPlayBGM->IsFadeEnd());
}

TEST_F(SoundTest, PlayersKeptAcrossALoadUnderThePauseStillPlayTheEnding)
{
    music.StartBGM();
    RunFrames(10);
    Broadcast(Message::OnPauseGame);
    RunFrames();
    // Both players survive the load while paused, and no OnResumeGame follows, so the ending has
    // to start in spite of the pause they took along.
    music.gameObject.Persist();
    effects.gameObject.Persist();
    world.AddScene("bare", [] {});
    world.LoadSceneNow("bare");

    effects.PlayFxSound(FxSoundPlayer::EXPLOSION);
    music.PlayEnding();
    RunFrames(3);
    EXPECT_TRUE(music.IsPlaying());
}

} // namespace

} // namespace lf
