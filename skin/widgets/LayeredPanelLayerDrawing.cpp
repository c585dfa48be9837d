// Drawing one still, text or animated layer of a layered panel: inside a full repaint,
// or alone with the background under it repaired and the rectangle shown.
#include "skin/widgets/LayeredPanel.h"

#include "gdiplus/Wrappers.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/WindowRects.h"
#include "skin/frame/HaloText.h"

namespace vendaxo::skin {
namespace {

// kLineLimit alone is used while wrapping. kNoWrapAndLineLimit replaces it when wrap is 0.
// kEllipsisTrimming is set for trimming 1.
constexpr int kLineLimit = 0x2000;
constexpr int kNoWrapAndLineLimit = 0x3000;
constexpr int kEllipsisTrimming = 3;
constexpr int kGlowBlur = 4;

// Right and bottom are exclusive: a layer at (10,20) of 30×40 covers {10,20,40,60}.
RECT RectOf(const ImageLayer& layer) {
    return {layer.x, layer.y, layer.x + layer.width, layer.y + layer.height};
}

RECT RectOf(const AnimatedLayer& layer) {
    return {layer.x, layer.y, layer.x + layer.width, layer.y + layer.height};
}

// Edges become origin and size again: {10,20,40,60} gives x 10, y 20, width 30, height 40.
Gdiplus::RectF LayoutOf(const RECT& rect) {
    return MakeRectF(static_cast<float>(rect.left), static_cast<float>(rect.top),
                     static_cast<float>(rect.right - rect.left),
                     static_cast<float>(rect.bottom - rect.top));
}

void DrawPlainText(gdiplus::GraphicsWrapper& graphics, const TextLayer& layer) {
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(layer.fontName, static_cast<float>(layer.fontSize),
                                  layer.fontStyle, Gdiplus::UnitWorld);
    gdiplus::StringFormatWrapper format;
    format.CreateStringFormat(kLineLimit, 0);
    // Only trimming 1 sets the ellipsis here, while halo and glow text trim for any nonzero value.
    if (layer.trimming == 1) {
        format.SetStringFormatTrimming(kEllipsisTrimming);
    }
    if (layer.wrap == 0) {
        format.SetStringFormatFlags(kNoWrapAndLineLimit);
    }
    format.SetStringFormatAlign(layer.alignment);
    format.SetStringFormatLineAlign(layer.lineAlignment);
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(RgbToArgb(layer.colour));
    graphics.DrawString(layer.text, font, brush, LayoutOf(layer.rect), format);
}

void DrawLayerText(gdiplus::GraphicsWrapper& graphics, const TextLayer& layer) {
    const Gdiplus::RectF layout = LayoutOf(layer.rect);
    const float size = static_cast<float>(layer.fontSize);
    // Halo wins over glow: a layer with both set to 1 draws only the halo. Values other than 1
    // fall through to plain text.
    if (layer.halo == 1) {
        DrawHaloText(graphics, layer.text, layout, layer.colour, layer.glowColour, 1,
                     layer.fontName, layer.fontStyle, size, layer.alignment, layer.lineAlignment,
                     layer.wrap != 0, layer.trimming != 0);
    } else if (layer.glow == 1) {
        GlowTextStyle style;
        style.blurFactor = kGlowBlur;
        style.fontName = layer.fontName;
        style.fontStyle = layer.fontStyle;
        style.fontSize = size;
        style.alignment = layer.alignment;
        style.lineAlignment = layer.lineAlignment;
        style.wrap = layer.wrap != 0;
        style.trim = layer.trimming != 0;
        DrawGlowText(graphics, layer.text, layout, layer.colour, layer.glowColour, style);
    } else {
        DrawPlainText(graphics, layer);
    }
}

}  // namespace

void ClipChildWindows(HWND window, gdiplus::GraphicsWrapper& graphics) {
    // Each search starts after the previous child, so every direct child is visited once in
    // z-order.
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(window, child, nullptr, nullptr)) {
        // Each rectangle is excluded from the clip built so far, so the final clip is the
        // graphics' clip minus every qualifying child.
        if (IsWindowVisible(child) && !IsTransparentWindow(child)) {
            const RECT place = GetRectInParentClient(child);
            graphics.SetClipRect(static_cast<float>(place.left), static_cast<float>(place.top),
                                 static_cast<float>(place.right - place.left),
                                 static_cast<float>(place.bottom - place.top),
                                 Gdiplus::CombineModeExclude);
        }
    }
}

void LayeredPanel::DrawLayersInFullRepaint(gdiplus::GraphicsWrapper& graphics) {
    // Still pictures come first, then texts, so texts lie over pictures. Animated layers are not
    // drawn here.
    for (int i = 1; i <= ImageLayerCount(); ++i) {
        DrawImageLayer(i, graphics, true);
    }
    for (int i = 1; i <= TextLayerCount(); ++i) {
        DrawTextLayer(i, graphics, true);
    }
}

void LayeredPanel::FinishLayerRect(gdiplus::GraphicsWrapper& graphics, const RECT& rect) {
    // The graphics is deleted first so that its drawing is finished on the picture DC before GDI
    // copies from it.
    graphics.DeleteGraphics();
    // The base picture takes the new layer, so later animation frames restore over it rather than
    // over the old content.
    BitBlt(baseDc_.get(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
           pictureDc_.get(), rect.left, rect.top, SRCCOPY);
    BlitToWindow(rect);
}

void LayeredPanel::DrawImageLayer(int index, gdiplus::GraphicsWrapper& graphics,
                                  bool inFullRepaint) {
    const ImageLayer* layer = ImageAt(index);
    if (!layer) {
        return;
    }
    const RECT rect = RectOf(*layer);
    // A layer drawn alone gets its own graphics on the picture and the background under it
    // repaired first, which wipes what was drawn there before. Inside a full repaint, the caller's
    // graphics is used as it is.
    if (!inFullRepaint) {
        graphics.CreateFromHDC(pictureDc_.get());
        PaintBackground(rect, graphics, true);
    }
    gdiplus::BitmapWrapper picture;
    // The picture is decoded from its bytes on every draw.
    picture.CreateBitmapFromBytes(layer->image);
    graphics.DrawImageRect(picture, static_cast<float>(layer->x), static_cast<float>(layer->y),
                           static_cast<float>(layer->width), static_cast<float>(layer->height));
    if (!inFullRepaint) {
        FinishLayerRect(graphics, rect);
    }
}

void LayeredPanel::DrawTextLayer(int index, gdiplus::GraphicsWrapper& graphics,
                                 bool inFullRepaint) {
    const TextLayer* layer = TextAt(index);
    if (!layer) {
        return;
    }
    // Text layers take the same path as still pictures, with the layer's rectangle as the area
    // repaired and shown.
    if (!inFullRepaint) {
        graphics.CreateFromHDC(pictureDc_.get());
        PaintBackground(layer->rect, graphics, true);
    }
    DrawLayerText(graphics, *layer);
    if (!inFullRepaint) {
        FinishLayerRect(graphics, layer->rect);
    }
}

void LayeredPanel::DrawAnimatedFrame(int index, bool blit) {
    AnimatedLayer* layer = AnimatedAt(index);
    if (!layer) {
        return;
    }
    const RECT rect = RectOf(*layer);
    // The base picture comes back under the layer, taking the previous frame away.
    BlitRect(pictureDc_.get(), rect);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(pictureDc_.get());
        // Children are clipped out so that the frame does not paint over visible child windows.
        ClipChildWindows(window_, graphics);
        gdiplus::ImageWrapper picture;
        picture.LoadImageFromBytes(layer->image);
        // currentFrame is 1-based and the frame selection 0-based, so currentFrame 3 selects frame
        // 2.
        const UINT frame = static_cast<UINT>(layer->currentFrame - 1);
        if (picture.ImageSelectActiveFrame(gdiplus::kFrameDimensionTime, frame)) {
            layer->shownFrame = static_cast<int>(frame);
        } else {
            // When that frame cannot be selected, the last frame shown is drawn again instead.
            picture.ImageSelectActiveFrame(gdiplus::kFrameDimensionTime,
                                           static_cast<UINT>(layer->shownFrame));
        }
        graphics.DrawImageRect(picture, static_cast<float>(layer->x), static_cast<float>(layer->y),
                               static_cast<float>(layer->width), static_cast<float>(layer->height));
    }
    // With blit unset, the frame stays in the picture for the caller to show.
    if (blit) {
        BlitToWindow(rect);
    }
}

}  // namespace vendaxo::skin
