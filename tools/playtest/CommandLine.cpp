/*
 * Turns a command line into an Options object, runs the playtest with it and turns the outcome
 * into an exit status. RunCommandLine registers the flags first; parsing then calls back into
 * lambdas that check each value and write it into that same object. Values made of two parts go
 * through TakePair, which splits them and refuses a bad form, while CheckNumber and CheckText look
 * the key up in two fixed lists to refuse a bad value or the wrong flag. A refusal is thrown, so
 * Run starts only once the whole line has been accepted.
 */
#include "playtest/CommandLine.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Numbers.h"
#include "frontend/ranking/SScoreInfo.h"
#include "player/hud/InGameUI.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace lf::playtest {
namespace {

// Also returned when the run itself throws. A run that ends with logged errors returns
// EXIT_FAILURE instead.
constexpr int kUsageError = 2;

using PairTaker = std::function<bool(const std::string&, const std::string&)>;

// Both bounds are inclusive, and a high bound of the largest int means that there is no upper
// limit.
struct KnownNumber {
    std::string key;
    int low, high;
};

// The stored numbers whose meaningful values the game knows: the choices of the run, as the game checks
// them itself, and the counts and switches that it reads. A value outside them would be played as some
// other value without a word, so the command line refuses it.
const std::vector<KnownNumber>& KnownNumbers()
{
    // Built once, on the first call, and not changed afterwards, so the pointers that
    // FindKnownNumber hands out stay valid.
    static const std::vector<KnownNumber> known = [] {
        using namespace EnvValue;
        std::vector<KnownNumber> numbers;
        for (const CustomPlayerPrefs::IntRange& range : CustomPlayerPrefs::RunChoiceRanges())
            numbers.push_back({range.key, range.low, range.high});
        for (const char* lives : {PrefKey::LIFECOUNT, PrefKey::COOPLIFECOUNT})
            numbers.push_back({lives, 0, InGameUI::LIFE_MAX_COUNT});
        for (const char* bombs : {PrefKey::BOMBCOUNT, PrefKey::COOPBOMBCOUNT})
            numbers.push_back({bombs, 0, InGameUI::BOMB_MAX_COUNT});
        // Named constants serve as the two ends here and below, which works only while a setting's
        // values are consecutive and these are its lowest and highest.
        numbers.push_back({PrefKey::LANGUAGE_STATE, LANGUAGE_ENG, LANGUAGE_KOR});
        numbers.push_back({PrefKey::SOULGAUGEMODE, SOUL_COL_MODE_GRAZE, SOUL_COL_MODE_ATTACK});
        numbers.push_back(
            {PrefKey::SECOND_SOULCOL_GAUGE_MODE, SECOND_SOUL_COL_MODE_BOMB, SECOND_SOUL_COL_MODE_ATTACK});
        numbers.push_back({PrefKey::LIFETYPEMODE, LIFE_TYPE_HP, LIFE_TYPE_COUNT});
        for (const char* flag :
             {PrefKey::GAMEOVER, PrefKey::BOSSFIGHT, PrefKey::CONTINUESUSED, PrefKey::BOSSWARNINGACTIVE,
              PrefKey::OPTION_BGM, PrefKey::OPTION_SFX, PrefKey::ACH_RAISINGHELL})
            numbers.push_back({flag, 0, 1});
        // CheckNumber recognises this bound and words its message as "0 or more" instead of
        // printing the limit.
        constexpr int kAny = std::numeric_limits<int>::max();
        numbers.push_back({PrefKey::SCOREITEMCOUNT, 0, kAny});
        for (int mode = 0; mode < kRankedModeCount; ++mode)
            numbers.push_back({SScoreInfo::RankKey(mode), 0, kAny});
        return numbers;
    }();
    return known;
}

// The stored texts that the game reads as scores: whole numbers of up to 64 bits.
bool IsScoreText(const std::string& key)
{
    // These keys must stay out of KnownNumbers: CheckNumber refuses the keys of this list and
    // CheckText those of the other, so a key in both could be set by neither flag.
    static const std::vector<std::string> scores = [] {
        std::vector<std::string> keys{PrefKey::SCORE, PrefKey::HIGHSCORE, PrefKey::COOPHIGHSCORE,
                                      PrefKey::SCOREITEMCOUNTALL};
        for (int mode = 0; mode < kRankedModeCount; ++mode)
            keys.push_back(SScoreInfo::ScoreKey(mode));
        return keys;
    }();
    return std::ranges::find(scores, key) != scores.end();
}

const KnownNumber* FindKnownNumber(const std::string& key)
{
    const auto found = std::ranges::find(KnownNumbers(), key, &KnownNumber::key);
    return found == KnownNumbers().end() ? nullptr : &*found;
}

// Other keys are stored as they are given: the game has further numbers and texts of its own, such as
// the local tables' rows, whose values it takes as they come.
void CheckNumber(const std::string& key, int value)
{
    // Throwing, where the callers could return false, lets the message name the real problem; a
    // false return makes TakePair repeat the expected form and nothing more.
    if (IsScoreText(key))
        throw CLI::ValidationError("--set", key + " is kept as text: give it with --set-text");
    const KnownNumber* known = FindKnownNumber(key);
    // Both ends pass: with the range 0 to 1, a value of 1 is stored and 2 is refused with "must be
    // 0 to 1, not 2".
    if (known && (value < known->low || value > known->high)) {
        const std::string range = known->high == std::numeric_limits<int>::max()
                                      ? fmt::format("{} or more", known->low)
                                      : fmt::format("{} to {}", known->low, known->high);
        throw CLI::ValidationError("--set", fmt::format("{} must be {}, not {}", key, range, value));
    }
}

void CheckText(const std::string& key, const std::string& text)
{
    if (FindKnownNumber(key))
        throw CLI::ValidationError("--set-text", key + " is kept as a number: give it with --set");
    if (IsScoreText(key) && !ParseNumber<std::uint64_t>(text))
        throw CLI::ValidationError("--set-text",
                                   fmt::format("{} must be a whole number from 0 to {}, not \"{}\"", key,
                                               std::numeric_limits<std::uint64_t>::max(), text));
}

// Hands the two parts of a value around `separator` to `take`, which tells whether they are sound.
void TakePair(const std::string& flag, const std::string& form, char separator, const PairTaker& take,
              const std::string& value)
{
    // Only the first separator splits, so NAME=a=b gives NAME and a=b, and 5:C:/x.png keeps the
    // colon in its path. An empty first part is refused here, while an empty second part is left
    // for `take` to judge: --set-text NAME= passes on an empty text.
    const auto split = value.find(separator);
    if (split == 0 || split == value.npos || !take(value.substr(0, split), value.substr(split + 1)))
        throw CLI::ValidationError(flag, "expected " + form + ", not \"" + value + '"');
}

// A flag that may be repeated, whose value is two parts around a separator.
void AddPairFlag(CLI::App& app, const std::string& flag, const std::string& form, char separator,
                 const std::string& help, PairTaker take)
{
    // Captures by copy, since the parser calls this after AddPairFlag has returned. Values are
    // taken in the order given, so of --set A=1 --set A=2 the later one stays.
    const auto takeAll = [=](const std::vector<std::string>& values) {
        for (const std::string& value : values)
            TakePair(flag, form, separator, take, value);
    };
    app.add_option_function<std::vector<std::string>>(flag, takeAll, help)->type_name(form);
}

// The picture is letterboxed into whatever size is asked for.
void AddSizeFlag(CLI::App& app, Options& options)
{
    const PairTaker takeSize = [&](const std::string& widthText, const std::string& heightText) {
        const std::optional<int> width = ParseNumber<int>(widthText);
        const std::optional<int> height = ParseNumber<int>(heightText);
        // Both sides are checked before either is stored. Each may be 1 to 8192, so 8192x1 passes
        // and 8193x1 is refused.
        if (!width || !height || *width < 1 || *height < 1 || *width > 8192 || *height > 8192)
            return false;
        options.drawWidth = *width;
        options.drawHeight = *height;
        return true;
    };
    app.add_option_function<std::string>(
           "--size",
           [=](const std::string& value) { TakePair("--size", "WIDTHxHEIGHT", 'x', takeSize, value); },
           "Draw on this many pixels (default 960x1280)")
        ->type_name("WxH");
}

// The callbacks keep a reference to `options`, so it must still exist whenever `app` parses.
void AddFlags(CLI::App& app, Options& options)
{
    app.add_option("--scene", options.scene, "The first scene")->capture_default_str();
    AddPairFlag(
        app, "--set", "KEY=INT", '=',
        "Store a number before the first scene; one with a range that the game knows, such as DIFFICULT "
        "-1 to 2, must lie in it",
        [&](const std::string& key, const std::string& text) {
            const std::optional<int> value = ParseNumber<int>(text);
            if (!value)
                return false;
            CheckNumber(key, *value);
            options.ints[key] = *value;
            return true;
        });
    AddPairFlag(app, "--set-text", "KEY=TEXT", '=',
                "Store a text before the first scene; a score must be a whole number",
                [&](const std::string& key, const std::string& text) {
                    CheckText(key, text);
                    options.texts[key] = text;
                    return true;
                });
    app.add_flag("--coop", options.coop, "Set the co-op flag before the first scene");
    app.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    app.add_option("--store", options.storeFolder, "Keep settings and scores in this folder");

    app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--until", options.until, "Stop when a later load brings this scene; fail if none does");

    // The file is read during parsing, so `options` holds the script's text and not its path. The
    // check reports a missing file before ReadFile is tried.
    app.add_option_function<std::string>(
           "--input", [&](const std::string& file) { options.script = ReadFile(file); },
           "Lines of FRAME press|release|tap KEY, FRAME touch down|move|up ID X Y, FRAME pad "
           "connect|disconnect, FRAME type TEXT")
        ->check(CLI::ExistingFile);
    app.add_flag("--autopilot", options.autopilot,
                 "Play through every menu and stage by keys; on the title pick the GAMEMODE, DIFFICULT and "
                 "HEROINDEX given with --set");
    app.add_flag("--monkey", options.monkey, "Random keys, touches, pauses and pad changes");
    app.add_flag("--invincible", options.invincible, "The ships take no hits");
    app.add_option("--pattern", options.pattern,
                   "Start this attack pattern in an empty play field and trace what it fires")
        ->type_name("CLASS");

    AddPairFlag(app, "--shot", "FRAME:FILE", ':', "Write that frame as a PNG; the first frame is 1",
                [&](const std::string& frame, const std::string& file) {
                    // Text that is not a number becomes frame 0, which the next line refuses along
                    // with negative frames. The refused entry stays in the list, but the refusal
                    // ends the program before a run could use it.
                    options.shots.push_back({ParseNumber<int>(frame).value_or(0), file});
                    return options.shots.back().frame > 0 && !file.empty();
                });
    app.add_flag("--draw", options.draw, "Draw every frame off screen");
    app.add_flag("--window", options.window, "Play by hand in a window, in real time");
    AddSizeFlag(app, options);
    app.add_option("--trace", options.traceFile, "Write one line of JSON a frame to this file");
    app.add_flag_callback(
        "--verbose", [] { Log::SetLevel(Log::Level::Debug); }, "Print the whole log");
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    Options options;
    CLI::App app("Opens any scene of Lanternfall and runs it unattended.", "playtest");
    AddFlags(app, options);
    try {
        app.parse(argc, argv);
        const Report report = Run(options);
        out << report.ToJson() << '\n';
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too: `exit` prints the text and returns
        // 0. The library's various nonzero codes are folded into one status. This handler must
        // stand above the next one, since ParseError is itself a std::exception.
        return app.exit(error, out, err) == 0 ? EXIT_SUCCESS : kUsageError;
    } catch (const std::exception& error) {
        err << "playtest: " << error.what() << '\n';
        return kUsageError;
    }
}

} // namespace lf::playtest
