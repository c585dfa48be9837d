#pragma once

#include "base/Text.h"

#include <windows.h>

#include <vector>

namespace vendaxo::skin {

struct ImageStripCell {
    int width = 0;
    int height = 0;
    base::Bytes picture;  // PNG of a cut cell, or the caller's own bytes for an appended one
};

// A picture cut into a row (or column) of cells, each kept as its own picture so that a
// painter can pick a frame by number (cells count from 1). Copying copies every cell.
class ImageStrip {
public:
    static constexpr COLORREF kDefaultKeyColour = 0xFF00FF;

    void Initialize() { cells_.clear(); }

    // Empties the strip and cuts the picture at its key-coloured separator columns.
    int Load(const base::Bytes& picture, COLORREF keyColour = kDefaultKeyColour);
    int CutByWidth(const base::Bytes& picture, int cellWidth, bool markCells = false);
    int CutByHeight(const base::Bytes& picture, int cellHeight, bool markCells = false);
    int AppendCell(const base::Bytes& picture);
    bool RemoveCell(int cell);
    // Appends the cells between key columns (tested in pixel row 2) to the strip.
    int CutAtKeyColumns(const base::Bytes& picture);

    base::Bytes GetCellBytes(int cell) const;
    int GetCount() const { return cellCount_; }
    int GetTotalWidth() const { return totalWidth_; }
    int GetHeight() const { return height_; }
    int GetCellWidth(int cell) const;
    int GetCellHeight(int cell) const;
    COLORREF GetKeyColour() const { return keyColour_; }

private:
    const ImageStripCell* CellAt(int cell) const;
    void Clear();
    // Cells `span` wide (across) or high, from the picture's start to its end.
    int CutIntoEqualCells(const base::Bytes& picture, int span, bool markCells, bool across);

    int totalWidth_ = 0;
    int height_ = 0;
    int cellCount_ = 0;
    std::vector<ImageStripCell> cells_;
    COLORREF keyColour_ = 0;
};

}  // namespace vendaxo::skin
