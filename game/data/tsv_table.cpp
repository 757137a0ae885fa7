// Splitting and typed reading of the compiled-in table texts; see tsv_table.h.
#include "game/data/tsv_table.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/log/debug.h"

namespace {

// Cuts a table text into cells once, in the constructor, and parses a number only when a typed
// read asks for it. The first non-blank line becomes the header; later lines of the same width are
// kept with their source line numbers for messages. Int and Float share Number, which fetches the
// cell, has ParseWhole convert it and reports a failure through LogBadCell. Cells are views, so
// the text must outlive the table.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            // The rest is pushed even when empty, so a line ending in a tab yields a last cell ""
            // and keeps its full width.
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// A number cell must be read whole: "12x" or "" is an error, not 12 or 0.
template <typename T>
bool ParseWhole(std::string_view cell, T& value) {
    const char* first = cell.data();
    const char* last = cell.data() + cell.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so "12x" succeeds with end on the x;
    // only end == last rejects it.
    return ec == std::errc() && end == last && !cell.empty();
}

}  // namespace

TsvTable::TsvTable(std::string tableName, std::string_view text, int firstLine)
    : tableName_(std::move(tableName)) {
    // Starts one below firstLine because the loop counts each line before using it, blank ones
    // included, so skipped lines do not shift later numbers.
    int lineNumber = firstLine - 1;
    bool haveHeader = false;
    std::size_t start = 0;
    // start passes text.size() only after the last line; a text ending in "\n" gives one more
    // empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string_view> cells = SplitCells(line);
        if (!haveHeader) {
            header_ = std::move(cells);
            haveHeader = true;
        } else if (cells.size() != header_.size()) {
            engine::Debug::LogError(tableName_ + ": line " + std::to_string(lineNumber) + " has " +
                                    std::to_string(cells.size()) + " cells, the header " +
                                    std::to_string(header_.size()) + "; the row is left out");
        } else {
            rows_.push_back({lineNumber, std::move(cells)});
        }
    }
}

bool TsvTable::HasColumns(std::initializer_list<std::string_view> columns) const {
    std::size_t i = 0;
    for (std::string_view expected : columns) {
        if (i >= header_.size() || header_[i] != expected) {
            std::string found = i < header_.size() ? std::string(header_[i]) : "nothing";
            engine::Debug::LogError(tableName_ + ": column " + std::to_string(i + 1) +
                                    " should be " + std::string(expected) + ", found " + found +
                                    "; the table stays empty");
            return false;
        }
        ++i;
    }
    // The loop has already matched every expected name, so a size difference here can only mean
    // extra columns at the end of the header.
    if (header_.size() != columns.size()) {
        engine::Debug::LogError(tableName_ + ": " + std::to_string(header_.size()) +
                                " columns, expected " + std::to_string(columns.size()) +
                                "; the table stays empty");
        return false;
    }
    return true;
}

int TsvTable::Int(int row, int column) const { return Number<int>(row, column, "a whole number"); }

float TsvTable::Float(int row, int column) const { return Number<float>(row, column, "a number"); }

template <typename T>
T TsvTable::Number(int row, int column, const char* expected) const {
    T value{};
    if (!ParseWhole(Cell(row, column), value)) {
        LogBadCell(row, column, expected);
        // Returns a fresh zero, not value: for "12x" the parse has already stored 12 there.
        return T{};
    }
    return value;
}

std::string TsvTable::Text(int row, int column) const { return std::string(Cell(row, column)); }

// Requires row below RowCount() and column below the header's width; the constructor keeps only
// rows of that width, so one column index fits every row.
std::string_view TsvTable::Cell(int row, int column) const {
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

void TsvTable::LogBadCell(int row, int column, const char* expected) const {
    engine::Debug::LogError(
        tableName_ + ": line " + std::to_string(rows_[static_cast<std::size_t>(row)].lineNumber) +
        ", column " + std::string(header_[static_cast<std::size_t>(column)]) + ": \"" +
        std::string(Cell(row, column)) + "\" is not " + expected + "; read as 0");
}
