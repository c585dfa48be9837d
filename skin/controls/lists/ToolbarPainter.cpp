/*
 * Paints a skinned toolbar into a composed memory DC and shows it. PaintToolbar composes the
 * owner's background for the client area and calls PaintToolbarButton for each index, flagging the
 * hot item. It then copies the picture into the background cache and onto the window DC with
 * children clipped, and clears the record's repaintDue. Each button is drawn in layers: face by
 * state, then frame and drop-down divider, then separator line or icon and arrow, then text. Grey
 * icons go through DrawGrayIcon, which recolours a private copy pixel by pixel and keys out black.
 */
#include "skin/controls/lists/ToolbarPainter.h"

#include "base/GdiObjects.h"
#include "resources/pictures/TreeExpandArrow.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vendaxo::skin {
namespace {

constexpr BYTE kSeparatorStyle = BTNS_SEP;
constexpr BYTE kDropDownStyle = BTNS_DROPDOWN;
constexpr BYTE kWholeDropDownStyle = BTNS_WHOLEDROPDOWN;
// Mid-grey; 0x808080 reads the same in either byte order.
constexpr COLORREF kGreyTextColour = 0x808080;

using GenericRef = RecordRef<GenericControlItem>;

// Shorthand for the int-to-float casts GDI+ coordinates need.
float F(int value) {
    return static_cast<float>(value);
}

struct ButtonBox {
    int left;
    int top;
    int width;
    int height;
};

// What the painter needs of the toolbar's record.
struct ToolbarLook {
    // These defaults stand when the toolbar has no generic record of its own.
    std::string fontName = kDefaultFontName;
    int fontSize = 12;
    int fontStyle = 0;
};

// Copies the font fields out of the toolbar's own generic record, found through kGenericLinks, so
// the result does not depend on the record staying in place.
ToolbarLook LookOf(HWND toolbar) {
    ToolbarLook look;
    if (const GenericRef control =
            OwnRecord(toolbar, &SkinRegistryEntry::genericControlItems, kGenericLinks)) {
        look.fontName = control.item->fontName;
        look.fontSize = control.item->fontSize;
        look.fontStyle = control.item->fontStyle;
    }
    return look;
}

// Drives both the grey icon and the grey text colour.
bool IsGrey(BYTE state) {
    return (state & TBSTATE_INDETERMINATE) || !(state & TBSTATE_ENABLED);
}

// Exact equality: a style carrying another bit besides the drop-down bit, such as BTNS_AUTOSIZE,
// is not treated as a drop-down anywhere in this painter.
bool IsDropDown(BYTE style) {
    return style == kDropDownStyle || style == kWholeDropDownStyle;
}

// The button's text; empty for a separator or an id the toolbar does not know (-1).
std::string ButtonText(HWND toolbar, int commandId) {
    // With a zero buffer the control returns the text length without its terminator, or -1 for an
    // unknown id; both -1 and 0 end here.
    const LRESULT length = SendMessageA(toolbar, TB_GETBUTTONTEXTA, commandId, 0);
    if (length <= 0) {
        return {};
    }
    // One extra char for the terminator; the buffer starts zero-filled, so text.data() is always
    // terminated.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(toolbar, TB_GETBUTTONTEXTA, commandId, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

void DrawFace(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& face,
              const ButtonBox& box, BYTE state, bool hot) {
    // Pressed wins over checked and hot: only a vertical gradient from translucent black at the
    // top to translucent white at the bottom.
    if (state & TBSTATE_PRESSED) {
        paint::FillGradient(
            graphics, face,
            {MakePointF(F(box.left), F(box.top)), MakePointF(F(box.left), F(box.top + box.height)),
             RgbToArgb(0, 60), RgbToArgb(0xFFFFFF, 100)});
        return;
    }
    const bool checked = (state & TBSTATE_CHECKED) != 0;
    // The glow's focus scales need a button with a size.
    if ((!checked && !hot) || box.width <= 0 || box.height <= 0) {
        return;
    }
    // Hot or checked: a white wash, a theme-colour tint that is stronger when checked, then a glow
    // from the centre.
    paint::FillSolid(graphics, face, RgbToArgb(0xFFFFFF, 100));
    paint::FillSolid(graphics, face, RgbToArgb(themeColour, checked ? 16 : 10));
    const float w = F(box.width);
    const float h = F(box.height);
    // The scales shrink the glow's centre by 4 pixels each way, or by 6 vertically when only hot;
    // a 24x22 hot button gives 20/24 ≈ 0.833 and 16/22 ≈ 0.727.
    const Gdiplus::PointF scales =
        checked ? MakePointF((w - 4) / w, (h - 4) / h) : MakePointF((w - 4) / w, (h - 6) / h);
    FillPathGradient(graphics, face, RgbToArgb(0xFFFFFF, checked ? 100 : 10),
                     RgbToArgb(themeColour, checked ? 80 : 60), &scales);
}

void DrawFrame(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& face,
               const ButtonBox& box, BYTE style) {
    // Separators get no frame; others get a dark outline on the face and a light rounded rectangle
    // inset by one pixel.
    if (style != kSeparatorStyle) {
        paint::Stroke(graphics, face, RgbToArgb(0, 100));
        paint::Stroke(graphics,
                      paint::RoundRectF(F(box.left + 1), F(box.top + 1), F(box.width - 2),
                                        F(box.height - 2), 5),
                      RgbToArgb(0xFFFFFF, 60));
    }
    // A divider 12 pixels from the right edge sets off the arrow area, inset 3 pixels at top and
    // bottom.
    if (IsDropDown(style)) {
        const float x = F(box.left + box.width - 12);
        DrawLineOnePixel(graphics, RgbToArgb(0, 100), x, F(box.top + 3), x,
                         F(box.top + box.height - 3));
        DrawLineOnePixel(graphics, RgbToArgb(0xFFFFFF, 150), x + 1, F(box.top + 3), x + 1,
                         F(box.top + box.height - 3));
    }
}

// An etched line: dark, with a light one beside it.
void DrawEtchedLine(gdiplus::GraphicsWrapper& graphics, float x1, float y1, float x2, float y2,
                    float dx, float dy) {
    // (dx, dy) shifts the light line off the dark one: (1, 0) beside a vertical line, (0, 1) under
    // a horizontal one.
    DrawLineOnePixel(graphics, RgbToArgb(0, 100), x1, y1, x2, y2);
    DrawLineOnePixel(graphics, RgbToArgb(0xFFFFFF, 150), x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

void DrawSeparator(gdiplus::GraphicsWrapper& graphics, HWND toolbar, const ButtonBox& box,
                   int index) {
    // A separator at the start of a wrapped row runs across the toolbar.
    if (box.left < 10 && index > 0) {
        RECT client{};
        GetClientRect(toolbar, &client);
        // The line lies 5 pixels above the box's bottom and runs from left + 3 to left + client
        // width - 6.
        const float y = F(box.top + box.height - 5);
        DrawEtchedLine(graphics, F(box.left + 3), y, F(box.left + client.right - 6), y, 0, 1);
        return;
    }
    // Otherwise the line runs vertically through the middle of the separator; left 100 and width 8
    // give x = 103.
    const float x = F(box.left) + F(box.width - 2) / 2;
    DrawEtchedLine(graphics, x, F(box.top + 3), x, F(box.top + box.height - 3), 1, 0);
}

struct IconPicture {
    base::UniqueIcon icon;
    int width = 0;
    int height = 0;
};

IconPicture ButtonIcon(HWND toolbar, int image) {
    IconPicture picture;
    // The image list comes from a window property; without it the picture stays empty and DrawIcon
    // draws nothing.
    const auto images = ReadHandleProp<HIMAGELIST>(toolbar, prop::kKjWtjb);
    if (!images) {
        return picture;
    }
    // The icon returned is a new one owned by UniqueIcon; the GDI+ bitmap is made only to read its
    // size, which stays 0 by 0 if that fails.
    picture.icon.reset(ImageList_GetIcon(images, image, ILD_TRANSPARENT));
    gdiplus::BitmapWrapper bitmap;
    if (picture.icon && bitmap.CreateBitmapFromHICON(picture.icon.get())) {
        picture.width = static_cast<int>(bitmap.GetImageWidth());
        picture.height = static_cast<int>(bitmap.GetImageHeight());
    }
    return picture;
}

void DrawIcon(gdiplus::GraphicsWrapper& graphics, HDC dc, const IconPicture& icon,
              const ButtonBox& box, BYTE state, BYTE style, bool iconAbove) {
    if (!icon.icon) {
        return;
    }
    const bool grey = IsGrey(state);
    // Without TBSTYLE_LIST the icon is centred horizontally 2 pixels below the top; with it, 2
    // pixels from the left and centred vertically.
    int x = iconAbove ? box.left + (box.width - icon.width) / 2 : box.left + 2;
    const int y = iconAbove ? box.top + 2 : box.top + (box.height - icon.height) / 2;
    // Enabled drop-downs with the icon above centre it in the width less 10, leaving room for the
    // arrow; grey ones stay centred on the whole width.
    if (IsDropDown(style) && iconAbove && !grey) {
        x = box.left + (box.width - icon.width - 10) / 2;
    }
    // Flushed so GDI+ drawing already queued reaches the DC before plain GDI draws the icon over
    // it.
    graphics.Flush();
    if (grey) {
        DrawGrayIcon(dc, x, y, icon.icon.get(), state);
    } else {
        DrawIconEx(dc, x, y, icon.icon.get(), icon.width, icon.height, 0, nullptr, DI_NORMAL);
    }
}

void DrawDropArrow(gdiplus::GraphicsWrapper& graphics, const ButtonBox& box) {
    const paint::Picture arrow =
        LibraryPicture(pictures::treeExpandArrowPng, pictures::treeExpandArrowPngSize);
    // The arrow is placed 8 pixels from the right edge and centred vertically.
    arrow.Draw(graphics, F(box.left + box.width - 8),
               F(box.top) + (F(box.height) - arrow.size().height) / 2);
}

void DrawButtonText(gdiplus::GraphicsWrapper& graphics, HWND toolbar, const std::string& text,
                    const ButtonBox& box, const IconPicture& icon, BYTE state, BYTE style,
                    bool iconAbove, const ToolbarLook& look) {
    if (text.empty()) {
        return;
    }
    // Enabled text takes its colour from a number property on the toolbar, read as a COLORREF.
    const COLORREF colour = IsGrey(state)
                                ? kGreyTextColour
                                : static_cast<COLORREF>(ReadNumberProp(toolbar, prop::kKjZtys));
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(RgbToArgb(colour));
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(look.fontName, F(look.fontSize), look.fontStyle);
    gdiplus::StringFormatWrapper format;
    format.CreateStringFormat(Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    // Value 1 is GDI+'s centre alignment, used both across and down; trailing spaces count when
    // measuring, and overflow ends in an ellipsis.
    format.SetStringFormatAlign(1);
    format.SetStringFormatLineAlign(1);
    format.SetStringFormatTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    // Icon above: the text fills the box below the icon. Beside: the area right of the icon,
    // starting 2 pixels down but with the box's full height.
    Gdiplus::RectF layout = iconAbove ? MakeRectF(F(box.left), F(box.top + icon.height),
                                                  F(box.width), F(box.height - icon.height))
                                      : MakeRectF(F(box.left + icon.width), F(box.top + 2),
                                                  F(box.width - icon.width), F(box.height));
    if (IsDropDown(style)) {
        // Keeps the text clear of the 12-pixel arrow area.
        layout.Width -= 12;
    }
    graphics.DrawString(text, font, brush, layout, format);
}

}  // namespace

void PaintToolbarButton(HWND toolbar, int index, HDC dc, bool hot) {
    TBBUTTON button{};
    // Both buffers start zeroed, so any field the control leaves unwritten reads as 0.
    SendMessageA(toolbar, TB_GETBUTTON, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&button));
    RECT rect{};
    SendMessageA(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&rect));
    if (button.fsState & TBSTATE_HIDDEN) {
        return;
    }
    const ButtonBox box{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    const BYTE state = button.fsState;
    const BYTE style = button.fsStyle;
    // TBSTYLE_LIST puts the text beside the icon; without it the icon sits above the text.
    const bool iconAbove = (SendMessageA(toolbar, TB_GETSTYLE, 0, 0) & TBSTYLE_LIST) == 0;
    const IconPicture icon = ButtonIcon(toolbar, button.iBitmap);
    const std::string text = ButtonText(toolbar, button.idCommand);
    const ToolbarLook look = LookOf(toolbar);

    gdiplus::GraphicsWrapper graphics;
    graphics.CreateFromHDC(dc);
    const gdiplus::GraphicsPathWrapper face =
        paint::RoundRectF(F(box.left), F(box.top), F(box.width), F(box.height), 5);
    DrawFace(graphics, face, box, state, hot);
    // The frame goes over the face, and only for hot, pressed or checked buttons.
    if (hot || (state & (TBSTATE_PRESSED | TBSTATE_CHECKED))) {
        DrawFrame(graphics, face, box, style);
    }
    // Styles matching none of these branches, such as a check style with extra bits, draw no icon;
    // their text is still drawn below.
    if (style == kSeparatorStyle) {
        DrawSeparator(graphics, toolbar, box, index);
    } else if (style == 0 || style == BTNS_CHECK || style == BTNS_CHECKGROUP) {
        DrawIcon(graphics, dc, icon, box, state, style, iconAbove);
    } else if (IsDropDown(style)) {
        DrawIcon(graphics, dc, icon, box, state, style, iconAbove);
        DrawDropArrow(graphics, box);
    }
    // Returns at once when the text is empty.
    DrawButtonText(graphics, toolbar, text, box, icon, state, style, iconAbove, look);
}

void PaintToolbar(HWND toolbar) {
    const int count = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
    // TB_GETHOTITEM gives -1 when no button is hot, which matches no index.
    const int hotItem = static_cast<int>(SendMessageA(toolbar, TB_GETHOTITEM, 0, 0));
    RECT client{};
    GetClientRect(toolbar, &client);
    // If composing fails, nothing is painted and repaintDue keeps its value.
    const PooledMemoryDc picture = ComposeControlBackground(toolbar, client);
    if (!picture) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        PaintToolbarButton(toolbar, index, picture.get(), index == hotItem);
    }
    BlitToBackgroundCache(toolbar, picture.get(), true);
    {
        // The scope releases the window DC before the record is touched.
        const base::WindowDc screen = ClipChildrenFromWindowDc(toolbar);
        BitBlt(screen.get(), 0, 0, client.right, client.bottom, picture.get(), 0, 0, SRCCOPY);
    }
    if (const GenericRef control =
            OwnRecord(toolbar, &SkinRegistryEntry::genericControlItems, kGenericLinks)) {
        // Cleared only after a complete paint has reached the screen.
        control.item->repaintDue = 0;
    }
}

void DrawGrayIcon(HDC dc, int x, int y, HICON icon, BYTE state) {
    // This bitmap serves only to learn the icon's size.
    gdiplus::BitmapWrapper size;
    if (!size.CreateBitmapFromHICON(icon)) {
        return;
    }
    const int width = static_cast<int>(size.GetImageWidth());
    const int height = static_cast<int>(size.GetImageHeight());
    gdiplus::BitmapWrapper empty;
    empty.CreateEmptyBitmap(width, height);
    base::UniqueBitmap bitmap(empty.CreateHBITMAPFromBitmap(0));
    base::UniqueDc memory(CreateCompatibleDC(nullptr));
    if (!bitmap || !memory) {
        return;
    }
    const HDC surface = memory.get();
    const HGDIOBJ previous = SelectObject(surface, bitmap.get());
    // The DC, its bitmap and the previously selected object go to the memory-DC registry; grey
    // then refers to the same surface.
    RegisterMemoryDc(memory.release(), bitmap.release(), previous);
    const PooledMemoryDc grey(surface);
    DrawIconEx(surface, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    const bool redTint = (state & TBSTATE_INDETERMINATE) != 0;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            // A COLORREF is 0x00BBGGRR, so division and remainders split out blue, green and red.
            const COLORREF c = GetPixel(surface, column, row);
            const int blue = static_cast<int>(c / 65536);
            const int green = static_cast<int>(c % 65536 / 256);
            const int red = static_cast<int>(c % 256);
            const int t = (red + green + blue) / 3;
            COLORREF result = 0;
            // Black and any exact grey, white included, become 0, the transparency key; other
            // pixels become their average, e.g. (200, 100, 0) gives t = 100, or (120, 100, 100)
            // with the red tint.
            if (c != 0 && !(red == green && green == blue)) {
                result = RGB(redTint ? std::min(t + 20, 255) : t, t, t);
            }
            SetPixel(surface, column, row, result);
        }
    }
    // Every pixel was written through GDI, so the key matches without the alpha byte.
    TransparentBlt(dc, x, y, width, height, surface, 0, 0, width, height, 0);
}

}  // namespace vendaxo::skin
