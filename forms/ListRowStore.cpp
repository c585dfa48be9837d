/*
 * Keeps cell texts NUL-terminated in one growing buffer, with one offset per cell stored row by
 * row. Store appends a text and returns its offset. AppendRow and SetCell record offsets, and Cell
 * turns an offset back into a pointer. Offset 0 is the leading NUL, so unset or out-of-range cells
 * read as empty. Replaced or deleted texts stay in the buffer until Clear.
 */
#include "forms/ListRowStore.h"

#include <algorithm>
#include <limits>

namespace vendaxo::forms {
namespace {

constexpr std::uint32_t kEmptyText = 0;

std::string_view UpToZero(std::string_view text) {
    // find gives npos when there is no zero byte, so min keeps the whole text.
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

}  // namespace

ListRowStore::ListRowStore(int columns) : columns_(std::max(columns, 1)), texts_(1, '\0') {}

bool ListRowStore::Holds(int row, int column) const {
    return row >= 0 && row < RowCount() && column >= 0 && column < columns_;
}

std::uint32_t ListRowStore::Store(std::string_view text) {
    text = UpToZero(text);
    // An empty text needs no copy, because offset 0 already is the empty text. The bound keeps
    // every offset within uint32.
    if (text.empty() ||
        texts_.size() + text.size() + 1 > std::numeric_limits<std::uint32_t>::max()) {
        return kEmptyText;
    }
    const auto start = static_cast<std::uint32_t>(texts_.size());
    texts_.append(text);
    texts_.push_back('\0');
    return start;
}

int ListRowStore::AppendRow(std::string_view caption) {
    if (cellStarts_.size() + columns_ > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    // With three columns on a fresh store, caption "ab" lands at offset 1. The buffer becomes NUL
    // a b NUL, cellStarts_ becomes {1, 0, 0}, and row 0 is returned.
    const std::uint32_t captionStart = Store(caption);
    // Offset 0 for a non-empty caption means the buffer is full.
    if (captionStart == kEmptyText && !UpToZero(caption).empty()) {
        return -1;
    }
    cellStarts_.push_back(captionStart);
    cellStarts_.insert(cellStarts_.end(), columns_ - 1, kEmptyText);
    return RowCount() - 1;
}

bool ListRowStore::SetCell(int row, int column, std::string_view text) {
    if (!Holds(row, column)) {
        return false;
    }
    std::uint32_t& start = cellStarts_[static_cast<size_t>(row) * columns_ + column];
    const std::string_view old(texts_.data() + start);
    text = UpToZero(text);
    // A cell still at offset 0 must not be overwritten in place, since every empty cell shares
    // that one NUL.
    if (start != kEmptyText && text.size() <= old.size()) {
        // A text no longer than the one before takes its place.
        std::copy(text.begin(), text.end(), texts_.begin() + start);
        texts_[start + text.size()] = '\0';
        return true;
    }
    const std::uint32_t stored = Store(text);
    if (stored == kEmptyText && !text.empty()) {
        return false;
    }
    start = stored;
    return true;
}

const char* ListRowStore::Cell(int row, int column) const {
    const std::uint32_t start =
        Holds(row, column) ? cellStarts_[static_cast<size_t>(row) * columns_ + column] : kEmptyText;
    return texts_.data() + start;
}

bool ListRowStore::DeleteRow(int row) {
    if (!Holds(row, 0)) {
        return false;
    }
    const auto first = cellStarts_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
    cellStarts_.erase(first, first + columns_);
    return true;
}

void ListRowStore::Clear() {
    // Swapped out rather than cleared, so that the memory goes too.
    std::string(1, '\0').swap(texts_);
    std::vector<std::uint32_t>().swap(cellStarts_);
}

}  // namespace vendaxo::forms
