/*
 * Paints the background of a skinned frame into the entry's frameDc, in order: base colour,
 * background picture, client fill, then caption band. The entry's own picture and mode are used
 * when it has one; otherwise the theme picture, mode and base colour are. PaintFrameBackground
 * records what it painted from, together with a copy of the resulting 32-bit pixels, in
 * entry->preparedBackground. When the next call finds the same inputs, it copies those pixels back
 * instead of drawing again.
 */
#include "skin/frame/FrameBackground.h"

#include "skin/frame/FrameEntry.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/DibSection.h"
#include "skin/core/OpaquePicture.h"
#include "skin/core/SkinState.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace vendaxo::skin {
namespace {

// In mode 4 the picture is first built into a client-wide mirrored strip by
// PrepareBackgroundImage, and only then placed.
constexpr int kTiledStripMode = 4;
constexpr BYTE kOpaque = 255;
constexpr double kBandTopShare = 0.2;
constexpr BYTE kWhiteBandTopAlpha = 150;
constexpr COLORREF kWhite = 0xFFFFFF;

BYTE LowByte(int value) {
    return static_cast<BYTE>(value & 0xFF);
}

struct ClientSize {
    float width;
    float height;
};

ClientSize ClientSizeOf(HWND window) {
    const RECT client = ClientRectOf(window);
    return {static_cast<float>(client.right), static_cast<float>(client.bottom)};
}

const base::Bytes& PictureOf(const SkinRegistryEntry& entry) {
    // A window without its own picture falls back to the theme picture. The same test picks the
    // mode and the base colour, so all three always come from one source.
    return entry.backgroundImage.empty() ? themeImage : entry.backgroundImage;
}

int ModeOf(const SkinRegistryEntry& entry) {
    return entry.backgroundImage.empty() ? themeImageMode : entry.imageMode;
}

void FillOpaque(HDC dc, const RECT& area, COLORREF colour) {
    const base::UniqueBrush brush(CreateSolidBrush(colour));
    // GdiFlush pushes GDI's batched calls out, so the fill is in the DIB before anything touches
    // those pixels directly.
    FillRect(dc, &area, brush.get());
    // GDI+ draws over these pixels next.
    GdiFlush();
}

// What the background is painted from; the pixels are left empty.
PreparedBackground LookOf(const SkinRegistryEntry& entry) {
    const RECT client = ClientRectOf(entry.window);
    PreparedBackground look;
    look.picture = PictureOf(entry);
    look.mode = ModeOf(entry);
    look.baseColour = entry.backgroundImage.empty() ? themeBaseColour : entry.baseColour;
    look.fillColour = entry.fillColour;
    look.fillAlpha = entry.fillAlpha;
    look.captionBand = entry.captionBand;
    look.captionHeight = entry.captionHeight;
    look.width = client.right;
    look.height = client.bottom;
    return look;
}

// The pixels are left out of the comparison. The picture bytes are compared in full, so the test
// costs time in proportion to the picture's size.
bool SameLook(const PreparedBackground& a, const PreparedBackground& b) {
    const auto fields = [](const PreparedBackground& look) {
        return std::tie(look.mode, look.baseColour, look.fillColour, look.fillAlpha,
                        look.captionBand, look.captionHeight, look.width, look.height,
                        look.picture);
    };
    return fields(a) == fields(b);
}

enum class PixelCopy { FromFrame, IntoFrame };

// Copies the frame picture's 32-bit DIB pixels as they lie in memory; false when the
// picture has no such pixels or, copying into it, not as many as `pixels`.
bool CopyFramePixels(HDC frame, std::vector<BYTE>& pixels, PixelCopy direction) {
    DIBSECTION dib{};
    if (!Find32BitSection(frame, dib)) {
        return false;
    }
    // The size is the row stride times the number of rows, so any padding at the end of each row
    // is copied too.
    const std::size_t size = static_cast<std::size_t>(dib.dsBm.bmWidthBytes) * dib.dsBm.bmHeight;
    auto* bits = static_cast<BYTE*>(dib.dsBm.bmBits);
    // GDI may still hold drawing for these pixels.
    GdiFlush();
    if (direction == PixelCopy::FromFrame) {
        pixels.assign(bits, bits + size);
        return true;
    }
    // A resized frame has a different size, so cached pixels from another size are refused and the
    // background is painted again.
    if (pixels.size() != size) {
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), bits);
    return true;
}

// The window's own picture as SkinWindow decoded it, when it is drawn as it is.
gdiplus::BitmapWrapper* KeptDecodedPicture(const SkinRegistryEntry& entry) {
    const bool ownPicture = !entry.backgroundImage.empty();
    // A theme picture or a tiled strip is rebuilt by PrepareBackgroundImage on every paint that is
    // not served from the cache.
    return ownPicture && ModeOf(entry) != kTiledStripMode ? entry.decodedBackgroundImage.get()
                                                          : nullptr;
}

bool AtOwnSizeOnWholePixels(const PicturePlacement& place, const gdiplus::BitmapWrapper& picture) {
    const auto whole = [](float value) {
        // A coordinate counts as whole only if it survives truncation. A centred 100-pixel picture
        // in a 301-pixel client sits at 100.5, so it is drawn through GDI+.
        return value == static_cast<float>(static_cast<int>(value));
    };
    return whole(place.x) && whole(place.y) &&
           place.width == static_cast<float>(picture.GetImageWidth()) &&
           place.height == static_cast<float>(picture.GetImageHeight());
}

void DrawPicture(gdiplus::GraphicsWrapper& graphics, const SkinRegistryEntry& entry,
                 int registryIndex, ClientSize client) {
    gdiplus::BitmapWrapper prepared;
    gdiplus::BitmapWrapper* kept = KeptDecodedPicture(entry);
    if (!kept) {
        PrepareBackgroundImage(registryIndex, prepared);
    }
    gdiplus::BitmapWrapper& bitmap = kept ? *kept : prepared;
    const std::optional<PicturePlacement> place = PlacePicture(
        ModeOf(entry), client.width, client.height, static_cast<float>(bitmap.GetImageWidth()),
        static_cast<float>(bitmap.GetImageHeight()));
    if (!place) {
        return;
    }
    // The direct copy is tried only at the picture's own size on whole pixels. If
    // CopyOpaquePicture returns false, drawing falls through to GDI+.
    if (AtOwnSizeOnWholePixels(*place, bitmap) &&
        CopyOpaquePicture(entry.frameDc.get(), static_cast<int>(place->x),
                          static_cast<int>(place->y), bitmap)) {
        return;
    }
    // Sized in pixels: GDI+ draws a picture "at its own size" by the resolution its file
    // records (a PNG's rounds 96 dpi to 96.012), scaled, blurred and slow.
    graphics.DrawImageRect(bitmap, place->x, place->y, place->width, place->height);
}

void FillClient(gdiplus::GraphicsWrapper& graphics, const SkinRegistryEntry& entry,
                ClientSize client) {
    // With a caption band, the fill starts below the caption so the band's gradient is not laid
    // over it.
    const float top = entry.captionBand ? static_cast<float>(entry.captionHeight) : 0.0f;
    // A fully opaque fill needs no blending, so it goes through GDI. Any other alpha is blended
    // over the picture by GDI+.
    if (entry.fillAlpha == kOpaque) {
        FillOpaque(entry.frameDc.get(),
                   {0, static_cast<LONG>(top), static_cast<LONG>(client.width),
                    static_cast<LONG>(client.height)},
                   entry.fillColour);
        return;
    }
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(RgbToArgb(entry.fillColour, LowByte(entry.fillAlpha)));
    graphics.FillRectangle(brush, 0, top, client.width, client.height - top);
}

void DrawCaptionBand(gdiplus::GraphicsWrapper& graphics, const SkinRegistryEntry& entry,
                     ClientSize client) {
    const float caption = static_cast<float>(entry.captionHeight);
    Argb top = RgbToArgb(kWhite, kWhiteBandTopAlpha);
    Argb bottom = RgbToArgb(kWhite, 0);
    // The test reads the colour as a signed LONG, so black (0) keeps the white band. With a colour
    // given and a fill alpha of 200, the band runs from alpha 40 at the top to 200 at the
    // caption's bottom.
    if (static_cast<LONG>(entry.fillColour) > 0) {
        top =
            RgbToArgb(entry.fillColour, LowByte(static_cast<int>(entry.fillAlpha * kBandTopShare)));
        bottom = RgbToArgb(entry.fillColour, LowByte(entry.fillAlpha));
    }
    gdiplus::LinearGradientBrushWrapper band;
    band.CreateLineBrush(MakePointF(0, 0), MakePointF(0, caption), top, bottom);
    graphics.FillRectangle(band, 0, 0, client.width, caption);
}

}  // namespace

std::optional<PicturePlacement> PlacePicture(int mode, float clientWidth, float clientHeight,
                                             float pictureWidth, float pictureHeight) {
    const float w = pictureWidth;
    const float h = pictureHeight;
    // Placements can go negative when the picture is larger than the client. With a 300 x 200
    // client and a 100 x 50 picture, mode 6 gives (200, 150) and mode 2 gives (100, 75).
    const float centreX = (clientWidth - w) / 2;
    const float centreY = (clientHeight - h) / 2;
    const float right = clientWidth - w;
    const float bottom = clientHeight - h;
    switch (mode) {
        case 0:
            return PicturePlacement{0, 0, w, h};
        case 1:
            return PicturePlacement{right, 0, w, h};
        case 2:
            return PicturePlacement{centreX, centreY, w, h};
        case 3:
            // Mode 3 is the only mode that scales: the picture is stretched over the whole client
            // area.
            return PicturePlacement{0, 0, clientWidth, clientHeight};
        case kTiledStripMode:
            return PicturePlacement{0, 0, w, h};
        case 5:
            return PicturePlacement{0, bottom, w, h};
        case 6:
            return PicturePlacement{right, bottom, w, h};
        case 7:
            return PicturePlacement{centreX, bottom, w, h};
        case 8:
            return PicturePlacement{right, centreY, w, h};
        case 9:
            return PicturePlacement{centreX, 0, w, h};
        case 10:
            return PicturePlacement{0, centreY, w, h};
        default:
            return std::nullopt;
    }
}

void PaintFrameBackground(gdiplus::GraphicsWrapper& graphics, int registryIndex) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    PreparedBackground wanted = LookOf(*entry);
    PreparedBackground& kept = entry->preparedBackground;
    const HDC frame = entry->frameDc.get();
    // This takes the fast path only if the inputs match and the cached pixels fit the frame's DIB
    // exactly. Otherwise the background is painted in full below.
    if (SameLook(kept, wanted) && CopyFramePixels(frame, kept.pixels, PixelCopy::IntoFrame)) {
        return;
    }
    const ClientSize client = ClientSizeOf(entry->window);
    // The base colour covers the whole client first, so transparent parts of the picture and of
    // the fill show it.
    FillOpaque(frame, ClientRectOf(entry->window), wanted.baseColour);
    if (!wanted.picture.empty()) {
        DrawPicture(graphics, *entry, registryIndex, client);
    }
    // The fill is applied only when IsColourGiven accepts fillColour.
    if (IsColourGiven(entry->fillColour)) {
        FillClient(graphics, *entry, client);
    }
    if (entry->captionBand) {
        DrawCaptionBand(graphics, *entry, client);
    }
    // The previous copy's memory takes the new one: new memory costs more to touch.
    wanted.pixels = std::move(kept.pixels);
    // If the frame has no 32-bit DIB, the cache is left empty. The next call then fails the size
    // check and paints again.
    if (!CopyFramePixels(frame, wanted.pixels, PixelCopy::FromFrame)) {
        wanted.pixels.clear();
    }
    // The inputs and the pixels are stored together, so the cache always describes the pixels it
    // holds.
    kept = std::move(wanted);
}

void PrepareBackgroundImage(int registryIndex, gdiplus::BitmapWrapper& bitmap) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const base::Bytes& picture = PictureOf(*entry);
    // Every mode other than 4 decodes the picture unchanged.
    if (ModeOf(*entry) != kTiledStripMode) {
        bitmap.CreateBitmapFromBytes(picture);
        return;
    }
    gdiplus::ImageWrapper tile;
    tile.LoadImageFromBytes(picture);
    const float width = ClientSizeOf(entry->window).width;
    const float height = static_cast<float>(tile.GetImageHeight());
    bitmap.CreateEmptyBitmap(static_cast<int>(width), static_cast<int>(height),
                             PixelFormat32bppARGB);
    gdiplus::GraphicsWrapper graphics;
    graphics.GetImageGraphicsContext(bitmap);
    gdiplus::TextureBrushWrapper mirrored;
    // WrapModeTileFlipX mirrors every second tile across. A 64-pixel tile on a 200-pixel client is
    // drawn at 0, mirrored at 64, plain at 128, and mirrored in part at 192.
    mirrored.CreateTexture(tile, Gdiplus::WrapModeTileFlipX);
    graphics.FillRectangle(mirrored, 0, 0, width, height);
}

}  // namespace vendaxo::skin
