/*
 * Turns the options of a run into the list of instruments that act on it. Playtest's runner calls
 * each hook along this list from front to back, so the order of the pushes is the order in which
 * they act. The setup stands first, so its settings are in the store before another instrument's
 * BeforeFirstScene reads or changes them, as PatternRange does with the stage number.
 */
#include "playtest/Instruments.h"

#include "core/EnvValue.h"
#include "core/prefs/PrefKey.h"
#include "engine/Engine.h"
#include "playtest/Autopilot.h"
#include "playtest/GameWatcher.h"
#include "playtest/InputScript.h"
#include "playtest/Invincibility.h"
#include "playtest/Monkey.h"
#include "playtest/PatternRange.h"

namespace lf::playtest {
namespace {

// Leaves behind what the title screen would, so that any scene can be the first.
class RunSetup final : public Instrument {
public:
    explicit RunSetup(const Options& options) : m_options(options) {}

    void BeforeFirstScene(Engine& engine) override
    {
        // The stock of 4 is written first, so an entry of `ints` with the same key replaces it.
        for (const auto key :
             {PrefKey::LIFECOUNT, PrefKey::BOMBCOUNT, PrefKey::COOPLIFECOUNT, PrefKey::COOPBOMBCOUNT})
            engine.settings.SetInt(key, kStartingStock);
        for (const auto& [key, value] : m_options.ints)
            engine.settings.SetInt(key, value);
        for (const auto& [key, text] : m_options.texts)
            engine.settings.SetString(key, text);
        EnvValue::IS_COOP_MODE = m_options.coop;
    }

private:
    static constexpr int kStartingStock = 4;

    // A reference, not a copy: the options must outlive the instruments.
    const Options& m_options;
};

} // namespace

std::vector<std::unique_ptr<Instrument>> MakeInstruments(const Options& options)
{
    std::vector<std::unique_ptr<Instrument>> instruments;
    instruments.push_back(std::make_unique<RunSetup>(options));
    instruments.push_back(std::make_unique<InputScript>(options.script));
    if (options.autopilot)
        instruments.push_back(std::make_unique<Autopilot>(options));
    if (options.monkey)
        instruments.push_back(std::make_unique<Monkey>(options.seed));
    instruments.push_back(std::make_unique<GameWatcher>());
    if (!options.pattern.empty())
        instruments.push_back(std::make_unique<PatternRange>(options.pattern));
    if (options.invincible)
        instruments.push_back(std::make_unique<Invincibility>());
    return instruments;
}

} // namespace lf::playtest
