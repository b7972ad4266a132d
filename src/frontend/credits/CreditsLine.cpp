/*
 * Splits one line of credits text into column and command tokens in a single pass. Plain
 * characters gather in `column` until a bar or the end of the line closes it, while a command is
 * emitted as soon as it is read.
 */
#include "frontend/credits/CreditsLine.h"

#include <utility>

namespace lf {
namespace {

std::string Trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? ""
                              : std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

// `body` is what stands between the backslash and the closing brace.
CreditsToken ParseCommand(std::string_view body)
{
    // Quotes switch between name and argument and are dropped: `img{"logo"}` gives "img" and
    // "logo". Only the name is trimmed.
    std::string name;
    std::string argument;
    bool isQuoted = false;
    for (const char c : body) {
        if (c == '"')
            isQuoted = !isQuoted;
        else if (c != '{')
            (isQuoted ? argument : name) += c;
    }
    return {CreditsToken::Kind::Command, Trimmed(name), argument};
}

} // namespace

std::vector<CreditsToken> ParseCreditsLine(std::string_view line)
{
    std::vector<CreditsToken> tokens;
    std::string column;
    const auto closeColumn = [&] {
        tokens.push_back({CreditsToken::Kind::Column, Trimmed(std::exchange(column, {}))});
    };

    // `A\event{"x"}B|C` gives the command, then the columns "AB" and "C".
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '|') {
            closeColumn();
        } else if (line[i] != '\\') {
            // The first closing brace ends a command, even inside quotes. Jumping to it keeps a
            // bar within the command from splitting the column.
            column += line[i];
        } else if (const std::size_t end = line.find('}', i); end != line.npos) {
            tokens.push_back(ParseCommand(line.substr(i + 1, end - i - 1)));
            i = end;
        } else {
            break;
        }
    }
    // Runs after an unclosed command too, so the text before it is kept; an empty line gives one
    // empty column.
    closeColumn();
    return tokens;
}

} // namespace lf
