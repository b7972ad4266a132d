#pragma once

// The credits text has one row to a line. "|" separates columns, and `\name{"argument"}` is a command:
//   \text{"style"}   sets the text of this column and of all that follows in that style
//   \img{"picture"}  places a picture
//   \event{"name"}   raises the roll's event

#include <string>
#include <string_view>
#include <vector>

namespace lf {

struct CreditsToken {
    enum class Kind { Column, Command };

    Kind kind;
    std::string text; // trimmed: the column's text, or the command's name
    std::string argument;

    bool operator==(const CreditsToken&) const = default;
};

// A column comes after the commands written inside it, and every line ends with one. A command that the
// line leaves open is dropped.
std::vector<CreditsToken> ParseCreditsLine(std::string_view line);

} // namespace lf
