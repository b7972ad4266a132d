/*
 * Checks that settings survive from run to run and that no failure costs the player a file. The
 * tests build a store on a path, save, and open the path again to compare. In between they break
 * the contents, shut the folder, or kill the process in the middle of a save. The rules they hold
 * the store to are that an unusable file is moved aside whole before anything is written in its
 * place, and that a repeated failure is logged once.
 */
#include "engine/settings/Settings.h"

#include "support/EngineTest.h"
#include "support/WriteProtection.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every fsync of the test program passes through here, so that a test can see when what reached the disk.
std::function<void(int)> onSync;

} // namespace

// A definition in the program itself takes precedence over the one in the C library, so calls to
// fsync arrive here. RTLD_NEXT finds the library's own function, to which the call is then passed
// on.
extern "C" int fsync(int descriptor)
{
    static const auto passOn = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (onSync)
        onSync(descriptor);
    return passOn(descriptor);
}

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
        // No Save follows, so the removal reaches the file only if the destructor writes it.
        first.DeleteKey("gone");
    }
    const Settings second(path);
    EXPECT_EQ(second.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(second.GetFloat("whole"), 3);
    EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(second.GetString("text"), "18446744073709551615 \"등\"");
    EXPECT_FALSE(second.HasKey("gone"));
    // A value of another type counts as missing and gives the default: "whole" stays a float
    // although 3 would fit an int.
    EXPECT_EQ(second.GetInt("whole", 7), 7);
    EXPECT_EQ(second.GetString("int", "0"), "0");
}

TEST_F(SettingsTest, EveryUnreadableFileIsSetAsideWhole)
{
    // Cut off, not UTF-8, empty, not an object, and a number too large for an int. In the last one
    // A could be read, but nothing of a broken file is used.
    const std::vector<std::string> broken = {R"({"A": 1, "B)", "\xff\xfe junk", "", "[1]",
                                             R"({"A": 1, "B": 4294967297})"};
    // A link that leads nowhere still takes its name.
    WriteFileAtomically(path, "");
    std::filesystem::create_symlink("nowhere", path + ".unreadable3");
    for (const std::string& content : broken) {
        WriteFileAtomically(path, content);
        Settings fresh(path);
        EXPECT_FALSE(fresh.HasKey("A"));
        fresh.SetInt("C", 1);
    }
    EXPECT_TRUE(WasLogged(path + ".unreadable"));
    EXPECT_EQ(Settings(path).GetInt("C"), 1);
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable3"));
    for (std::size_t i = 0; i < broken.size(); ++i) {
        // Copies are numbered from 2 on, the first has no number, and 3 is taken by the link. The
        // five files thus end up as copies 1, 2, 4, 5 and 6.
        const std::size_t copy = i < 2 ? i + 1 : i + 2;
        EXPECT_EQ(ReadFile(path + ".unreadable" + (copy > 1 ? std::to_string(copy) : "")), broken[i]);
    }
}

TEST_F(SettingsTest, AFailedSaveIsLoggedAndTriedAgain)
{
    // A plain file stands where the store needs its folder, so nothing can be written below it.
    const std::string fileInTheWay = engine.storeFolder.PathOf("own");
    WriteFileAtomically(fileInTheWay, "");
    Settings store(path);
    store.SetInt("A", 1);
    store.Save();
    EXPECT_TRUE(WasLogged("cannot write " + path));
    EXPECT_EQ(store.GetInt("A"), 1);

    std::filesystem::remove(fileInTheWay);
    // Nothing has changed since the failed save, but the value still waits to be written and must
    // not be skipped.
    store.Save();
    EXPECT_EQ(Settings(path).GetInt("A"), 1);
}

TEST_F(SettingsTest, AnUnusableFileThatCannotBeSetAsideIsNeverWrittenOver)
{
    struct Case {
        std::string folder, content;
        // Empty if the file cannot be read at all.
        std::string laterReason;
    };
    const Case cases[] = {
        {"unreadable", R"({"A": 1, "B)", ""},
        {"found wanting", R"({"A": 1})", "A is 1, not 2 to 3"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.folder);
        const std::string file = engine.storeFolder.PathOf(test.folder + "/settings.json");
        WriteFileAtomically(file, test.content);
        {
            std::optional<Settings> store;
            {
                const WriteProtection readOnly(engine.storeFolder.PathOf(test.folder));
                store.emplace(file);
                // This file could be read, but its user rejects the contents afterwards.
                if (!test.laterReason.empty())
                    store->SetFileAside(test.laterReason);
                store->SetInt("C", 1);
                store->Save();
                store->SetInt("C", 2);
                store->Save();
            }
            EXPECT_TRUE(WasLogged("cannot use " + file + " (" + test.laterReason));
            EXPECT_TRUE(WasLogged("nor set it aside"));
            EXPECT_EQ(TimesLogged(file), 1) << "each save says it again";
            // The folder can be written again, so this save first moves the old file aside and
            // then writes the values held back until now.
            store->Save();
        }
        ASSERT_TRUE(std::filesystem::exists(file + ".unreadable")) << "it is written over";
        EXPECT_EQ(ReadFile(file + ".unreadable"), test.content);
        const Settings saved(file);
        EXPECT_EQ(saved.GetInt("C"), 2);
        // A was read before its file was rejected, so it is still in the store and saved with C.
        // From the cut-off file nothing was taken over.
        EXPECT_EQ(saved.HasKey("A"), !test.laterReason.empty());
    }
}

// Only "not found" means that there is no file: any other failure to look may hide one, which no save
// may write over, and which is set aside once it can be.
TEST_F(SettingsTest, AFileThatCannotBeLookedForIsNeverTakenForNone)
{
    const std::string folder = engine.storeFolder.PathOf("own");
    const std::string kept = R"({"KEEP": "precious"})";
    // The child ends at once and is waited for, which leaves a process number that no running
    // process has. A draft with that number in its name can only be left over from a dead writer.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string draft = fmt::format("{}.{}.tmp", path, gone);

    struct Case {
        std::string name;
        std::function<void()> make;
        mode_t mode;
        std::string reason;
    };
    // With mode 0 the folder cannot be entered. With 0555 it can, but a link that leads to itself
    // cannot be followed, and nothing can be renamed there. Neither failure means that the file is
    // missing.
    const Case cases[] = {
        {"a folder that cannot be entered", [&] { WriteFileAtomically(path, kept); }, 0, "Permission denied"},
        {"a link to itself", [&] { std::filesystem::create_symlink("settings.json", path); }, 0555,
         "Too many levels of symbolic links"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        test.make();
        WriteFileAtomically(draft, "{}");
        {
            std::optional<Settings> store;
            {
                const WriteProtection shut(folder, test.mode);
                store.emplace(path);
                store->SetInt("C", 1);
                store->Save();
                store->SetInt("C", 2);
                store->Save();
            }
            EXPECT_TRUE(WasLogged("cannot use " + path + " (it cannot be read: " + test.reason));
            EXPECT_FALSE(std::filesystem::exists(path + ".unreadable")) << "it was set aside";
            store->Save();
        }
        // Looks at the link itself, since following one that leads to itself would fail.
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".unreadable")))
            << "it is written over";
        if (test.mode == 0) {
            EXPECT_EQ(ReadFile(path + ".unreadable"), kept);
        }
        EXPECT_EQ(Settings(path).GetInt("C"), 2);
        EXPECT_FALSE(std::filesystem::exists(draft)) << "the draft of a killed save is left";
    }
}

// A folder that may be written and entered but not listed takes every save, but cannot be opened to be
// synced nor looked through for drafts. Each is said once; the drafts are taken once it can be listed.
TEST_F(SettingsTest, AFolderThatCannotBeListedSaysWhatWasSaved)
{
    const std::string folder = engine.storeFolder.PathOf("own");
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string draft = fmt::format("{}.{}.tmp", path, gone);
    WriteFileAtomically(draft, "{}");
    {
        std::optional<Settings> store;
        {
            const WriteProtection unlisted(folder, 0333);
            store.emplace(path);
            for (int value = 1; value <= 3; ++value) {
                store->SetInt("A", value);
                store->Save();
            }
        }
        EXPECT_FALSE(WasLogged("not saved"));
        EXPECT_EQ(TimesLogged("saved " + path + ", but its folder cannot be synced (Permission denied)"), 1);
        EXPECT_EQ(TimesLogged("cannot look through " + folder + ": Permission denied"), 1);
        EXPECT_TRUE(std::filesystem::exists(draft));
        EXPECT_EQ(ReadFile(path), Settings(path).ToJson() + '\n');
        EXPECT_EQ(Settings(path).GetInt("A"), 3);
        // Opening the path twice just above, with the folder listable again, has already removed
        // the draft. A new one is needed to show that the older store takes it as well, on the
        // save its destructor makes.
        WriteFileAtomically(draft, "{}");
        store->SetInt("A", 4);
    }
    EXPECT_FALSE(std::filesystem::exists(draft));
}

// Two failing saves in a row give one message, and two good ones give none. The good ones also end
// the silence, so the second round is logged once more. Two rounds of four steps make 8.
TEST_F(SettingsTest, ASaveThatFailsAsTheOneBeforeSaysNothingMore)
{
    WriteFileAtomically(path, "{}");
    Settings store(path);
    const auto saveTwice = [&] {
        for (int value = 1; value <= 2; ++value) {
            store.SetInt("A", store.GetInt("A") + 1);
            store.Save();
        }
    };
    for (int round = 1; round <= 2; ++round) {
        {
            const WriteProtection readOnly(engine.storeFolder.PathOf("own"));
            saveTwice();
        }
        EXPECT_EQ(TimesLogged("not saved: cannot write " + path), round);
        saveTwice();
        EXPECT_EQ(TimesLogged("not saved"), round);
    }
    EXPECT_EQ(Settings(path).GetInt("A"), 8);
}

TEST_F(SettingsTest, OpeningRemovesTheDraftsOfSavesThatWereKilled)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const auto draft = [&](pid_t writer, std::string_view end = ".tmp") {
        return fmt::format("{}.{}{}", path, writer, end);
    };
    // The game that had this number before, after a restart.
    const std::vector<std::string> leftovers = {draft(gone), draft(getpid())};
    // Near misses that must stay: a writer still running, no number, a leading zero, a minus sign,
    // something more at either end of the number or name, another file's draft, and a draft in the
    // folder above.
    const std::vector<std::string> others = {
        // Another game, saving at this moment.
        draft(getppid()),
        path + ".tmp",
        path + ".unreadable",
        path + ".0" + std::to_string(gone) + ".tmp",
        path + ".-" + std::to_string(gone) + ".tmp",
        draft(gone, ".tmp.old"),
        draft(gone, ".5.tmp"),
        fmt::format("{}/scores.json.{}.tmp", engine.storeFolder.PathOf("own"), gone),
        fmt::format("{}/own.{}.tmp", engine.storeFolder.Path(), gone),
    };
    for (const std::vector<std::string>& files : {leftovers, others}) {
        for (const std::string& file : files)
            WriteFileAtomically(file, "{}");
    }

    const Settings store(path);
    for (const std::string& file : leftovers)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const std::string& file : others)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST_F(SettingsTest, ASaveIsOnTheDiskWhenItIsDone)
{
    Settings store(path);
    store.SetInt("A", 1);
    // This first save creates the folder, whose device and inode the hook below compares, since it
    // is given only a descriptor.
    store.Save();
    struct stat folder {};
    stat(engine.storeFolder.PathOf("own").c_str(), &folder);
    // What the file held at each sync of its folder.
    std::vector<std::string> synced;
    onSync = [&](int descriptor) {
        struct stat seen {};
        if (fstat(descriptor, &seen) == 0 && seen.st_dev == folder.st_dev && seen.st_ino == folder.st_ino)
            synced.push_back(ReadFile(path));
    };
    store.SetInt("A", 2);
    store.Save();
    // Cleared before the assertion, which may leave the test early, because the hook refers to
    // local variables.
    onSync = nullptr;
    ASSERT_FALSE(synced.empty()) << "the folder is never synced";
    // If the folder were synced only before the new file took its name, the last reading would
    // still show the old contents.
    EXPECT_EQ(synced.back(), ReadFile(path));
    EXPECT_EQ(Settings(path).GetInt("A"), 2);
}

using SettingsDeathTest = SettingsTest;

TEST_F(SettingsDeathTest, BeingKilledHalfWayThroughASaveLeavesTheOldFile)
{
    // This style forks right at the statement, so the child goes on with the same path instead of
    // running the test anew.
    GTEST_FLAG_SET(death_test_style, "fast");
    Settings(path).SetString("A", "old");
    const auto saveUntilKilled = [&] {
        // A write past 4096 bytes raises SIGXFSZ, and the handler turns that into a kill that
        // leaves no chance to tidy up. 100000 characters make sure that it happens in mid-write.
        // The limit applies only to the child.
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
