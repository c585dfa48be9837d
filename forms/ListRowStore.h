#pragma once
// The rows of a list view that asks for its texts as it shows them. Every
// cell's text lies NUL-terminated in one buffer, so that a row costs its
// texts and one offset per column, whatever the list held before: emptying
// the store frees it in one step.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vendaxo::forms {

class ListRowStore {
public:
    explicit ListRowStore(int columns);

    int columns() const { return columns_; }
    int RowCount() const { return static_cast<int>(cellStarts_.size() / columns_); }

    // Appends a row with `caption` in its first cell and the others empty;
    // its index, -1 when the store is full.
    int AppendRow(std::string_view caption);
    // A text ends at its first zero byte, as a list view's would.
    bool SetCell(int row, int column, std::string_view text);
    // The cell's text; empty for a cell outside the rows and columns.
    const char* Cell(int row, int column) const;
    bool DeleteRow(int row);
    void Clear();

private:
    bool Holds(int row, int column) const;
    // Where `text` now starts in the buffer; 0 (the empty text) when it does not fit.
    std::uint32_t Store(std::string_view text);

    int columns_;
    // Starts with the empty text that every unset cell points at.
    std::string texts_;
    // Row by row, the start of each cell's text in `texts_`.
    std::vector<std::uint32_t> cellStarts_;
};

}  // namespace vendaxo::forms
