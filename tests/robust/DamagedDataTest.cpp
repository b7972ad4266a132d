// Damaged or missing texts: the game says what is wrong and where, and never crashes, hangs or loses a
// settings file. Each case runs the real `playtest` beside this program, in a scratch folder whose assets
// are the built ones but for a copy of the texts with one of them damaged or removed.

#include "engine/data/Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

namespace lf {
namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    // None removes the file.
    std::function<std::optional<std::string>(const std::string&)> apply;
    // Whether any reading must notice: a file that has lost lines or got extra ones may still be sound.
    bool isAlwaysNoticed;
    bool isAboutNumbers = false;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start + 1));
    lines.push_back(text.substr(start));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

// A line a little past the middle, away from headers and closing tags.
std::size_t SomeLine(const std::vector<std::string>& lines)
{
    return lines.size() * 3 / 5;
}

const Damage kDamages[] = {
    {"Removed", [](const std::string&) { return std::nullopt; }, true},
    {"Truncated", [](const std::string& text) { return text.substr(0, text.size() * 45 / 100); }, true},
    {"Emptied", [](const std::string&) { return std::string(); }, true},
    {"Garbage",
     [](const std::string& text) {
         std::string garbage = text;
         return garbage.insert(text.size() / 2, std::string("\xC3\x28\0\xFF\xFE\x80<&\"{\\", 11));
     },
     true},
    {"LineDeleted",
     [](const std::string& text) {
         std::vector<std::string> lines = Lines(text);
         lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(SomeLine(lines)));
         return Joined(lines);
     },
     false},
    {"LinesDuplicated",
     [](const std::string& text) {
         std::vector<std::string> lines = Lines(text);
         const auto line = lines.begin() + static_cast<std::ptrdiff_t>(SomeLine(lines));
         lines.insert(line, line - 3, line + 1);
         return Joined(lines);
     },
     false},
    {"WordsForNumbers",
     [](const std::string& text) {
         const std::string worded = std::regex_replace(text, std::regex(">-?[0-9.]+<"), ">many<");
         return std::regex_replace(std::regex_replace(worded, std::regex(":\\s*-?[0-9.]+"), ": \"many\""),
                                   std::regex(">(true|false)<"), ">maybe<");
     },
     false, true},
    {"HugeNumbers",
     [](const std::string& text) {
         const std::string huge = std::regex_replace(text, std::regex(">[0-9]+<"), ">4000000000<");
         return std::regex_replace(huge, std::regex(":\\s*[0-9]+"), ": 4000000000");
     },
     false, true},
    {"NumbersOutOfRange",
     [](const std::string& text) {
         const std::string odd = std::regex_replace(text, std::regex(">[0-9]+<"), ">-7<");
         return std::regex_replace(odd, std::regex(":\\s*[0-9]+"), ": 99");
     },
     false, true},
    // Deep enough to overflow the stack of a reader that recursed through the levels.
    {"DeeplyNested",
     [](const std::string& text) {
         const auto nesting = [](std::string_view open, std::string_view close) {
             std::string levels;
             for (int level = 0; level < 100'000; ++level)
                 levels += open;
             for (int level = 0; level < 100'000; ++level)
                 levels += close;
             return levels;
         };
         const auto first = std::regex_constants::format_first_only;
         const std::string elements = ">" + nesting("<a>", "</a>") + "<";
         const std::string nested = std::regex_replace(text, std::regex(">[0-9]+<"), elements, first);
         return std::regex_replace(nested, std::regex(":\\s*[0-9]+"), ": " + nesting("[", "]"), first);
     },
     true, true},
};

// A damaged text, and a run that reads it.
struct Reader {
    const char* file; // under `resources`, or "settings.json" in the store
    std::vector<std::string> args;
    int frames;
    bool hasNumbers = false;
};

const Reader kReaders[] = {
    {"Enemies.xml", {"--scene", "gameScene", "--set", "STAGENUM=2"}, 2400, true},
    {"StageField.xml", {"--scene", "gameScene", "--set", "STAGENUM=1"}, 2400, true},
    {"Stage5Field.xml", {"--scene", "gameScene", "--set", "STAGENUM=4"}, 2400, true},
    {"Localize_en.csv", {"--scene", "tutorial", "--set", "LANGUAGE_STATE=0"}, 900},
    {"Localize_jp.csv", {"--scene", "title", "--set", "LANGUAGE_STATE=2", "--monkey"}, 2000},
    // Whatever is wrong with them, the credits lead on.
    {"Credits.txt", {"--scene", "credits", "--until", "title"}, 4000},
    {"Leaderboards.csv", {"--scene", "title"}, 300},
    {"settings.json", {"--scene", "gameScene"}, 900, true},
};

void PrintTo(const Reader& reader, std::ostream* out)
{
    *out << reader.file;
}

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

bool IsSettings(const Reader& reader)
{
    return reader.file == std::string_view("settings.json");
}

struct Outcome {
    int status; // as `system` gives it
    std::string output;
};

// The real game in a scratch folder, whose texts may be spoilt without touching the build.
class ScratchGameTest : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path();
        fs::create_directories(scratch / "assets");
        fs::create_directories(scratch / "store");
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "assets")) {
            if (entry.path().filename() == "resources")
                fs::copy(entry.path(), scratch / "assets/resources", fs::copy_options::recursive);
            else
                fs::create_symlink(entry.path(), scratch / "assets" / entry.path().filename());
        }
        // The program finds its assets beside itself, so it must lie in the scratch folder too.
        std::error_code notOnThisDisk;
        fs::create_hard_link(built / "playtest", scratch / "playtest", notOnThisDisk);
        if (notOnThisDisk)
            fs::copy_file(built / "playtest", scratch / "playtest");
    }

    Outcome Run(const std::vector<std::string>& args) const
    {
        std::string command = "cd " + scratch.string() + " && ALSOFT_DRIVERS=null timeout 300 ./playtest";
        for (const std::string& arg : args)
            command += " " + arg;
        command += " --invincible --store store >output 2>&1";
        const int status = std::system(command.c_str());
        return {status, ReadFile((scratch / "output").string())};
    }

    TemporaryFolder folder;
    fs::path scratch = folder.Path();
};

class DamagedDataTest : public ScratchGameTest,
                        public testing::WithParamInterface<std::tuple<Reader, Damage>> {
protected:
    Outcome Run(const Reader& reader) const
    {
        std::vector<std::string> args = reader.args;
        args.insert(args.end(), {"--frames", std::to_string(reader.frames)});
        return ScratchGameTest::Run(args);
    }
};

TEST_P(DamagedDataTest, IsReportedNeverCrashesNorHangs)
{
    const auto& [reader, damage] = GetParam();
    const fs::path target =
        IsSettings(reader) ? scratch / "store/settings.json" : scratch / "assets/resources" / reader.file;
    // A settings file of a game that has been played a little.
    if (IsSettings(reader))
        WriteFileAtomically(target.string(),
                            "{\n  \"DIFFICULT\": 1,\n  \"HEROINDEX\": 1,\n  \"LANGUAGE_STATE\": 0,\n"
                            "  \"LIFECOUNT\": 3,\n  \"OPTION_BGM\": 1,\n  \"SCORE\": \"1200\",\n"
                            "  \"STAGENUM\": 2\n}\n");
    const std::optional<std::string> damaged = damage.apply(ReadFile(target.string()));
    ASSERT_NE(damaged, ReadFile(target.string())) << "the damage changes nothing";
    if (damaged)
        WriteFileAtomically(target.string(), *damaged);
    else
        fs::remove(target);

    const Outcome outcome = Run(reader);
    ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.output;
    const int code = WEXITSTATUS(outcome.status);
    EXPECT_NE(code, 124) << "it hangs";
    EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("Sanitizer|runtime error|terminate")));
    ASSERT_TRUE(code == 0 || code == 1) << outcome.output;
    if (const auto until = std::ranges::find(reader.args, "--until"); until != reader.args.end()) {
        EXPECT_THAT(outcome.output, testing::ContainsRegex(R"("scenes":\[[^]]*")" + until[1] + R"("\])"))
            << "it does not lead on";
    }

    // The first message names the file; later ones may tell of what it took along. Settings are only warned
    // of: the game goes on as on its first start.
    const std::string stem = fs::path(reader.file).stem().string();
    std::vector<std::string> errors;
    for (const std::string& line : Lines(outcome.output)) {
        if (line.starts_with("error: ") || (IsSettings(reader) && line.starts_with("warning: ")))
            errors.push_back(line);
    }
    if (damage.isAlwaysNoticed) {
        EXPECT_FALSE(errors.empty()) << "nothing said";
    }
    if (!errors.empty()) {
        const auto lower = [](std::string text) {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        EXPECT_THAT(lower(errors.front()), testing::HasSubstr(lower(stem)));
    }

    // Settings that cannot be used are kept aside, byte for byte. Those that can are the game's to rewrite.
    if (IsSettings(reader) && !errors.empty()) {
        bool isKept = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch / "store"))
            isKept |= ReadFile(entry.path().string()) == *damaged;
        EXPECT_TRUE(isKept) << "the damaged settings are gone";
    }
}

// Numbers are damaged only where there are any.
std::vector<std::tuple<Reader, Damage>> Cases()
{
    std::vector<std::tuple<Reader, Damage>> cases;
    for (const Reader& reader : kReaders) {
        for (const Damage& damage : kDamages) {
            // A store without settings is that of a first start.
            const bool isFirstStart = IsSettings(reader) && damage.name == std::string_view("Removed");
            if ((reader.hasNumbers || !damage.isAboutNumbers) && !isFirstStart)
                cases.emplace_back(reader, damage);
        }
    }
    return cases;
}

std::string NameOf(const testing::TestParamInfo<DamagedDataTest::ParamType>& info)
{
    std::string file = std::get<0>(info.param).file;
    std::erase_if(file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return file + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedDataTest, testing::ValuesIn(Cases()), NameOf);

// A text that a whole run can do without, and what is said of it.
struct Removal {
    const char* file;
    const char* error;
};

void PrintTo(const Removal& removal, std::ostream* out)
{
    *out << removal.file;
}

// The leaderboards are the platform's; the game is whole without them, and keeps each best itself. The
// credits are skipped, as if they had ended.
const Removal kRemovals[] = {
    {"Leaderboards.csv", "\"Leaderboards\" cannot be read"},
    {"Credits.txt", "there are no credits \"Credits\""},
};

class RemovedDataTest : public ScratchGameTest, public testing::WithParamInterface<Removal> {};

TEST_P(RemovedDataTest, AWholeRunPlaysWithoutItAndKeepsItsBest)
{
    fs::remove(scratch / "assets/resources" / GetParam().file);
    const Outcome outcome =
        Run({"--autopilot", "--until", "title", "--frames", "400000", "--set", "GAMEMODE=1"});
    ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.output;
    EXPECT_EQ(WEXITSTATUS(outcome.status), 1) << outcome.output;
    std::vector<std::string> errors;
    for (const std::string& line : Lines(outcome.output)) {
        if (line.starts_with("error: "))
            errors.push_back(line);
    }
    ASSERT_EQ(errors.size(), 1u) << outcome.output;
    EXPECT_THAT(errors[0], testing::HasSubstr(GetParam().error));
    EXPECT_THAT(outcome.output,
                testing::HasSubstr(R"("scenes":["title","bossRush","credits","result","title"])"));
    EXPECT_THAT(outcome.output, testing::ContainsRegex(R"("1_SCORE":"[1-9])"));
}

INSTANTIATE_TEST_SUITE_P(Texts, RemovedDataTest, testing::ValuesIn(kRemovals),
                         [](const testing::TestParamInfo<Removal>& info) {
                             return fs::path(info.param.file).stem().string();
                         });

} // namespace
} // namespace lf
