#include "skin/controls/lists/PaintTools.h"

#include "base/Text.h"

#include <cstring>
#include <map>
#include <vector>

namespace vendaxo::skin {

void FillPathGradient(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                      Argb centre, Argb surround, const Gdiplus::PointF* focusScales) {
    gdiplus::PathGradientBrushWrapper brush;
    brush.CreatePathGradientFromPath(path);
    brush.SetPathGradientCenterColor(centre);
    brush.SetPathGradientSurroundColorsWithCount({surround});
    if (focusScales) {
        brush.SetPathGradientFocusScales(focusScales->X, focusScales->Y);
    }
    graphics.FillPath(brush, path);
}

void DrawLineOnePixel(gdiplus::GraphicsWrapper& graphics, Argb colour, float x1, float y1, float x2,
                      float y2) {
    gdiplus::PenWrapper pen;
    pen.CreatePen1(colour, 1);
    graphics.DrawLine(pen, x1, y1, x2, y2);
}

namespace {

// A decoded picture: 32-bit ARGB rows, top first.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    float dpiX = 96;
    float dpiY = 96;
    std::vector<std::uint32_t> pixels;
};

DecodedPicture Decode(const std::uint8_t* constant, std::size_t constantSize) {
    DecodedPicture decoded;
    gdiplus::BitmapWrapper picture;
    if (!picture.CreateBitmapFromBytes(base::BytesOfConstant(constant, constantSize))) {
        return decoded;
    }
    const int width = static_cast<int>(picture.GetImageWidth());
    const int height = static_cast<int>(picture.GetImageHeight());
    Gdiplus::BitmapData data{};
    if (!picture.BitmapLockBits(Gdiplus::Rect(0, 0, width, height), Gdiplus::ImageLockModeRead,
                                PixelFormat32bppARGB, data)) {
        return decoded;
    }
    decoded.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(data.Scan0) + row * data.Stride;
        std::memcpy(&decoded.pixels[static_cast<size_t>(row) * static_cast<size_t>(width)], source,
                    static_cast<size_t>(width) * sizeof(std::uint32_t));
    }
    picture.BitmapUnlockBits(data);
    decoded.width = width;
    decoded.height = height;
    decoded.dpiX = picture.GetImageHorizontalResolution();
    decoded.dpiY = picture.GetImageVerticalResolution();
    return decoded;
}

// Pixels hold no GDI+ object, so they outlive the GDI+ session that decoded them.
DecodedPicture& DecodedPictureOf(const std::uint8_t* constant, std::size_t constantSize) {
    static std::map<const std::uint8_t*, DecodedPicture> decoded;
    auto found = decoded.find(constant);
    if (found == decoded.end() || found->second.pixels.empty()) {
        found = decoded.insert_or_assign(constant, Decode(constant, constantSize)).first;
    }
    return found->second;
}

}  // namespace

gdiplus::BitmapWrapper LoadPicture(const std::uint8_t* constant, std::size_t constantSize) {
    DecodedPicture& decoded = DecodedPictureOf(constant, constantSize);
    gdiplus::BitmapWrapper picture;
    if (decoded.pixels.empty() ||
        !picture.CreateBitmapFromScan0(
            decoded.width, decoded.height, decoded.width * static_cast<int>(sizeof(std::uint32_t)),
            PixelFormat32bppARGB, reinterpret_cast<BYTE*>(decoded.pixels.data()))) {
        return picture;
    }
    picture.BitmapSetResolution(decoded.dpiX, decoded.dpiY);
    return picture;
}

}  // namespace vendaxo::skin
