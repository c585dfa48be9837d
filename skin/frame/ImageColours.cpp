/*
 * Derives colours from pictures and makes faded copies of them. The average colour comes from
 * random pixels in a right and bottom edge band. The faded copy is the picture redrawn onto a new
 * 32-bit ARGB bitmap with gradients laid over it, running from clear to the colour. The byte
 * overloads decode first, reading the file instead whenever its path is not empty, and then hand
 * off to the decoded overloads.
 */
#include "skin/frame/ImageColours.h"

#include "skin/core/ColourGeometry.h"

#include "gdiplus/Wrappers.h"

#include <cstdint>
#include <random>

namespace vendaxo::skin {
namespace {

constexpr double kEdgeShare = 0.1;
constexpr double kFadeShare = 0.3;
constexpr COLORREF kWhite = 0xFFFFFF;

bool DecodeBitmap(gdiplus::BitmapWrapper& bitmap, const base::Bytes& bytes,
                  const std::string& file) {
    return file.empty() ? bitmap.CreateBitmapFromBytes(bytes) : bitmap.CreateBitmapFromFile(file);
}

bool DecodeImage(gdiplus::ImageWrapper& image, const base::Bytes& bytes, const std::string& file) {
    return file.empty() ? image.LoadImageFromBytes(bytes) : image.LoadImageFromFile(file);
}

// Both ends included; a range from `last` - span to `last`, or all of 1..last.
struct NumberRange {
    int first;
    int last;
};

// With span 80 and last 800, the range is 720..800, 81 values. A span of 0 or less gives 1..800.
// The values count from 1 and are turned to pixel indices later.
NumberRange EdgeRange(int span, int last) {
    return span >= 1 ? NumberRange{last - span, last} : NumberRange{1, last};
}

// A random whole number in the range, both ends included. Each thread draws from its own
// generator: a frame picture can be prepared on a worker thread.
int RandomIn(const NumberRange& range) {
    // Each thread's generator is seeded once from random_device. The draw is reduced into the
    // range by modulo.
    thread_local std::mt19937 generator{std::random_device{}()};
    const auto span = static_cast<std::uint32_t>(range.last - range.first + 1);
    return range.first + static_cast<int>(generator() % span);
}

void FillGradient(gdiplus::GraphicsWrapper& graphics, Gdiplus::PointF from, Gdiplus::PointF to,
                  Argb fromColour, Argb toColour, const Gdiplus::RectF& area) {
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(from, to, fromColour, toColour);
    graphics.FillRectangleRectF(brush, area);
}

}  // namespace

COLORREF AverageImageColour(const base::Bytes& picture, int sampleCount,
                            std::optional<int> edgeWidth, int bottomHeight,
                            const std::string& pictureFile) {
    gdiplus::BitmapWrapper bitmap;
    DecodeBitmap(bitmap, picture, pictureFile);
    return AverageImageColour(bitmap, sampleCount, edgeWidth, bottomHeight);
}

COLORREF AverageImageColour(const gdiplus::BitmapWrapper& bitmap, int sampleCount,
                            std::optional<int> edgeWidth, int bottomHeight) {
    const int width = static_cast<int>(bitmap.GetImageWidth());
    const int height = static_cast<int>(bitmap.GetImageHeight());
    // An undecodable picture has no pixels to draw from, and no count divides by 0.
    if (width < 1 || height < 1 || sampleCount < 1) {
        return 0;
    }
    const NumberRange columns =
        EdgeRange(edgeWidth.value_or(static_cast<int>(kEdgeShare * width)), width);
    const NumberRange rows = EdgeRange(bottomHeight, height);
    long long red = 0;
    long long green = 0;
    long long blue = 0;
    for (int sample = 0; sample < sampleCount; ++sample) {
        // Subtracting 1 turns the 1-based range into pixel coordinates.
        const Argb pixel = bitmap.BitmapGetPixel(RandomIn(columns) - 1, RandomIn(rows) - 1);
        // The pixel is ARGB, with red in bits 16-23, green in 8-15 and blue in 0-7.
        red += pixel >> 16 & 0xFF;
        green += pixel >> 8 & 0xFF;
        blue += pixel & 0xFF;
    }
    // The division truncates: red samples of 10, 11 and 12 sum to 33 and give 11.
    return RGB(red / sampleCount, green / sampleCount, blue / sampleCount);
}

base::Bytes MakeFadedImage(const base::Bytes& picture, std::optional<int> fadeWidth,
                           COLORREF colour, bool fadeRight, const std::string& pictureFile) {
    gdiplus::ImageWrapper source;
    if (!DecodeImage(source, picture, pictureFile)) {
        return {};
    }
    return MakeFadedImage(source, fadeWidth, colour, fadeRight);
}

base::Bytes MakeFadedImage(const gdiplus::ImageWrapper& source, std::optional<int> fadeWidth,
                           COLORREF colour, bool fadeRight) {
    gdiplus::BitmapWrapper faded = MakeFadedBitmap(source, fadeWidth, colour, fadeRight);
    if (faded.IsEmpty()) {
        return {};
    }
    return faded.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
}

gdiplus::BitmapWrapper MakeFadedBitmap(const gdiplus::ImageWrapper& source,
                                       std::optional<int> fadeWidth, COLORREF colour,
                                       bool fadeRight) {
    gdiplus::BitmapWrapper faded;
    if (source.IsEmpty()) {
        return faded;
    }
    const int width = static_cast<int>(source.GetImageWidth());
    const int height = static_cast<int>(source.GetImageHeight());
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The copy has the source's size, so the source is drawn 1:1 at the origin.
    faded.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
    {
        // The graphics live in an inner scope and end before the bitmap is returned.
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(faded);
        graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
        graphics.DrawImageRect(source, 0, 0, w, h);

        // The default fade is 30% of the width, truncated: 200 gives 60.
        const int fade = fadeWidth.value_or(static_cast<int>(kFadeShare * width));
        const float a = static_cast<float>(fade);
        // With width 200 and fade 60, the gradient runs from x 140 to 200, clear white to the
        // colour, over a rect starting at 141 that is 60 wide. The left case runs from the colour
        // at 0 to clear at 60.
        if (fadeRight) {
            const float x0 = static_cast<float>(width - fade);
            FillGradient(graphics, MakePointF(x0, 0), MakePointF(w, 0), RgbToArgb(kWhite, 0),
                         RgbToArgb(colour), MakeRectF(x0 + 1, 0, a, h));
        } else {
            FillGradient(graphics, MakePointF(0, 0), MakePointF(a, 0), RgbToArgb(colour),
                         RgbToArgb(kWhite, 0), MakeRectF(0, 0, a, h));
        }
        // The bottom band reuses the fade width as its height. With height 100 and fade 60, it
        // runs from y 40, starting at clear colour rather than clear white.
        const float y0 = static_cast<float>(height - fade);
        FillGradient(graphics, MakePointF(0, y0), MakePointF(0, h), RgbToArgb(colour, 0),
                     RgbToArgb(colour), MakeRectF(0, y0 + 1, w, a));
    }
    return faded;
}

}  // namespace vendaxo::skin
