/*
 * Paints a registered container's face into a composed background picture, then copies that
 * picture into the owner's background cache and onto the window. PaintContainerFace looks up the
 * record and composes the background, with a rounded panel shape only for framed containers. It
 * then picks the group-box painter, the tab-control painter or the plain two-line frame. The
 * group-box path measures its caption, places it with GroupBoxCaptionX and repaints the background
 * under it before drawing the text. The record is fetched again after painting, and only then are
 * the repaint flags cleared and the painted size stored.
 */
#include "skin/controls/lists/ContainerFaces.h"

#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/controls/lists/TabControlPainter.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/EdgeBands.h"
#include "skin/core/GlowText.h"

#include <optional>
#include <string>
#include <vector>

namespace vendaxo::skin {
namespace {

// Radius of the outer outline and of the framed panel shape; the inner outline uses the smaller
// kInnerCorner one pixel further in.
constexpr int kFaceCorner = 5;
constexpr int kInnerCorner = 3;

using ContainerRef = RecordRef<ContainerItem>;

// Gives an empty reference both when the record is missing and when its window is null, so callers
// only need to test the reference.
ContainerRef ContainerAt(int registryIndex, int containerIndex) {
    ContainerRef container =
        RecordAt(registryIndex, containerIndex, &SkinRegistryEntry::containerItems);
    return container && container.item->window ? container : ContainerRef{};
}

// Two outlines: the outer one dark, the inner one a pixel inside and light. Both lie
// within the corner and a little of the edges.
void DrawTwoLineFrame(HDC dc, float top, float width, float height, Argb innerColour) {
    const RECT outline{0, static_cast<LONG>(top), static_cast<LONG>(width),
                       static_cast<LONG>(top + height)};
    DrawInEdgeBands(dc, outline, kFaceCorner + 3, [&](gdiplus::GraphicsWrapper& graphics) {
        // Black at alpha 40; the path is one pixel smaller than the area so the stroke stays
        // inside the right and bottom edges.
        paint::Stroke(graphics, paint::RoundRectF(0, top, width - 1, height - 1, kFaceCorner),
                      RgbToArgb(0, 40));
        paint::Stroke(graphics, paint::RoundRectF(1, top + 1, width - 3, height - 3, kInnerCorner),
                      innerColour);
    });
}

std::string WindowText(HWND window) {
    // The extra element holds the terminating null; an empty caption gives a one-null buffer and
    // so an empty string.
    const int length = GetWindowTextLengthA(window);
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    return text.data();
}

}  // namespace

int GroupBoxCaptionX(LONG style, int clientWidth, int captionWidth) {
    // BS_CENTER is tested first because it contains BS_LEFT's bit; a style with no alignment bits
    // lands on the right. With clientWidth 200 and captionWidth 60 the result is 70 centred, 10
    // for BS_LEFT and 130 otherwise.
    if ((style & BS_CENTER) == BS_CENTER) {
        return (clientWidth - captionWidth) / 2;
    }
    if ((style & BS_LEFT) == 0) {
        return clientWidth - captionWidth - 10;
    }
    return 10;
}

void PaintGroupBox(int registryIndex, int containerIndex, HDC dc) {
    const ContainerRef container = ContainerAt(registryIndex, containerIndex);
    if (!container) {
        return;
    }
    const ContainerItem& box = *container.item;
    const HWND window = box.window;
    RECT client{};
    GetClientRect(window, &client);
    const float width = static_cast<float>(client.right);
    const float height = static_cast<float>(client.bottom);
    // The frame starts 5 pixels down and is 5 shorter, so the caption band painted from y 1 lies
    // over its top line.
    DrawTwoLineFrame(dc, 5, width, height - 5, RgbToArgb(0xFFFFFF, 90));

    const std::string caption = WindowText(window);
    const int captionWidth = MeasureTextWidth(caption, box.fontName, box.fontSize, box.fontStyle);
    const int x = GroupBoxCaptionX(GetWindowLongA(window, GWL_STYLE), client.right, captionWidth);
    // The caption stands on the background behind the box, not on its frame lines.
    PaintBackgroundBehind(window, dc, {x, 1, x + captionWidth, box.fontSize + 4});

    gdiplus::GraphicsWrapper graphics;
    const DibCanvas canvas(dc, graphics);
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(box.fontName, static_cast<float>(box.fontSize), box.fontStyle);
    gdiplus::StringFormatWrapper format;
    format.CreateStringFormat(0);
    format.SetStringFormatAlign(1);
    gdiplus::SolidBrushWrapper brush;
    // The caption colour is a number property on the window, read as a COLORREF.
    brush.CreateSolidFill(RgbToArgb(static_cast<COLORREF>(ReadNumberProp(window, prop::kKjZtys))));
    // The text rectangle runs from y 1 and is fontSize + 3 high, the same band as the background
    // painted behind it.
    graphics.DrawString(caption, font, brush,
                        MakeRectF(static_cast<float>(x), 1, static_cast<float>(captionWidth),
                                  static_cast<float>(box.fontSize + 3)),
                        format);
}

void PaintContainerFace(int registryIndex, int containerIndex) {
    const ContainerRef container = ContainerAt(registryIndex, containerIndex);
    if (!container) {
        return;
    }
    const HWND window = container.item->window;
    const int kind = container.item->kind;
    const bool framed = container.item->framed != 0;
    RECT client{};
    GetClientRect(window, &client);
    // Only framed containers pass a shape (1 and kFaceCorner); an unframed one composes without a
    // shape.
    std::optional<PanelFaceShape> shape;
    if (framed) {
        shape = PanelFaceShape{1, kFaceCorner};
    }
    // If composing fails nothing is drawn, but the flags below are still cleared and the size
    // stored.
    if (PooledMemoryDc face = ComposeControlBackground(window, client, shape)) {
        // Group boxes are picked by kind and tab controls by class name. Any other framed
        // container gets the two-line frame, whose inner line uses alpha 100 against the group
        // box's 90.
        if (kind == kGroupBoxContainer) {
            PaintGroupBox(registryIndex, containerIndex, face.get());
        } else if (GetClassNameText(window) == "SysTabControl32") {
            PaintTabControl(window, face.get());
        } else if (framed) {
            DrawTwoLineFrame(face.get(), 0, static_cast<float>(client.right),
                             static_cast<float>(client.bottom), RgbToArgb(0xFFFFFF, 100));
        }
        // The face goes into the cache first, then onto the screen through a DC that leaves the
        // children out, so they are not painted over.
        BlitToBackgroundCache(window, face.get());
        const base::WindowDc screen = ClientDcWithoutChildren(window);
        BitBlt(screen.get(), 0, 0, client.right, client.bottom, face.get(), 0, 0, SRCCOPY);
    }
    // Painting ran the tab control's code: find the record again.
    if (const ContainerRef painted = ContainerAt(registryIndex, containerIndex)) {
        // Clearing both flags and storing the client size marks the face as current for these
        // dimensions.
        painted.item->faceDirty = 0;
        painted.item->faceInvalidated = 0;
        painted.item->paintedWidth = client.right;
        painted.item->paintedHeight = client.bottom;
    }
}

}  // namespace vendaxo::skin
