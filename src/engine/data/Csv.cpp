/*
 * Feeds the whole text to libcsv, whose callbacks collect fields into an open row and move each
 * finished row to the result.
 */
#include "engine/data/Csv.h"

#include <csv.h>

#include <utility>

namespace lf {
namespace {

struct Table {
    std::vector<CsvRow> rows;
    CsvRow openRow;
};

void EndField(void* text, std::size_t length, void* table)
{
    CsvRow& row = static_cast<Table*>(table)->openRow;
    row.push_back(length > 0 ? std::string(static_cast<const char*>(text), length) : std::string());
}

void EndRow(int /*terminator*/, void* context)
{
    Table& table = *static_cast<Table*>(context);
    // The exchange leaves an empty row behind for the next fields.
    table.rows.push_back(std::exchange(table.openRow, {}));
}

} // namespace

std::vector<CsvRow> ParseCsv(std::string_view text)
{
    Table table;
    csv_parser parser;
    csv_init(&parser, 0);
    // With no character counted as a space, libcsv does not trim fields.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    csv_parse(&parser, text.data(), text.size(), EndField, EndRow, &table);
    // Ends a last row that has no line break after it, so "a,b" alone still gives a row.
    csv_fini(&parser, EndField, EndRow, &table);
    csv_free(&parser);
    return std::move(table.rows);
}

} // namespace lf
