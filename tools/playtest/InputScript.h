#pragma once

#include "engine/input/InputEvent.h"
#include "playtest/Instrument.h"

#include <iosfwd>
#include <map>

namespace lf::playtest {

// Input written down, one event a line and in any order of frames; `#` starts a comment.
//
//     FRAME press|release|tap KEY        SDL's key names: Z, Return, Left Shift
//     FRAME touch down|move|up ID X Y    from 0 to 1, from the top left
//     FRAME pad connect|disconnect       the pad connected last leaves first
//     FRAME type TEXT                    typed into the field that has the focus, to the line's end
class InputScript final : public Instrument {
public:
    // Throws an error that quotes the first bad line.
    explicit InputScript(const std::string& text);

    void BeforeFrame(Engine& engine, int frame) override;

private:
    bool ParseLine(std::istream& line);
    bool ParseKey(int frame, const std::string& verb, std::istream& line);
    bool ParseTouch(int frame, std::istream& line);
    bool ParsePad(int frame, std::istream& line);
    bool ParseText(int frame, std::istream& line);
    void NumberPads();

    std::multimap<int, InputEvent> m_events;
};

} // namespace lf::playtest
