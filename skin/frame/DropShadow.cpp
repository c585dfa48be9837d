/*
 * Creates, places and paints the shadow window of a skinned frame. AttachShadow copies the options
 * into the frame's registry entry, then either creates the shadow window or rewrites the window
 * properties of the one it has: depth, colour, sides, transparency and the owner handle.
 * PaintShadow asks ComposeShadow for a premultiplied picture and presents it on the layered
 * window. ComposeShadow reads those properties back and draws the blurred outline through
 * DrawComputedShadow, then the entry's shadow picture over it. PlaceShadow and PlaceShadowForMove
 * keep the shadow depth pixels outside the window on every side.
 */
#include "skin/frame/DropShadow.h"

#include "skin/frame/ChildSkins.h"
#include "skin/core/DibCanvas.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FramePictures.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/LayeredWindows.h"
#include "skin/core/RoundRectPath.h"
#include "skin/core/ShadowWindow.h"
#include "skin/core/SkinStartup.h"

#include "gdiplus/Wrappers.h"

#include <cmath>

namespace vendaxo::skin {
namespace {

// The outline pen is 10 pixels wide and centred on its path, so the stroke reaches 5 pixels to
// each side of it before the blur spreads it further.
constexpr float kOutlinePenWidth = 10.0f;
constexpr double kBlurShare = 0.6;
constexpr int kOverdraws = 4;
constexpr int kRingCorner = 10;
constexpr int kPictureClipInset = 3;
constexpr int kStripGap = 5;
// Values of ShadowOptions::pictureMode. Any other mode draws no shadow picture at all.
constexpr int kPlaceBySigns = 0;
constexpr int kPlaceAsGiven = 1;

// std::lround rounds halves away from zero: for a depth of 10, 0.15 * 10 = 1.5 gives 2.
int RoundHalfAway(double value) {
    return static_cast<int>(std::lround(value));
}

// Used for both the shrinking and the enlarging draw, so that bicubic filtering smears the outline
// both ways.
void SetBlurModes(gdiplus::GraphicsWrapper& graphics) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
}

gdiplus::BitmapWrapper NewBitmap(int width, int height) {
    gdiplus::BitmapWrapper bitmap;
    bitmap.CreateEmptyBitmap(width, height, PixelFormat32bppARGB);
    return bitmap;
}

// The outline the shadow is blurred from, drawn with a wide pen.
gdiplus::BitmapWrapper DrawOutline(int sides, int depth, COLORREF colour, int transparency,
                                   int width, int height, bool square) {
    gdiplus::BitmapWrapper outline = NewBitmap(width, height);
    gdiplus::GraphicsWrapper graphics;
    graphics.GetImageGraphicsContext(outline);
    gdiplus::PenWrapper pen;
    // The shadow colour's alpha is only the low byte of transparency: 80 stays 80, and 336 becomes
    // 80.
    pen.CreatePen1(RgbToArgb(colour, static_cast<BYTE>(transparency & 0xFF)), kOutlinePenWidth);
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    const int d = depth;
    // For depth 10, r15 and r18 are both 2, and they nudge the outline down and right of the
    // shadow's margin.
    const int r15 = RoundHalfAway(0.15 * d);
    const int r18 = RoundHalfAway(0.18 * d);
    // With depth 10 and a 220 x 120 shadow window, the inner outline is 196 x 96. A square one is
    // placed at (12, 12), a rounded one at (13, 12).
    const float innerWidth = static_cast<float>(width - 2 * d - 4);
    const float innerHeight = static_cast<float>(height - 2 * d - 2 - r15);
    // Whole-frame shadows stroke the window's full edge with corner 1, so only the inner half of
    // the pen falls inside the bitmap.
    if (sides == kShadowWholeFrame) {
        AddRoundRectPathF(path, 0, 0, static_cast<float>(width), static_cast<float>(height), 1);
    } else if (square) {
        path.AddPathRectangle(static_cast<float>(d + 2), static_cast<float>(d + r15), innerWidth,
                              innerHeight);
    } else {
        AddRoundRectPathF(path, static_cast<float>(d + 3), static_cast<float>(d + r18), innerWidth,
                          innerHeight, 1);
    }
    graphics.DrawPath(pen, path);
    return outline;
}

// Shrinks the outline by 0.6 times the depth, overdraws it four times and enlarges it again.
gdiplus::BitmapWrapper Blur(gdiplus::BitmapWrapper outline, int depth, int width, int height) {
    // For depth 10 the divisor is 6: a 220 x 120 outline shrinks to 36 x 20 (floors of 36.67 and
    // 20), and that loss of detail is what makes the blur.
    const double divisor = kBlurShare * depth;
    const int smallWidth = static_cast<int>(std::floor(width / divisor));
    const int smallHeight = static_cast<int>(std::floor(height / divisor));
    gdiplus::BitmapWrapper small = NewBitmap(smallWidth, smallHeight);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(small);
        SetBlurModes(graphics);
        graphics.DrawImageRect(outline, 0, 0, static_cast<float>(smallWidth),
                               static_cast<float>(smallHeight));
    }
    // The outline is not used after the shrink, so its image is released at once.
    outline.DisposeImage();
    gdiplus::BitmapWrapper dense = NewBitmap(smallWidth, smallHeight);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(dense);
        // Each draw composites the same half-transparent pixels over the last, so soft edges gain
        // alpha with every pass and the shadow grows denser without growing wider.
        for (int i = 0; i < kOverdraws; ++i) {
            graphics.DrawImage(small, 0, 0);
        }
    }
    small.DisposeImage();
    // Scaling back to the full size with bicubic filtering spreads every small pixel over about
    // six, which softens the edge.
    gdiplus::BitmapWrapper blurred = NewBitmap(width, height);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(blurred);
        SetBlurModes(graphics);
        graphics.DrawImageRect(dense, 0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    return blurred;
}

// A clip rectangle, in target pixels, through which the blurred shadow is drawn.
struct Strip {
    int x;
    int y;
    int width;
    int height;
};

// The strips of a sides mask, in drawing order; the bottom and right ones are placed
// from the target's origin.
std::vector<Strip> StripsOf(int sides, int d, int x, int y, int w, int h) {
    // Only masks other than kShadowRing and kShadowWholeFrame reach here, so at most three of
    // these bits are set.
    const bool top = sides & kShadowTop;
    const bool bottom = sides & kShadowBottom;
    const bool right = sides & kShadowRight;
    std::vector<Strip> strips;
    // Example: depth 10, a 220 x 120 target at (0, 0), top and left. The top strip is (10, 0, 200,
    // 10), two depths shorter because there is no right side. The left strip is (0, 0, 10, 100).
    if (top) {
        strips.push_back({x + d, y, right ? w - d : w - 2 * d, d});
    }
    if (bottom) {
        strips.push_back({x + d, h - d, right ? w - d : w - 2 * d, d});
    }
    // The left strip starts lower or stops higher depending on which horizontal strips are
    // present. Without a top strip, it starts kStripGap pixels below the depth.
    if (sides & kShadowLeft) {
        if (top && bottom) {
            strips.push_back({x, y, d, h});
        } else if (bottom) {
            strips.push_back({x, y + d + kStripGap, d, h - d - kStripGap});
        } else if (top) {
            strips.push_back({x, y, d, h - 2 * d});
        } else {
            strips.push_back({x, y + d + kStripGap, d, h - 2 * d - kStripGap});
        }
    }
    // The right strip always stops one depth above the bottom, with or without a bottom strip.
    if (right) {
        strips.push_back(top ? Strip{w - d, y + d, d, h - 2 * d}
                             : Strip{w - d, y + d + kStripGap, d, h - 2 * d - kStripGap});
    }
    return strips;
}

void DrawShadowPicture(gdiplus::GraphicsWrapper& graphics, const SkinRegistryEntry& entry,
                       HWND shadow, int width, int height) {
    gdiplus::BitmapWrapper picture;
    picture.CreateBitmapFromBytes(entry.shadowImage);
    const float pictureWidth = static_cast<float>(picture.GetImageWidth());
    const float pictureHeight = static_cast<float>(picture.GetImageHeight());
    const RECT owner = ClientRectOf(entry.window);
    // The depth comes from the shadow window's property rather than the entry, and it is the
    // offset of the owner within the shadow window.
    const int d = ReadNumberProp(shadow, prop::kYyckYysd);
    // The second clip is combined by XOR with the first, so it leaves the whole shadow except the
    // owner's client area shrunk by 3 pixels. With depth 10 and a 200 x 100 client, the excluded
    // area is 194 x 94 at (13, 13).
    if (entry.shadowImageClip) {
        graphics.SetClipRect(0, 0, static_cast<float>(width), static_cast<float>(height));
        graphics.SetClipRect(
            static_cast<float>(d + kPictureClipInset), static_cast<float>(d + kPictureClipInset),
            static_cast<float>(owner.right - 2 * kPictureClipInset),
            static_cast<float>(owner.bottom - 2 * kPictureClipInset), Gdiplus::CombineModeXor);
    }
    int x = entry.shadowImageX;
    int y = entry.shadowImageY;
    // A negative coordinate is measured from the far edge of the owner's area. With a 220-pixel
    // shadow, depth 10 and x = -30, the picture's left edge lands at 220 - 30 - 20 = 170.
    if (entry.shadowImageMode == kPlaceBySigns) {
        x = x >= 0 ? x : width + x - 2 * d;
        y = y >= 0 ? y : height + y - 2 * d;
    }
    if (entry.shadowImageMode == kPlaceBySigns || entry.shadowImageMode == kPlaceAsGiven) {
        graphics.DrawImageRect(picture, static_cast<float>(x), static_cast<float>(y), pictureWidth,
                               pictureHeight);
    }
    // The clip is cleared even when the mode drew nothing, so later drawing on the same graphics
    // is not confined.
    graphics.ResetClip();
}

}  // namespace

// The options are stored in the entry before any window is created, because painting a new shadow
// reads shadowImage, shadowImageOnly and the other picture fields through the owner's entry.
int AttachShadow(HWND window, const ShadowOptions& options) {
    SkinRegistryEntry* entry = FrameEntryOf(window);
    if (!entry) {
        return 0;
    }
    entry->shadowDepth = options.depth;
    entry->shadowImageOnly = options.pictureOnly ? 1 : 0;
    entry->shadowImage = options.picture;
    entry->shadowImageX = options.pictureX;
    entry->shadowImageY = options.pictureY;
    entry->shadowImageMode = options.pictureMode;
    entry->shadowDrag = options.drag ? 1 : 0;
    entry->shadowImageClip = options.pictureClip ? 1 : 0;
    // A window keeps one shadow window: a second call updates it instead of creating another.
    HWND shadow = entry->shadowWindow;
    if (!shadow) {
        shadow = CreateShadowWindow(window, options.depth, options.colour, options.transparency,
                                    options.sides);
        // The new shadow's messages ran the skin's code.
        entry = FrameEntryOf(window);
        if (!entry) {
            return 0;
        }
        entry->shadowWindow = shadow;
    } else {
        // The properties are what ComposeShadow reads, so they must change before PlaceShadow
        // repaints. shadowDepth was set above, so the move uses the new depth too.
        WriteProp(shadow, prop::kYyckYysd, options.depth);
        WriteProp(shadow, prop::kYyckYyys, static_cast<LONG_PTR>(options.colour));
        WriteProp(shadow, prop::kYyckYyWz, options.sides);
        WriteProp(shadow, prop::kYyckTmd, options.transparency);
        WriteHandleProp(shadow, prop::kYyckGlck, window);
        // This repaints only when the shadow is visible, because PlaceShadow returns early for a
        // hidden shadow.
        PlaceShadow(window, true);
    }
    // Without WS_EX_TRANSPARENT the shadow receives the mouse clicks. The style is only ever
    // removed here, never set again.
    if (options.drag) {
        ClearTransparentExStyle(shadow);
    }
    return 1;
}

HWND CreateShadowWindow(HWND window, int depth, COLORREF colour, int transparency, int sides) {
    // PaintShadow is handed to SetShadowPainter before the window exists, so it is in place for
    // any messages sent during creation.
    SetShadowPainter(&PaintShadow);
    // The shadow surrounds the window by depth on each side. A window at (100, 100)-(300, 200)
    // with depth 10 gets a shadow at (90, 90) of 220 x 120.
    const RECT place = WindowRectOf(window);
    const DWORD style =
        WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (HasVisibleStyle(window) ? WS_VISIBLE : 0);
    // Passing the window as the parent of a WS_POPUP makes it the shadow's owner. The shadow then
    // stays above it and is destroyed with it.
    const HWND shadow = CreateWindowExA(
        WS_EX_LAYERED | WS_EX_TRANSPARENT, kShadowWindowClass, "", style, place.left - depth,
        place.top - depth, place.right - place.left + 2 * depth,
        place.bottom - place.top + 2 * depth, window, nullptr, GetModuleHandleA(nullptr), nullptr);
    // ComposeShadow reads all of these, the owner handle included, so they must be written before
    // the first paint below.
    WriteProp(shadow, prop::kYyckYysd, depth);
    WriteProp(shadow, prop::kYyckYyys, static_cast<LONG_PTR>(colour));
    WriteProp(shadow, prop::kYyckYyWz, sides);
    WriteProp(shadow, prop::kYyckTmd, transparency);
    WriteHandleProp(shadow, prop::kYyckGlck, window);
    // A layered window created this way shows nothing until a picture is presented, so it is
    // painted once here.
    PaintShadow(shadow);
    return shadow;
}

void PlaceShadow(HWND window, bool repaint, std::optional<RECT> rect) {
    const SkinRegistryEntry* entry = FrameEntryOf(window);
    if (!entry) {
        return;
    }
    const HWND shadow = entry->shadowWindow;
    // A hidden shadow is not moved.
    if (!shadow || !HasVisibleStyle(shadow)) {
        return;
    }
    const int d = entry->shadowDepth;
    // A given rectangle is used when the window has not moved there yet, as during
    // WM_WINDOWPOSCHANGING.
    const RECT place = rect.value_or(WindowRectOf(window));
    // MoveWindow is passed FALSE because a layered window is not redrawn by invalidation. Its
    // picture only changes through PaintShadow.
    MoveWindow(shadow, place.left - d, place.top - d, place.right - place.left + 2 * d,
               place.bottom - place.top + 2 * d, FALSE);
    if (repaint) {
        PaintShadow(shadow);
    }
}

void PlaceShadowForMove(HWND window, const WINDOWPOS& move) {
    const bool moves = (move.flags & SWP_NOMOVE) == 0;
    const bool sizes = (move.flags & SWP_NOSIZE) == 0;
    if (!moves && !sizes) {
        return;
    }
    // What the change leaves out stays as the window has it now.
    const RECT now = WindowRectOf(window);
    // Example: flags holding only SWP_NOSIZE with x = 50, y = 60 on a 100 x 80 window give the
    // rectangle (50, 60, 150, 140).
    const int left = moves ? move.x : now.left;
    const int top = moves ? move.y : now.top;
    const int width = sizes ? move.cx : now.right - now.left;
    const int height = sizes ? move.cy : now.bottom - now.top;
    // Nothing is repainted here, so the shadow keeps its current picture at the new place.
    PlaceShadow(window, false, RECT{left, top, left + width, top + height});
}

void PaintShadow(HWND shadowWindow) {
    const PooledMemoryDc picture = ComposeShadow(shadowWindow);
    LayeredPresentation presentation;
    presentation.sourceDc = picture.get();
    PresentLayeredWindow(shadowWindow, presentation);
}

// The picture is the size of the shadow window's client area, and the owner is found through the
// property CreateShadowWindow wrote.
PooledMemoryDc ComposeShadow(HWND shadowWindow) {
    const HWND owner = ReadHandleProp<HWND>(shadowWindow, prop::kYyckGlck);
    const SkinRegistryEntry* entry = owner ? FrameEntryOf(owner) : nullptr;
    // Square corners are used only when the owner has an entry whose frame is not shown. A shadow
    // without an owner entry is rounded.
    const bool square = entry && !entry->frameShown;
    const RECT client = ClientRectOf(shadowWindow);
    const int width = client.right;
    const int height = client.bottom;
    // The picture starts empty, so pixels that no step draws stay fully transparent.
    PooledMemoryDc picture = BitmapToMemoryDc(width, height, {}, false);
    gdiplus::GraphicsWrapper graphics;
    const DibCanvas canvas(picture.get(), graphics, CanvasPixels::Premultiplied);
    const int sides = ReadNumberProp(shadowWindow, prop::kYyckYyWz);
    const int depth = ReadNumberProp(shadowWindow, prop::kYyckYysd);
    const COLORREF colour = static_cast<COLORREF>(ReadProp(shadowWindow, prop::kYyckYyys));
    const int transparency = ReadNumberProp(shadowWindow, prop::kYyckTmd);
    // Without an owner entry there is no picture to draw, so only the computed shadow is drawn.
    if (!entry || !entry->shadowImageOnly) {
        DrawComputedShadow(graphics, sides, depth, colour, transparency, 0, 0, width, height,
                           square);
    }
    if (entry && !entry->shadowImage.empty()) {
        DrawShadowPicture(graphics, *entry, shadowWindow, width, height);
    }
    return picture;
}

void DrawComputedShadow(gdiplus::GraphicsWrapper& target, int sides, int depth, COLORREF colour,
                        int transparency, int x, int y, int width, int height, bool squareCorners) {
    // Below a depth of 1 the blur would have no size.
    if (depth < 1) {
        return;
    }
    // The blur is built at the full target size and then drawn once for every clip region below.
    gdiplus::BitmapWrapper shadow =
        Blur(DrawOutline(sides, depth, colour, transparency, width, height, squareCorners), depth,
             width, height);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Each clip replaces the previous one, so every strip shows only its own part of the same
    // blurred image.
    const auto drawClippedTo = [&](float clipX, float clipY, float clipWidth, float clipHeight) {
        target.SetClipRect(clipX, clipY, clipWidth, clipHeight);
        target.DrawImage(shadow, fx, fy);
    };
    const int d = depth;
    if (sides == kShadowWholeFrame) {
        drawClippedTo(fx, fy, static_cast<float>(width), static_cast<float>(height));
    } else if (sides == kShadowRing) {
        target.SetClipRect(fx, fy, static_cast<float>(width), static_cast<float>(height));
        gdiplus::GraphicsPathWrapper inner;
        inner.CreatePath();
        const float innerX = static_cast<float>(x + d);
        const float innerY = static_cast<float>(y + d);
        const float innerWidth = static_cast<float>(width - 2 * d);
        const float innerHeight = static_cast<float>(height - 2 * d);
        if (squareCorners) {
            inner.AddPathRectangle(innerX, innerY, innerWidth, innerHeight);
        } else {
            AddRoundRectPathF(inner, innerX, innerY, innerWidth, innerHeight, kRingCorner);
        }
        target.SetClipPath(inner, Gdiplus::CombineModeXor);
        target.DrawImage(shadow, fx, fy);
    } else {
        // Example: a mask of top and left (5) draws two clips of the blurred image, the top strip
        // first.
        for (const Strip& strip : StripsOf(sides, d, x, y, width, height)) {
            drawClippedTo(static_cast<float>(strip.x), static_cast<float>(strip.y),
                          static_cast<float>(strip.width), static_cast<float>(strip.height));
        }
    }
    // The clip is reset so the caller's graphics can draw across the whole target again.
    shadow.DisposeImage();
    target.ResetClip();
}

// The extended style is only written when WS_EX_TRANSPARENT is actually set.
void ClearTransparentExStyle(HWND window) {
    const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
    if (style & WS_EX_TRANSPARENT) {
        SetWindowLongA(window, GWL_EXSTYLE, style & ~WS_EX_TRANSPARENT);
    }
}

}  // namespace vendaxo::skin
