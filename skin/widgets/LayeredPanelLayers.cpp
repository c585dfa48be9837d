// Dressing a layered panel: the appearance setters and its still, text and animated
// layers. Layer indices count from 1; an index outside the list changes nothing.
#include "skin/widgets/LayeredPanel.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/core/ChildClipping.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

// Added to a font size to give a text layer's default height. For example, size 12 with no height
// given yields a 17-pixel-high rectangle.
constexpr int kTextHeightExtra = 5;
// Replaces every zero frame delay, so no frame of an animated layer gets a zero timer interval.
constexpr UINT kZeroDelayStandIn = 7;
// An animated layer's timer id is its 1-based index shifted by this amount, leaving the low 16
// bits zero. For example, layer 3 gets 0x30000.
constexpr int kIndexShift = 16;

// Keeps only the low 8 bits so an alpha fits a byte. For example, 300 becomes 44 and -1 becomes
// 255.
int LowByte(int value) {
    return value & 0xFF;
}

// Measures the text with the layer's own font name, size and style; this is the width a layer gets
// when none is given.
int TextWidth(const TextLayer& layer) {
    return MeasureTextWidth(layer.text, layer.fontName, layer.fontSize, layer.fontStyle);
}

}  // namespace

// Each empty argument keeps the stored value, and both alphas are cut to their low byte. Nothing
// is redrawn here. Mode 0 makes Repaint skip the gradient, and PaintGradient draws nothing outside
// modes 1 to 6.
bool LayeredPanel::SetGradient(std::optional<int> mode, std::optional<COLORREF> colour1,
                               std::optional<int> alpha1, std::optional<COLORREF> colour2,
                               std::optional<int> alpha2) {
    gradientMode_ = mode.value_or(gradientMode_);
    gradientColour1_ = colour1.value_or(gradientColour1_);
    gradientAlpha1_ = LowByte(alpha1.value_or(gradientAlpha1_));
    gradientColour2_ = colour2.value_or(gradientColour2_);
    gradientAlpha2_ = LowByte(alpha2.value_or(gradientAlpha2_));
    return true;
}

// Redraws at once. Edges selects the sides PaintGlow fills, and zero turns the glow off. Width
// also sets the outline's corner size used by Repaint, PaintBackground and DrawEdge.
bool LayeredPanel::SetGlow(int edges, int width, COLORREF colour, int alpha) {
    glowEdges_ = edges;
    glowWidth_ = width;
    glowColour_ = colour;
    glowAlpha_ = alpha;
    Redraw();
    return true;
}

// Empty arguments keep the stored colour or alpha. Nothing is redrawn, so DrawEdge uses the new
// values only on a later repaint.
bool LayeredPanel::SetBorder(std::optional<COLORREF> colour, std::optional<int> alpha) {
    borderColour_ = colour.value_or(borderColour_);
    borderAlpha_ = alpha.value_or(borderAlpha_);
    return true;
}

// Called from WM_MOUSEHOVER in the window procedure.
bool LayeredPanel::SetHoverHandler(RoutineAddress routine) {
    hoverHandler_ = routine;
    return true;
}

// Called from WM_MOUSELEAVE in the window procedure.
bool LayeredPanel::SetLeaveHandler(RoutineAddress routine) {
    leaveHandler_ = routine;
    return true;
}

// Repaint draws this picture only for the rectangle, rounded and ellipse shapes, placed by the
// placement mode.
bool LayeredPanel::SetBackground(const base::Bytes& picture, int placement) {
    backgroundImage_ = picture;
    imageMode_ = placement;
    Redraw();
    return true;
}

bool LayeredPanel::SetSkinImage(const NinePartImage& image, bool redraw) {
    // An unloaded image, or any shape but the rounded panel, is refused with false and leaves the
    // panel unchanged.
    if (!image.IsLoaded() || shape_ != kRoundedPanel) {
        return false;
    }
    // From now on the nine-part image replaces the glow and the border in Repaint and DrawEdge.
    hasSkinImage_ = 1;
    skinImage_ = image;
    if (redraw) {
        Redraw();
    }
    return true;
}

int LayeredPanel::AddImageLayer(const base::Bytes& picture, int x, int y, std::optional<int> width,
                                std::optional<int> height, bool draw) {
    // Empty bytes return 0, which is never a valid layer index.
    if (picture.empty()) {
        return 0;
    }
    ImageLayer layer;
    {
        // The picture is decoded only to read its natural size, and only for the dimensions the
        // caller left empty. The decoded copy is released at the end of this block.
        gdiplus::ImageWrapper decoded;
        decoded.LoadImageFromBytes(picture);
        layer.width = width.value_or(static_cast<int>(decoded.GetImageWidth()));
        layer.height = height.value_or(static_cast<int>(decoded.GetImageHeight()));
    }
    layer.image = picture;
    layer.x = x;
    layer.y = y;
    imageLayers_.push_back(std::move(layer));
    // After push_back the count equals the new layer's 1-based index, so the first layer gets 1.
    const int index = ImageLayerCount();
    // Without draw, the layer first appears at the next full repaint.
    if (draw) {
        gdiplus::GraphicsWrapper graphics;
        DrawImageLayer(index, graphics, false);
    }
    return index;
}

bool LayeredPanel::RedrawImageLayer(int index) {
    if (!ImageAt(index)) {
        return false;
    }
    gdiplus::GraphicsWrapper graphics;
    DrawImageLayer(index, graphics, false);
    return true;
}

bool LayeredPanel::UpdateImageLayer(int index, const std::optional<base::Bytes>& picture,
                                    std::optional<int> x, std::optional<int> y,
                                    std::optional<int> width, std::optional<int> height) {
    ImageLayer* layer = ImageAt(index);
    if (!layer) {
        return false;
    }
    // The old rectangle is taken before any field changes, so the background there is repaired
    // even if the layer moves or shrinks.
    const RECT old{layer->x, layer->y, layer->x + layer->width, layer->y + layer->height};
    {
        gdiplus::GraphicsWrapper graphics;
        // Passing true for blit also copies the repaired area straight to the window.
        PaintBackground(old, graphics, false, true);
    }
    // A new picture keeps the old width and height unless they are given too.
    if (picture) {
        layer->image = *picture;
    }
    layer->x = x.value_or(layer->x);
    layer->y = y.value_or(layer->y);
    layer->width = width.value_or(layer->width);
    layer->height = height.value_or(layer->height);
    gdiplus::GraphicsWrapper graphics;
    DrawImageLayer(index, graphics, false);
    return true;
}

// Each of these getters returns 0 for an index outside the list, the same value a layer at 0 would
// report.
int LayeredPanel::GetImageLayerX(int index) const {
    const ImageLayer* layer = ImageAt(index);
    return layer ? layer->x : 0;
}

int LayeredPanel::GetImageLayerY(int index) const {
    const ImageLayer* layer = ImageAt(index);
    return layer ? layer->y : 0;
}

int LayeredPanel::GetImageLayerWidth(int index) const {
    const ImageLayer* layer = ImageAt(index);
    return layer ? layer->width : 0;
}

int LayeredPanel::GetImageLayerHeight(int index) const {
    const ImageLayer* layer = ImageAt(index);
    return layer ? layer->height : 0;
}

int LayeredPanel::AddTextLayer(const std::string& text, const TextLayerOptions& options) {
    TextLayer layer;
    layer.text = text;
    layer.fontName = options.fontName;
    layer.fontSize = options.fontSize;
    layer.fontStyle = options.fontStyle;
    layer.colour = options.colour;
    layer.glow = options.glow;
    layer.halo = options.halo;
    layer.glowColour = options.glowColour;
    layer.alignment = options.alignment;
    layer.lineAlignment = options.lineAlignment;
    layer.wrap = options.wrap;
    layer.trimming = options.trimming;
    // Width defaults to the measured text and height to fontSize plus 5. For example, x=10, y=20,
    // size 12 with no height gives top 20 and bottom 37.
    const int width = options.width.value_or(TextWidth(layer));
    const int height = options.height.value_or(options.fontSize + kTextHeightExtra);
    layer.rect = {options.x, options.y, options.x + width, options.y + height};
    // The layer is only stored, not drawn, and the returned count is its 1-based index.
    textLayers_.push_back(std::move(layer));
    return TextLayerCount();
}

std::string LayeredPanel::GetTextLayerText(int index) const {
    const TextLayer* layer = TextLayerAt(index);
    return layer ? layer->text : std::string();
}

bool LayeredPanel::RedrawTextLayer(int index) {
    if (!TextAt(index)) {
        return false;
    }
    gdiplus::GraphicsWrapper graphics;
    DrawTextLayer(index, graphics, false);
    return true;
}

bool LayeredPanel::UpdateTextLayer(int index, const TextLayerUpdate& update) {
    TextLayer* layer = TextAt(index);
    if (!layer) {
        return false;
    }
    {
        gdiplus::GraphicsWrapper graphics;
        // The old rectangle is erased before the fields change, as UpdateImageLayer does.
        PaintBackground(layer->rect, graphics, false, true);
    }
    // Text and font are updated before the width is measured, so a new text resizes the rectangle
    // unless a width is given. Wrap and trimming cannot be changed here.
    layer->text = update.text.value_or(layer->text);
    layer->fontName = update.fontName.value_or(layer->fontName);
    layer->fontSize = update.fontSize.value_or(layer->fontSize);
    layer->colour = update.colour.value_or(layer->colour);
    layer->fontStyle = update.fontStyle.value_or(layer->fontStyle);
    const int width = update.width.value_or(TextWidth(*layer));
    const int height = update.height.value_or(layer->fontSize + kTextHeightExtra);
    const int left = update.x.value_or(layer->rect.left);
    const int top = update.y.value_or(layer->rect.top);
    layer->rect = {left, top, left + width, top + height};
    layer->alignment = update.alignment.value_or(layer->alignment);
    layer->lineAlignment = update.lineAlignment.value_or(layer->lineAlignment);
    layer->glow = update.glow.value_or(layer->glow);
    layer->glowColour = update.glowColour.value_or(layer->glowColour);
    layer->halo = update.halo.value_or(layer->halo);
    gdiplus::GraphicsWrapper graphics;
    DrawTextLayer(index, graphics, false);
    return true;
}

int LayeredPanel::AddAnimatedLayer(const base::Bytes& picture, int x, int y,
                                   std::optional<int> width, std::optional<int> height,
                                   std::optional<int> index) {
    if (picture.empty()) {
        // Returns -1 for empty bytes, and on success returns the 1-based index of the layer used.
        return -1;
    }
    gdiplus::ImageWrapper decoded;
    decoded.LoadImageFromBytes(picture);
    int chosen = 0;
    // Without an index, or when no layer exists, the first free slot is reused or a new one is
    // appended. For example, with three layers where only layer 2 is free, the search stops at
    // offset 1 and chosen is 2. With none free, chosen is 4 and a fresh record is added.
    if (!index || animatedLayers_.empty()) {
        chosen = static_cast<int>(
                     std::find_if(animatedLayers_.begin(), animatedLayers_.end(),
                                  [](const AnimatedLayer& layer) { return layer.free != 0; }) -
                     animatedLayers_.begin()) +
                 1;
        if (chosen > AnimatedLayerCount()) {
            AnimatedLayer fresh;
            fresh.delays = {0};
            animatedLayers_.push_back(std::move(fresh));
        }
        // Only this path fills a missing size from the decoded picture. A given index keeps that
        // layer's previous size for any dimension left empty.
        width = width.value_or(static_cast<int>(decoded.GetImageWidth()));
        height = height.value_or(static_cast<int>(decoded.GetImageHeight()));
    } else {
        chosen = *index;
        if (!AnimatedAt(chosen)) {
            return -1;
        }
    }
    AnimatedLayer& layer = *AnimatedAt(chosen);
    layer.image = picture;
    layer.x = x;
    layer.y = y;
    layer.width = width.value_or(layer.width);
    layer.height = height.value_or(layer.height);
    layer.free = 0;
    layer.paused = 0;
    // For example, index 2 gives 0x20000. OnTimer recovers the index from the high part and
    // accepts only ids whose low 16 bits are zero.
    layer.timerId = chosen << kIndexShift;
    layer.frameCount = static_cast<int>(decoded.ImageGetFrameCount(gdiplus::kFrameDimensionTime));
    decoded.GetFrameDelays(layer.delays);
    // With the 10 ms unit of FrameDelayMs, each zero delay becomes 70 ms.
    for (UINT& delay : layer.delays) {
        if (delay == 0) {
            delay = kZeroDelayStandIn;
        }
    }
    layer.currentFrame = 1;
    // A hidden window starts no timer here; OnShowWindow arms it for unpaused layers when the
    // window is shown.
    if (IsVisibleStyle(window_)) {
        ArmTimer(layer);
    }
    return chosen;
}

bool LayeredPanel::SetAnimatedLayerRect(std::optional<int> x, std::optional<int> y,
                                        std::optional<int> width, std::optional<int> height,
                                        int index) {
    if (!AnimatedAt(index)) {
        return false;
    }
    // A running layer is paused first, so its timer cannot draw a frame while the layer moves.
    // Only a layer that was running is resumed afterwards, so a paused one stays paused.
    const bool wasRunning = !AnimatedAt(index)->paused;
    if (wasRunning) {
        PauseAnimation(index);
    }
    AnimatedLayer& layer = *AnimatedAt(index);
    {
        // The window shows the base picture at the old place again.
        const base::WindowDc dc = ClipChildrenFromWindowDc(window_);
        BlitRect(dc.get(), {layer.x, layer.y, layer.x + layer.width, layer.y + layer.height});
    }
    // The frame is not drawn at the new place here. It appears when the timer fires after
    // resuming, or at the next repaint.
    layer.x = x.value_or(layer.x);
    layer.y = y.value_or(layer.y);
    layer.width = width.value_or(layer.width);
    layer.height = height.value_or(layer.height);
    if (wasRunning) {
        ResumeAnimation(index);
    }
    return true;
}

bool LayeredPanel::RemoveAnimatedLayer(int index) {
    // The slot is only marked free, not erased, so the other layers keep their indexes and timer
    // ids. AddAnimatedLayer may later reuse it, and Repaint skips it.
    AnimatedLayer* layer = AnimatedAt(index);
    if (!layer) {
        return false;
    }
    layer->timer.reset();
    layer->free = 1;
    Redraw();
    return true;
}

// Unlike RemoveAnimatedLayer, this empties the list without redrawing, so new layers number from 1
// again.
void LayeredPanel::RemoveAnimatedLayers() {
    // Each record's timer goes with it.
    animatedLayers_.clear();
}

}  // namespace vendaxo::skin
