// Renders a MIDI file with a soundfont into a sound file, faster than real time. tools/audio/common.sh runs
// it. It goes through the synthesiser's library because Debian's package of its program also starts a sound
// server at every user's login.

#include <fluidsynth.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace lf::synth {
namespace {

constexpr std::string_view kUsage = "usage: synth SOUNDFONT MIDI OUTPUT [SETTING=VALUE...]\n";

// The library's delete function is part of the type, so the deleter holds no state and an owner
// need not be given a function pointer.
template <auto Delete>
struct Deleter {
    void operator()(auto* object) const { Delete(object); }
};
// A null pointer is never passed to the deleter, so the result of a failed `new_` call can be
// stored first and tested afterwards.
template <typename T, auto Delete>
using Owned = std::unique_ptr<T, Deleter<Delete>>;

template <typename Number>
Number Parse(const std::string& name, const std::string& value)
{
    Number number{};
    // from_chars ignores the locale and stops at the first character that does not fit. The end is
    // therefore checked as well: "48000" is a number, "48k" is refused, and so is "1.5" where an
    // int is wanted.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size())
        throw std::runtime_error(name + " wants a number, not \"" + value + '"');
    return number;
}

// SETTING=VALUE, with the names and values that the library's settings take.
void Set(fluid_settings_t* settings, const std::string& assignment)
{
    // Only the first equals sign splits, so "audio.file.name=a=b.wav" sets the name to "a=b.wav".
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error("\"" + assignment + "\" is not SETTING=VALUE");
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    int result = FLUID_FAILED;
    // The library knows the type of each setting, and that type decides how the text is read; an
    // unknown name ends in the default case.
    switch (fluid_settings_get_type(settings, name.c_str())) {
    case FLUID_NUM_TYPE:
        result = fluid_settings_setnum(settings, name.c_str(), Parse<double>(name, value));
        break;
    case FLUID_INT_TYPE:
        result = fluid_settings_setint(settings, name.c_str(), Parse<int>(name, value));
        break;
    case FLUID_STR_TYPE:
        result = fluid_settings_setstr(settings, name.c_str(), value.c_str());
        break;
    default:
        throw std::runtime_error("there is no setting " + name);
    }
    if (result != FLUID_OK)
        throw std::runtime_error(name + " cannot be " + value);
}

void Render(const std::string& soundfont, const std::string& midi, const std::string& output,
            std::span<const std::string> assignments)
{
    // Each object below uses the ones made before it. They are released in reverse order:
    // renderer, player, synthesiser and last the settings.
    const Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
    // The player's clock counts rendered samples rather than the time of day.
    Set(settings.get(), "player.timing-source=sample");
    Set(settings.get(), "audio.file.name=" + output);
    // Applied after the two settings above, so the caller's assignments can replace them, and
    // before the synthesiser is created from them.
    for (const std::string& assignment : assignments)
        Set(settings.get(), assignment);

    const Owned<fluid_synth_t, delete_fluid_synth> synth(new_fluid_synth(settings.get()));
    if (!synth)
        throw std::runtime_error("cannot start the synthesiser");
    // The file is checked before it is loaded. The 1 has the channels' presets assigned anew, so
    // that they take up the loaded font.
    if (!fluid_is_soundfont(soundfont.c_str()) ||
        fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error(soundfont + " is not a soundfont");
    const Owned<fluid_player_t, delete_fluid_player> player(new_fluid_player(synth.get()));
    if (!player || !fluid_is_midifile(midi.c_str()) ||
        fluid_player_add(player.get(), midi.c_str()) != FLUID_OK)
        throw std::runtime_error(midi + " is not a MIDI file");
    // This only starts the player; its time moves on as the loop below renders samples.
    if (fluid_player_play(player.get()) != FLUID_OK)
        throw std::runtime_error("cannot play " + midi);

    const Owned<fluid_file_renderer_t, delete_fluid_file_renderer> renderer(
        new_fluid_file_renderer(synth.get()));
    if (!renderer)
        throw std::runtime_error("cannot write " + output);
    // Each pass renders one block of audio and writes it to the file, which also advances the
    // player, until it has reached the end of the MIDI file.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING)
        if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK)
            throw std::runtime_error("cannot write " + output);
}

} // namespace
} // namespace lf::synth

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The first three arguments are required and all further ones are settings. Wrong usage exits
    // with 2, a failed rendering with 1.
    if (arguments.size() < 3) {
        std::cerr << lf::synth::kUsage;
        return 2;
    }
    try {
        // With exactly three arguments the span of settings is empty.
        lf::synth::Render(arguments[0], arguments[1], arguments[2], std::span(arguments).subspan(3));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "synth: error: " << error.what() << '\n';
        return 1;
    }
}
