/*
 * Splits a marked picture into nine parts (four corners, four edges and a centre) and draws them
 * so the corners keep their size while the edges and centre tile to fill any rectangle. Split
 * finds the cut lines from magenta marks in pixel row 1, column 1 and column W-1, cuts each part
 * to PNG bytes, and returns the picture's size packed into 32 bits. Load splits up to four state
 * pictures into parts_ and sizes_, and a state that is empty or fails takes state 1's parts.
 * SetRect sets the target rectangle that DrawParts paints into.
 */
#include "skin/core/NinePartImage.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/PictureCutting.h"

#include "gdiplus/Wrappers.h"

#include <cmath>

namespace vendaxo::skin {
namespace {

constexpr Argb kMark = RgbToArgb(0xFF00FF);

struct PartArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

ImagePart Cut(const gdiplus::BitmapWrapper& source, const PartArea& area) {
    return ImagePart{static_cast<int>(area.width), static_cast<int>(area.height),
                     CutAreaToPng(source, MakeRectF(area.x, area.y, area.width, area.height))};
}

// Reads a pixel; 0 (never a mark) outside the picture.
bool IsMark(const gdiplus::BitmapWrapper& bitmap, int x, int y, int width, int height) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return false;
    }
    return bitmap.BitmapGetPixel(x, y) == kMark;
}

// Reads the low 16 bits and then the high 16 bits of what Split returns, each as a signed 16-bit
// value: 0x001E0028 gives 40, then 30.
NinePartImage::Size Unpack(std::uint32_t packed) {
    const auto signedWord = [](std::uint32_t word) {
        return static_cast<int>(static_cast<std::int16_t>(word & 0xFFFF));
    };
    return {signedWord(packed), signedWord(packed >> 16)};
}

}  // namespace

std::uint32_t NinePartImage::Split(const base::Bytes& picture, PartList& parts) {
    parts.clear();
    gdiplus::BitmapWrapper bitmap;
    bitmap.CreateBitmapFromBytes(picture, false);
    const int W = static_cast<int>(bitmap.GetImageWidth());
    const int H = static_cast<int>(bitmap.GetImageHeight());
    const auto mark = [&](int x, int y) { return IsMark(bitmap, x, y, W, H); };
    const float fw = static_cast<float>(W);
    const float fh = static_cast<float>(H);

    PartArea rect;
    rect.width = fw;
    // The first mark in row 1 sets the top-left width: a mark at x = 5 gives a part 4 wide. x = W
    // lies outside the picture and is never a mark, so with no mark the width stays the full
    // picture width.
    for (int i = 1; i <= W; ++i) {
        if (mark(i, 1)) {
            rect.width = static_cast<float>(i - 1);
            break;
        }
    }
    rect.height = fh;
    for (int j = 1; j <= H; ++j) {
        if (mark(1, j)) {
            rect.height = static_cast<float>(j - 1);
            break;
        }
    }
    const float left = rect.width;
    parts.push_back(Cut(bitmap, {0, 0, rect.width, rect.height}));  // 1: top-left

    // A top-left part shorter than the picture means column 1 has a mark. The scan upward from the
    // bottom finds the lowest mark, and the bottom-left part starts one row below it: a lowest
    // mark at y = 35 in a 40-high picture gives rows 36 to 39.
    if (std::fabs(rect.height - fh) > 0.0000001f) {  // 2: bottom-left, below a top cut
        for (int y = H; y >= 1; --y) {
            if (mark(1, y)) {
                rect.y = static_cast<float>(y + 1);
                break;
            }
        }
        rect.height = fh - rect.y;
        parts.push_back(Cut(bitmap, {0, rect.y, left, rect.height}));
    } else {
        parts.push_back(ImagePart{});
    }

    const ImagePart& first = parts[0];
    // A top-left part as wide as the picture means row 1 had no mark, so there is no right side to
    // cut.
    if (first.width == W) {  // 3: top-right, right of a left cut
        parts.push_back(ImagePart{});
    } else {
        for (int x = W; x >= 1; --x) {
            if (mark(x, 1)) {
                rect.x = static_cast<float>(x + 1);
                break;
            }
        }
        rect.width = fw - rect.x;
        // The top-right height comes from the first mark in column W-1.
        for (int j = 1; j <= H; ++j) {
            if (mark(W - 1, j)) {
                rect.height = static_cast<float>(j - 1);
                break;
            }
        }
        rect.y = 0;
        parts.push_back(Cut(bitmap, {rect.x, rect.y, rect.width, rect.height}));
    }

    if (parts[0].height == H || parts[0].width == W) {  // 4: bottom-right
        parts.push_back(ImagePart{});
    } else {
        for (int y = H; y >= 1; --y) {
            if (mark(W - 1, y)) {
                rect.y = static_cast<float>(y + 1);
                break;
            }
        }
        rect.height = fh - rect.y;
        parts.push_back(Cut(bitmap, {rect.x, rect.y, rect.width, rect.height}));
    }

    // Parts 1 to 4 are always pushed, empty ones with a size of 0, so w and h can index them by
    // number.
    const auto w = [&](int part) { return static_cast<float>(parts[part - 1].width); };
    const auto h = [&](int part) { return static_cast<float>(parts[part - 1].height); };
    // Each edge starts two pixels past the corner beside it and ends one pixel before the opposite
    // corner. With a 40 by 40 picture and 4 by 4 corners, the left edge starts at row 6 and is 40
    // - 4 - 1 - 6 = 29 high.
    const PartArea edges[] = {
        {0, h(1) + 2, w(1), fh - h(2) - 1 - (h(1) + 2)},                               // 5: left
        {w(1) + 2, 0, fw - w(3) - 1 - (w(1) + 2), h(3)},                               // 6: top
        {fw - w(3), h(3) + 2, w(3), fh - h(4) - 1 - (h(3) + 2)},                       // 7: right
        {w(2) + 2, fh - h(4), fw - w(4) - 1 - (w(2) + 2), h(4)},                       // 8: bottom
        {w(1) + 2, h(1) + 2, fw - w(3) - 1 - (w(1) + 2), fh - h(2) - 1 - (h(1) + 2)},  // 9
    };
    for (const PartArea& area : edges) {
        parts.push_back(Cut(bitmap, area));
    }
    return static_cast<std::uint32_t>(H) << 16 | static_cast<std::uint32_t>(W);
}

bool NinePartImage::Load(const base::Bytes& state1, const base::Bytes& state2,
                         const base::Bytes& state3, const base::Bytes& state4, int option1,
                         int option2) {
    // The counter is shared by all instances, so loadNumber_ tells apart every load made in the
    // process.
    static std::uint64_t loads = 0;
    loadNumber_ = ++loads;
    loaded_ = false;
    for (PartList& parts : parts_) {
        parts.clear();
    }
    option1_ = option1;
    option2_ = option2;
    sizes_[0] = Unpack(Split(state1, parts_[0]));
    // Without a full set of parts for state 1, the load fails with every state empty and loaded_
    // false.
    if (parts_[0].size() != kPartCount) {
        parts_[0].clear();
        return false;
    }
    const base::Bytes* others[] = {&state2, &state3, &state4};
    for (int state = 1; state < kStateCount; ++state) {
        const base::Bytes& picture = *others[state - 1];
        if (!picture.empty()) {
            sizes_[state] = Unpack(Split(picture, parts_[state]));
            if (parts_[state].size() != kPartCount) {
                parts_[state].clear();
            }
        }
        // A state with no picture, or one whose split failed, takes a copy of state 1's parts and
        // size.
        if (parts_[state].size() != kPartCount) {
            parts_[state] = parts_[0];
            sizes_[state] = sizes_[0];
        }
    }
    loaded_ = true;
    return true;
}

NinePartImage::Size NinePartImage::GetStateSize(int state) const {
    if (state < 1 || state > kStateCount) {
        return {};
    }
    return sizes_[static_cast<size_t>(state - 1)];
}

const NinePartImage::PartList& NinePartImage::GetParts(int state) const {
    static const PartList kNone;
    if (state < 1 || state > kStateCount) {
        return kNone;
    }
    return parts_[static_cast<size_t>(state - 1)];
}

void NinePartImage::SetRect(int x, int y, int width, int height) {
    targetX_ = x;
    targetY_ = y;
    targetWidth_ = width;
    targetHeight_ = height;
}

void NinePartImage::DrawParts(gdiplus::GraphicsWrapper& graphics, const PartList& parts) const {
    if (parts.size() != kPartCount) {
        return;
    }
    const int X = targetX_;
    const int Y = targetY_;
    const int Wt = targetWidth_;
    const int Ht = targetHeight_;
    const auto w = [&](int part) { return parts[static_cast<size_t>(part - 1)].width; };
    const auto h = [&](int part) { return parts[static_cast<size_t>(part - 1)].height; };
    const auto f = [](int value) { return static_cast<float>(value); };

    // Corners are drawn at their own size against the target's corners. For a 100 by 50 target at
    // (10, 20), a 4 by 4 part 4 lands at (106, 66).
    const PartArea corners[] = {
        {f(X), f(Y), f(w(1)), f(h(1))},
        {f(X), f(Y + Ht - h(2)), f(w(2)), f(h(2))},
        {f(X + Wt - w(3)), f(Y), f(w(3)), f(h(3))},
        {f(X + Wt - w(4)), f(Y + Ht - h(4)), f(w(4)), f(h(4))},
    };
    gdiplus::ImageWrapper image;
    for (int part = 1; part <= 4; ++part) {
        const ImagePart& piece = parts[static_cast<size_t>(part - 1)];
        // An empty part, such as a missing corner, is skipped.
        if (piece.picture.empty()) {
            continue;
        }
        const PartArea& to = corners[part - 1];
        image.LoadImageFromBytes(piece.picture, false);
        graphics.DrawImageRect(image, to.x, to.y, to.width, to.height, Gdiplus::UnitPixel);
        image.DisposeImage();
    }

    // The fills cover the space between the corners. The top fill starts after part 1 and is Wt -
    // w(1) - w(3) wide, which is 92 for that target with 4-wide corners. Only each edge's
    // thickness comes from parts 5 to 8.
    const PartArea fills[] = {
        {f(X), f(Y + h(1)), f(w(5)), f(Ht - h(1) - h(2))},
        {f(X + w(1)), f(Y), f(Wt - w(1) - w(3)), f(h(6))},
        {f(X + Wt - w(7)), f(Y + h(3)), f(w(7)), f(Ht - h(3) - h(4))},
        {f(X + w(2)), f(Y + Ht - h(8)), f(Wt - w(2) - w(4)), f(h(8))},
        {f(X + w(1)), f(Y + h(1)), f(Wt - w(1) - w(3)), f(Ht - h(1) - h(2))},
    };
    gdiplus::TextureBrushWrapper brush;
    for (int part = 5; part <= kPartCount; ++part) {
        const ImagePart& piece = parts[static_cast<size_t>(part - 1)];
        if (piece.picture.empty()) {
            continue;
        }
        const PartArea& to = fills[part - 5];
        image.LoadImageFromBytes(piece.picture, false);
        brush.CreateTexture(image, Gdiplus::WrapModeTile);
        // Moving the texture's origin to the area's corner makes the tiling start at the fill's
        // top-left rather than at the device origin.
        brush.TranslateTextureTransform(to.x, to.y, Gdiplus::MatrixOrderPrepend);
        graphics.FillRectangle(brush, to.x, to.y, to.width, to.height);
        brush.DeleteBrush();
        image.DisposeImage();
    }
}

void NinePartImage::DrawState1(gdiplus::GraphicsWrapper& graphics) const {
    DrawParts(graphics, parts_[0]);
}
void NinePartImage::DrawState2(gdiplus::GraphicsWrapper& graphics) const {
    DrawParts(graphics, parts_[1]);
}
void NinePartImage::DrawState3(gdiplus::GraphicsWrapper& graphics) const {
    DrawParts(graphics, parts_[2]);
}
void NinePartImage::DrawState4(gdiplus::GraphicsWrapper& graphics) const {
    DrawParts(graphics, parts_[3]);
}

}  // namespace vendaxo::skin
