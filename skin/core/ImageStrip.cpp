/*
 * Cuts one encoded picture into cells, each kept as its own PNG bytes, and lets cells be appended,
 * removed and read back by a number counted from 1. A picture is cut either at columns of a key
 * colour or into equal spans across or down. Each cut decodes the picture with Decode, stores its
 * full width and height in totalWidth_ and height_, pushes the cells made by CutCell, then sets
 * cellCount_ from the vector's size. Load and the equal-span cuts empty the strip first, but
 * CutAtKeyColumns called on its own appends to what is there. AppendCell and RemoveCell change the
 * count and totals step by step instead of recounting.
 */
#include "skin/core/ImageStrip.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/PictureCutting.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {
namespace {

// Only this pixel row is tested for the key colour, so a separator column needs the key colour at
// y = 2, whatever its other rows hold.
constexpr int kKeyRow = 2;

struct Decoded {
    gdiplus::BitmapWrapper bitmap;
    int width = 0;
    int height = 0;
};

Decoded Decode(const base::Bytes& picture) {
    Decoded decoded;
    decoded.bitmap.CreateBitmapFromBytes(picture, false);
    decoded.width = static_cast<int>(decoded.bitmap.GetImageWidth());
    decoded.height = static_cast<int>(decoded.bitmap.GetImageHeight());
    return decoded;
}

// Crosses a cell with magenta lines two pixels either side of its centre lines.
void MarkCell(const gdiplus::BitmapWrapper& cell, float width, float height) {
    gdiplus::GraphicsWrapper graphics;
    graphics.GetImageGraphicsContext(cell);
    gdiplus::PenWrapper pen;
    pen.CreatePen1(RgbToArgb(0xFF00FF), 1.0f, 0);
    graphics.DrawLine(pen, 0, height / 2 - 1, width, height / 2 - 1);
    graphics.DrawLine(pen, 0, height / 2 + 1, width, height / 2 + 1);
    graphics.DrawLine(pen, width / 2 - 1, 0, width / 2 - 1, height);
    graphics.DrawLine(pen, width / 2 + 1, 0, width / 2 + 1, height);
}

// A cell cut from `area`, crossed with mark lines first when asked.
ImageStripCell CutCell(const gdiplus::BitmapWrapper& source, const Gdiplus::RectF& area,
                       bool mark) {
    // The cell's size comes from the requested area, cut down to int, even when the marked clone
    // below fails and the picture stays empty.
    ImageStripCell cell{static_cast<int>(area.Width), static_cast<int>(area.Height), {}};
    if (!mark) {
        cell.picture = CutAreaToPng(source, area);
        return cell;
    }
    gdiplus::BitmapWrapper clone;
    if (source.CloneBitmapArea(area, PixelFormat32bppARGB, clone)) {
        MarkCell(clone, area.Width, area.Height);
        cell.picture = clone.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
    }
    return cell;
}

}  // namespace

void ImageStrip::Clear() {
    cellCount_ = 0;
    cells_.clear();
}

int ImageStrip::Load(const base::Bytes& picture, COLORREF keyColour) {
    Clear();
    keyColour_ = keyColour;
    return CutAtKeyColumns(picture);
}

int ImageStrip::CutAtKeyColumns(const base::Bytes& picture) {
    Decoded decoded = Decode(picture);
    totalWidth_ = decoded.width;
    height_ = decoded.height;
    // The top byte of the COLORREF is dropped, so only its red, green and blue have to match the
    // pixel.
    const Argb key = RgbToArgb(keyColour_ & 0xFFFFFF);
    const float fullHeight = static_cast<float>(decoded.height);
    int start = 0;
    // Column 0 is never tested. Each key column closes the cell from start up to it and is itself
    // left out: a 10-wide picture with key columns 3 and 7 gives cells 0–2 and 4–6, then 8–9 from
    // the push after the loop. Two key columns side by side give a cell of width zero.
    for (int x = 1; x < decoded.width; ++x) {
        if (decoded.bitmap.BitmapGetPixel(x, kKeyRow) == key) {
            cells_.push_back(CutCell(
                decoded.bitmap,
                MakeRectF(static_cast<float>(start), 0, static_cast<float>(x - start), fullHeight),
                false));
            start = x + 1;
        }
    }
    // The last cell is always added here, so a picture with no key column gives one cell of its
    // full width.
    cells_.push_back(CutCell(decoded.bitmap,
                             MakeRectF(static_cast<float>(start), 0,
                                       static_cast<float>(decoded.width - start), fullHeight),
                             false));
    cellCount_ = static_cast<int>(cells_.size());
    return cellCount_;
}

int ImageStrip::CutByWidth(const base::Bytes& picture, int cellWidth, bool markCells) {
    return CutIntoEqualCells(picture, cellWidth, markCells, true);
}

int ImageStrip::CutByHeight(const base::Bytes& picture, int cellHeight, bool markCells) {
    return CutIntoEqualCells(picture, cellHeight, markCells, false);
}

int ImageStrip::CutIntoEqualCells(const base::Bytes& picture, int span, bool markCells,
                                  bool across) {
    Clear();
    Decoded decoded = Decode(picture);
    totalWidth_ = decoded.width;
    height_ = decoded.height;
    // The span moves along the width for CutByWidth and along the height for CutByHeight. Every
    // area keeps the full span, so a 25-wide picture cut by 10 gives areas starting at 0, 10 and
    // 20, each 10 wide.
    const int length = across ? decoded.width : decoded.height;
    // A span below 1 would never get past the first cell.
    for (int at = 0; span >= 1 && at < length; at += span) {
        const float offset = static_cast<float>(at);
        const float size = static_cast<float>(span);
        const Gdiplus::RectF area =
            across ? MakeRectF(offset, 0, size, static_cast<float>(decoded.height))
                   : MakeRectF(0, offset, static_cast<float>(decoded.width), size);
        cells_.push_back(CutCell(decoded.bitmap, area, markCells));
    }
    cellCount_ = static_cast<int>(cells_.size());
    return cellCount_;
}

// The caller's bytes are kept as given, not encoded again. The width is added to totalWidth_,
// while height_ keeps the value the last cut set.
int ImageStrip::AppendCell(const base::Bytes& picture) {
    gdiplus::ImageWrapper image;
    image.LoadImageFromBytes(picture, false);
    ImageStripCell cell{static_cast<int>(image.GetImageWidth()),
                        static_cast<int>(image.GetImageHeight()), picture};
    image.DisposeImage();
    totalWidth_ += cell.width;
    cells_.push_back(std::move(cell));
    cellCount_ += 1;
    return cellCount_;
}

bool ImageStrip::RemoveCell(int cell) {
    // Cells count from 1. Removing one subtracts both its width and its height from the strip's
    // totals.
    if (cell < 1 || cell > static_cast<int>(cells_.size())) {
        return false;
    }
    const ImageStripCell& removed = cells_[static_cast<size_t>(cell - 1)];
    cellCount_ -= 1;
    totalWidth_ -= removed.width;
    height_ -= removed.height;
    cells_.erase(cells_.begin() + (cell - 1));
    return true;
}

const ImageStripCell* ImageStrip::CellAt(int cell) const {
    // Both bounds are checked because Initialize clears cells_ without resetting cellCount_, so
    // the two can differ.
    if (cell < 1 || cell > cellCount_ || cell > static_cast<int>(cells_.size())) {
        return nullptr;
    }
    return &cells_[static_cast<size_t>(cell - 1)];
}

base::Bytes ImageStrip::GetCellBytes(int cell) const {
    const ImageStripCell* found = CellAt(cell);
    return found ? found->picture : base::Bytes{};
}

int ImageStrip::GetCellWidth(int cell) const {
    const ImageStripCell* found = CellAt(cell);
    return found ? found->width : 0;
}

int ImageStrip::GetCellHeight(int cell) const {
    const ImageStripCell* found = CellAt(cell);
    return found ? found->height : 0;
}

}  // namespace vendaxo::skin
