#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

using CsvRow = std::vector<std::string>;

// Splits comma-separated text. Quoted fields may hold commas, line breaks and doubled quotes. Spaces
// are kept, and empty lines give no row.
std::vector<CsvRow> ParseCsv(std::string_view text);

} // namespace lf
