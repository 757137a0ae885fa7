// Reads one compiled-in table text: a header line of column names, then one row per line, cells
// separated by tabs. Typed cell reads log what does not parse, naming the table, line and column.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TsvTable {
  public:
    // Splits text into lines and cells. Blank lines are skipped and a trailing "\r" is dropped, so
    // a file saved with Windows line ends still reads. A row whose cell count differs from the
    // header's is logged and left out. firstLine is the line of the source file on which text
    // begins, so messages name the line a designer sees in the file.
    TsvTable(std::string tableName, std::string_view text, int firstLine = 1);

    // True when the header names exactly these columns in this order; otherwise logs the first
    // difference. The text views point into the text handed to the constructor.
    bool HasColumns(std::initializer_list<std::string_view> columns) const;

    int RowCount() const { return static_cast<int>(rows_.size()); }

    // Cells of row `row` (0-based, header excluded). A cell that is not a whole number or a
    // number answers 0 after logging an error.
    int Int(int row, int column) const;
    float Float(int row, int column) const;
    std::string Text(int row, int column) const;

  private:
    struct Line {
        int lineNumber;
        std::vector<std::string_view> cells;
    };

    template <typename T>
    T Number(int row, int column, const char* expected) const;
    std::string_view Cell(int row, int column) const;
    void LogBadCell(int row, int column, const char* expected) const;

    std::string tableName_;
    std::vector<std::string_view> header_;
    std::vector<Line> rows_;
};
