#include "engine/settings/Settings.h"

#include "support/EngineTest.h"

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace lf {
namespace {

class SettingsTest : public EngineTest {
protected:
    const std::string path = engine.storeFolder.PathOf("own/settings.json");
};

TEST_F(SettingsTest, ValuesKeepTheirTypesFromRunToRun)
{
    {
        Settings first(path);
        first.SetInt("int", -2147483647 - 1);
        first.SetFloat("whole", 3);
        first.SetFloat("tenth", 0.1f);
        first.SetString("text", "18446744073709551615 \"등\"");
        first.SetInt("gone", 1);
        first.Save();
        first.DeleteKey("gone");
    }
    const Settings second(path);
    EXPECT_EQ(second.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(second.GetFloat("whole"), 3);
    EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(second.GetString("text"), "18446744073709551615 \"등\"");
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_EQ(second.GetInt("whole", 7), 7);
    EXPECT_EQ(second.GetString("int", "0"), "0");
}

TEST_F(SettingsTest, EveryUnreadableFileIsSetAsideWhole)
{
    const std::vector<std::string> broken = {R"({"A": 1, "B)", "\xff\xfe junk", "", "[1]",
                                             R"({"A": 1, "B": 4294967297})"};
    for (const std::string& content : broken) {
        WriteFileAtomically(path, content);
        Settings fresh(path);
        EXPECT_FALSE(fresh.HasKey("A"));
        fresh.SetInt("C", 1);
    }
    EXPECT_TRUE(WasLogged(path + ".unreadable"));
    EXPECT_EQ(Settings(path).GetInt("C"), 1);
    for (std::size_t i = 0; i < broken.size(); ++i)
        EXPECT_EQ(ReadFile(path + ".unreadable" + (i > 0 ? std::to_string(i + 1) : "")), broken[i]);
}

TEST_F(SettingsTest, AFailedSaveIsLoggedAndTriedAgain)
{
    const std::string fileInTheWay = engine.storeFolder.PathOf("own");
    WriteFileAtomically(fileInTheWay, "");
    Settings store(path);
    store.SetInt("A", 1);
    store.Save();
    EXPECT_TRUE(WasLogged("cannot write " + path));
    EXPECT_EQ(store.GetInt("A"), 1);

    std::filesystem::remove(fileInTheWay);
    store.Save();
    EXPECT_EQ(Settings(path).GetInt("A"), 1);
}

using SettingsDeathTest = SettingsTest;

TEST_F(SettingsDeathTest, BeingKilledHalfWayThroughASaveLeavesTheOldFile)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    Settings(path).SetString("A", "old");
    const auto saveUntilKilled = [&] {
        const rlimit smallFiles{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Settings(path).SetString("A", std::string(100000, 'x'));
    };
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Settings(path).GetString("A"), "old");
}

} // namespace
} // namespace lf
