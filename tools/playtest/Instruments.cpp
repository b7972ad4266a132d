#include "playtest/Instruments.h"

#include "engine/Engine.h"
#include "playtest/InputScript.h"
#include "playtest/Monkey.h"

namespace lf::playtest {
namespace {

// What the title screen would have stored, so that any scene can be the first.
class StartingStock final : public Instrument {
    void BeforeFirstScene(Engine& engine) override
    {
        for (const char* key : {"LIFECOUNT", "BOMBCOUNT", "COOPLIFECOUNT", "COOPBOMBCOUNT"}) {
            if (!engine.settings.HasKey(key))
                engine.settings.SetInt(key, 4);
        }
    }
};

} // namespace

std::vector<std::unique_ptr<Instrument>> MakeInstruments(const Options& options)
{
    std::vector<std::unique_ptr<Instrument>> instruments;
    instruments.push_back(std::make_unique<StartingStock>());
    instruments.push_back(std::make_unique<InputScript>(options.script));
    if (options.monkey)
        instruments.push_back(std::make_unique<Monkey>(options.seed));
    return instruments;
}

} // namespace lf::playtest
