// Composing a layered panel's whole picture, and repairing the background of a part of it.
#include "skin/widgets/LayeredPanel.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"
#include "skin/controls/basic/PaintKit.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/RoundRectPath.h"
#include "skin/core/WindowProps.h"
#include "skin/frame/FramePictures.h"
#include "skin/widgets/ClientBackground.h"

namespace vendaxo::skin {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr BYTE kDividerAlpha = 120;
constexpr BYTE kHorizontalDividerLightAlpha = 100;
constexpr BYTE kVerticalDividerLightAlpha = 120;
constexpr BYTE kInnerBorderAlpha = 100;
// Thickness in pixels of a divider's band, which spans from half the size minus 2 to half the size
// plus 2. For example, h=10 clips rows 3 to 7.
constexpr float kDividerBand = 4;
// Centre of the glow gradient: halfway across and 60 percent down the client area.
constexpr float kGlowCentreX = 0.5f;
constexpr float kGlowCentreY = 0.6f;
// Shrinks the gradient's focus by 20 pixels on each axis. For example, a width of 200 gives a
// scale of 0.9.
constexpr float kGlowFocusInset = 20;
// Focus and scale passed to the linear blend in gradient modes 5 and 6.
constexpr float kGradientFocus = 0.5f;
constexpr float kGradientScale = 0.5f;

float F(int value) {
    return static_cast<float>(value);
}

// Divider shapes never draw the background picture.
bool DrawsBackgroundPicture(int shape) {
    return shape == kRectanglePanel || shape == kRoundedPanel || shape == kEllipsePanel;
}

struct ClientSize {
    int width;
    int height;
};

// Returns zero sizes if GetClientRect fails, because the rectangle starts zeroed.
ClientSize ClientSizeOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

// Builds the shape's outline with the given corner size and strokes it in one colour.
void DrawOutline(gdiplus::GraphicsWrapper& graphics, int shape, float x, float y, float width,
                 float height, int corner, Argb colour) {
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    AddShapeOutline(path, shape, x, y, width, height, corner);
    paint::Stroke(graphics, path, colour);
}

}  // namespace

// The content area left inside the glow band or the skin image, for the given client size.
PanelContent LayeredPanel::ContentOf(int width, int height) const {
    return ContentRectangle(width, height, hasSkinImage_ != 0, glowEdges_, glowWidth_);
}

// Stretches the skin image over the whole client area and turns on antialiasing for the curved
// edges.
void LayeredPanel::ApplySkinImageOptions(gdiplus::GraphicsWrapper& graphics, int width,
                                         int height) {
    skinImage_.SetRect(0, 0, width, height);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
}

// Rebuilds everything in order. First the background behind the window is composed into
// pictureDc_, then the shape, picture, divider, gradient, edge and still layers are drawn. That
// result is copied to baseDc_ before the animated frames are added, then the whole picture goes to
// the cache and to the dc or the window.
void LayeredPanel::Repaint(HDC dc) {
    ReleasePictures();
    const ClientSize size = ClientSizeOf(window_);
    pictureDc_ = ComposeClientBackground(window_);
    // The picture DC handle is published as a window property.
    WriteHandleProp(window_, prop::kWxkCj, pictureDc_.get());
    {
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(pictureDc_.get(), graphics);
        const PanelContent content = ContentOf(size.width, size.height);
        if (hasSkinImage_) {
            ApplySkinImageOptions(graphics, size.width, size.height);
        }
        // The glow is drawn only when there is no skin image.
        if (glowEdges_ != 0 && !hasSkinImage_) {
            PaintGlow(graphics, glowEdges_);
        }
        gdiplus::GraphicsPathWrapper path;
        path.CreatePath();
        if (hasSkinImage_) {
            const int o1 = skinImage_.GetOption1();
            const int o2 = skinImage_.GetOption2();
            AddRoundRectPath(path, F(content.x + o2 - 1), F(content.y + o2 - 1),
                             F(content.width - o2 - 1), F(content.height - o2 - 1), o1);
        } else {
            AddShapeOutline(path, shape_, F(content.x), F(content.y), F(content.width),
                            F(content.height), glowWidth_);
        }
        // The background picture is clipped to the shape's outline.
        if (!backgroundImage_.empty() && DrawsBackgroundPicture(shape_)) {
            graphics.SetClipPath(path, Gdiplus::CombineModeReplace);
            DrawBackgroundPicture(graphics, content);
        }
        // A divider panel shows only its 4-pixel band from here on.
        const float w = F(size.width);
        const float h = F(size.height);
        // For a divider the path becomes the band itself, so the gradient below fills only the
        // band.
        if (shape_ == kHorizontalDivider || shape_ == kVerticalDivider) {
            const bool horizontal = shape_ == kHorizontalDivider;
            path.ResetPath();
            if (horizontal) {
                path.AddPathRectangle(0, h / 2 - 2, w, kDividerBand);
            } else {
                path.AddPathRectangle(w / 2 - 2, 0, kDividerBand, h);
            }
            graphics.SetClipPath(path, Gdiplus::CombineModeReplace);
            const Argb dark = RgbToArgb(dividerColour_, kDividerAlpha);
            if (horizontal) {
                // A dark line on the centre, with a light line one pixel above it (or to its left)
                // to give a groove.
                DrawLineOnePixel(graphics, dark, 0, h / 2, w, h / 2);
                DrawLineOnePixel(graphics, RgbToArgb(kWhite, kHorizontalDividerLightAlpha), 0,
                                 h / 2 - 1, w, h / 2 - 1);
            } else {
                DrawLineOnePixel(graphics, dark, w / 2, 0, w / 2, h);
                DrawLineOnePixel(graphics, RgbToArgb(kWhite, kVerticalDividerLightAlpha), w / 2 - 1,
                                 0, w / 2 - 1, h);
            }
        }
        // The gradient fills the current path: the shape outline, or the divider band.
        if (gradientMode_ != 0) {
            PaintGradient(graphics, path);
        }
        DrawEdge(graphics, content);
        DrawLayersInFullRepaint(graphics);
    }
    // Taken before the animated frames are drawn, so baseDc_ holds the picture without them.
    // BlitRect restores from it.
    baseDc_ = BitmapToMemoryDc(size.width, size.height, {}, false);
    BitBlt(baseDc_.get(), 0, 0, size.width, size.height, pictureDc_.get(), 0, 0, SRCCOPY);
    for (int i = 1; i <= AnimatedLayerCount(); ++i) {
        const AnimatedLayer& layer = *AnimatedAt(i);
        // Free layers, and layers whose frame counter is below 1, get no frame drawn.
        if (!layer.free && layer.currentFrame >= 1) {
            DrawAnimatedFrame(i, false);
        }
    }
    BlitToBackgroundCache(window_, pictureDc_.get());
    // With a dc the picture goes there; otherwise it goes to the window with its children clipped
    // out.
    if (dc) {
        BitBlt(dc, 0, 0, size.width, size.height, pictureDc_.get(), 0, 0, SRCCOPY);
    } else {
        BlitToWindow({0, 0, size.width, size.height});
    }
    SetClipSize(size.width, size.height);
}

// Decodes the picture bytes on every call. Tiled placement fills the placed rectangle with a
// repeating texture, and any other mode draws the picture scaled into that rectangle.
void LayeredPanel::DrawBackgroundPicture(gdiplus::GraphicsWrapper& graphics,
                                         const PanelContent& content) {
    gdiplus::BitmapWrapper picture;
    picture.CreateBitmapFromBytes(backgroundImage_);
    const float iw = static_cast<float>(picture.GetImageWidth());
    const float ih = static_cast<float>(picture.GetImageHeight());
    const Gdiplus::RectF place = PlaceBackgroundPicture(imageMode_, content, iw, ih);
    if (imageMode_ == kTiledPlacement) {
        gdiplus::TextureBrushWrapper tiles;
        tiles.CreateTexture(picture, Gdiplus::WrapModeTile);
        graphics.FillRectangle(tiles, place.X, place.Y, place.Width, place.Height);
        return;
    }
    graphics.DrawImageRect(picture, place.X, place.Y, place.Width, place.Height);
}

void LayeredPanel::DrawEdge(gdiplus::GraphicsWrapper& graphics, const PanelContent& content) {
    // The skin image takes the place of the border, and the clip is reset so the whole nine-part
    // image is drawn.
    if (hasSkinImage_) {
        graphics.ResetClip();
        skinImage_.DrawState1(graphics);
        return;
    }
    if (border_ != 1) {
        return;
    }
    // Two outlines: the outer one in the border colour and the inner one in translucent white. For
    // example, content 0,0,100,50 gives an outer outline of 0,0,99,49 and an inner one of
    // 1,1,97,47.
    DrawOutline(graphics, shape_, F(content.x), F(content.y), F(content.width - 1),
                F(content.height - 1), glowWidth_,
                RgbToArgb(borderColour_, static_cast<BYTE>(borderAlpha_)));
    DrawOutline(graphics, shape_, F(content.x + 1), F(content.y + 1), F(content.width - 3),
                F(content.height - 3), glowWidth_, RgbToArgb(kWhite, kInnerBorderAlpha));
}

// Repaints from the cached picture without composing it again. With a dc, the children are clipped
// out of that dc first.
void LayeredPanel::BlitCache(HDC dc) {
    const ClientSize size = ClientSizeOf(window_);
    if (dc) {
        ClipChildrenFromDc(window_, dc);
        BitBlt(dc, 0, 0, size.width, size.height, pictureDc_.get(), 0, 0, SRCCOPY);
    } else {
        BlitToWindow({0, 0, size.width, size.height});
    }
    BlitToBackgroundCache(window_, pictureDc_.get());
}

// Source and destination use the same coordinates, so the rectangle lands where it sits in the
// picture.
void LayeredPanel::BlitToWindow(const RECT& rect) {
    const base::WindowDc dc = ClipChildrenFromWindowDc(window_);
    BitBlt(dc.get(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
           pictureDc_.get(), rect.left, rect.top, SRCCOPY);
}

// Copies from baseDc_, which holds the picture without animated frames.
void LayeredPanel::BlitRect(HDC dc, const RECT& rect) {
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, baseDc_.get(),
           rect.left, rect.top, SRCCOPY);
}

// Fills the outline with a gradient running from the glow colour at the centre to full
// transparency at the edge, clipped to the chosen edges. Any edges value other than the four
// single sides or kGlowAll draws nothing.
void LayeredPanel::PaintGlow(gdiplus::GraphicsWrapper& graphics, int edges) {
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
    const ClientSize size = ClientSizeOf(window_);
    const float w = F(size.width);
    const float h = F(size.height);
    const float g = F(glowWidth_);
    gdiplus::GraphicsPathWrapper glow;
    glow.CreatePath();
    if (shape_ == kEllipsePanel) {
        glow.AddPathEllipse(0, 0, w, h);
    } else {
        // Corners are rounded by twice the glow width.
        AddRoundRectPathF(glow, 0, 0, w, h, 2 * glowWidth_);
    }
    gdiplus::PathGradientBrushWrapper brush;
    brush.CreatePathGradientFromPath(glow);
    brush.SetPathGradientCenterPoint(MakePointF(kGlowCentreX * w, kGlowCentreY * h));
    brush.SetPathGradientFocusScales((w - kGlowFocusInset) / w, (h - kGlowFocusInset) / h);
    brush.SetPathGradientCenterColor(RgbToArgb(glowColour_, static_cast<BYTE>(glowAlpha_)));
    brush.SetPathGradientSurroundColorsWithCount({RgbToArgb(0, 0)});
    bool fills = true;
    gdiplus::GraphicsPathWrapper inner;
    inner.CreatePath();
    switch (edges) {
        case kGlowTop:
            graphics.SetClipRect(0, 0, w, g);
            break;
        case kGlowBottom:
            graphics.SetClipRect(0, h - g, w, g);
            break;
        case kGlowLeft:
            graphics.SetClipRect(0, 0, g, h);
            break;
        case kGlowRight:
            graphics.SetClipRect(w - g, 0, g, h);
            break;
        case kGlowAll:
            // The band between the outline and the content: a ring or a frame.
            if (shape_ == kEllipsePanel) {
                graphics.SetClipPath(glow, Gdiplus::CombineModeReplace);
                inner.AddPathEllipse(g, g, w - 2 * g, h - 2 * g);
            } else {
                graphics.SetClipRect(0, 0, w, h);
                AddRoundRectPathF(inner, g, g, w - 2 * g, h - 2 * g, glowWidth_ + 1);
            }
            graphics.SetClipPath(inner, Gdiplus::CombineModeXor);
            break;
        default:
            fills = false;
            break;
    }
    if (fills) {
        graphics.FillPath(brush, glow);
    }
    // The clip is reset so drawing after the glow is not confined to the glow band.
    graphics.ResetClip();
}

void LayeredPanel::PaintGradient(gdiplus::GraphicsWrapper& graphics,
                                 const gdiplus::GraphicsPathWrapper& path) {
    // The gradient's end points come from the path's bounds, so it spans exactly the shape or the
    // divider band.
    const Gdiplus::RectF bounds =
        path.GetPathWorldBounds(gdiplus::MatrixWrapper(), gdiplus::PenWrapper());
    const float top = bounds.Y;
    const float bottom = bounds.Y + bounds.Height;
    const float left = bounds.X;
    const float right = bounds.X + bounds.Width;
    Gdiplus::PointF first;
    Gdiplus::PointF second;
    bool blended = false;
    switch (gradientMode_) {
        // Modes 1 and 2 run top to bottom and bottom to top, 3 and 4 left to right and right to
        // left, and 5 and 6 are horizontal and vertical blends. Any other mode returns without
        // drawing.
        case 1:
            first = {0, top};
            second = {0, bottom};
            break;
        case 2:
            first = {0, bottom};
            second = {0, top};
            break;
        case 3:
            first = {left, 0};
            second = {right, 0};
            break;
        case 4:
            first = {right, 0};
            second = {left, 0};
            break;
        case 5:
            first = {left, 0};
            second = {right, 0};
            blended = true;
            break;
        case 6:
            first = {0, top};
            second = {0, bottom};
            blended = true;
            break;
        default:
            return;
    }
    gdiplus::LinearGradientBrushWrapper brush;
    brush.CreateLineBrush(first, second,
                          RgbToArgb(gradientColour1_, static_cast<BYTE>(gradientAlpha1_)),
                          RgbToArgb(gradientColour2_, static_cast<BYTE>(gradientAlpha2_)));
    if (blended) {
        brush.SetLineLinearBlend(kGradientFocus, kGradientScale);
    }
    graphics.FillPath(brush, path);
}

// Repairs one rectangle. The scenery behind the window is repainted into pictureDc_, then the
// picture and skin image are clipped to the shape and the rectangle. With ready set, the caller's
// graphics is already bound; otherwise one is created on pictureDc_ and deleted afterwards. With
// blit set, the result is also sent to the window.
void LayeredPanel::PaintBackground(const RECT& rect, gdiplus::GraphicsWrapper& graphics, bool ready,
                                   bool blit) {
    const ClientSize size = ClientSizeOf(window_);
    const PanelContent content = ContentOf(size.width, size.height);
    PaintClientBackgroundBehind(window_, pictureDc_.get(), rect);
    if (!ready) {
        graphics.CreateFromHDC(pictureDc_.get());
    }
    if (hasSkinImage_) {
        ApplySkinImageOptions(graphics, size.width, size.height);
    }
    {
        gdiplus::GraphicsPathWrapper path;
        path.CreatePath();
        if (hasSkinImage_) {
            // This path is the plain content rectangle, without the option-2 inset Repaint uses.
            AddRoundRectPath(path, F(content.x), F(content.y), F(content.width), F(content.height),
                             skinImage_.GetOption1());
        } else {
            AddShapeOutline(path, shape_, F(content.x), F(content.y), F(content.width),
                            F(content.height), glowWidth_);
        }
        graphics.SetClipPath(path, Gdiplus::CombineModeReplace);
    }
    graphics.SetClipRect(F(rect.left), F(rect.top), F(rect.right - rect.left),
                         F(rect.bottom - rect.top), Gdiplus::CombineModeIntersect);
    if (!backgroundImage_.empty() && DrawsBackgroundPicture(shape_)) {
        DrawBackgroundPicture(graphics, content);
    }
    if (hasSkinImage_) {
        skinImage_.DrawState1(graphics);
    }
    // Flushed before BitBlt reads pictureDc_, so pending drawing is included.
    graphics.Flush();
    // Keeps baseDc_ in step, so a later BlitRect over this area shows the repaired background.
    BitBlt(baseDc_.get(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
           pictureDc_.get(), rect.left, rect.top, SRCCOPY);
    graphics.ResetClip();
    if (!ready) {
        graphics.DeleteGraphics();
    }
    if (blit) {
        BlitToWindow(rect);
    }
}

}  // namespace vendaxo::skin
