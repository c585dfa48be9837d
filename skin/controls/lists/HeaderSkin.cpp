/*
 * Skins header controls so that the skin paints every item. RegisterHeader takes a record per
 * header and installs HeaderProc. HeaderProc keeps hover and press state in the record and calls
 * PaintHeader to redraw. Items are numbered from 1 in the record, with 0 meaning none, while
 * header messages take 0-based indexes; this is why `item - 1` appears throughout. Any message
 * sent to the header may run its code, so records are fetched again through RecordAt or OwnRecord
 * after such calls rather than kept across them.
 */
#include "skin/controls/lists/HeaderSkin.h"

#include "base/GdiObjects.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/WholeControlPaint.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <windowsx.h>
#include <commctrl.h>

#include <optional>

#include <string>

namespace vendaxo::skin {
namespace {

using HeaderRef = RecordRef<HeaderItem>;

// Width in pixels given to the divider at each edge of an item. HitTestHeaderItem reports a point
// there as no item.
constexpr int kDividerZone = 5;
// Size of the text buffer in characters, including the terminating null.
constexpr int kItemTextCapacity = 260;

// buttonStyle is stored as 1 or 0 from HDS_BUTTONS, since only button-style headers get the hot
// and pressed looks in DrawItemFace.
void RegisterHeader(int registryIndex, SkinRegistryEntry& entry, HWND header) {
    int index = 0;
    HeaderItem* item = TakeRecordFor(entry.headerItems, header, index);
    if (!item) {
        return;
    }
    item->buttonStyle = (GetWindowLongA(header, GWL_STYLE) & HDS_BUTTONS) ? 1 : 0;
    item->previousProc = LinkSkinnedControl(header, &HeaderProc, registryIndex, index);
    const WindowFontInfo font = GetWindowFontInfo(header);
    // The font query ran the header's code: find the record again.
    if (const HeaderRef listed = RecordAt(registryIndex, index, &SkinRegistryEntry::headerItems)) {
        listed.item->fontName = font.name;
        listed.item->fontStyle = font.style;
        listed.item->fontSize = font.size;
        // The image list is only read from the header. The record does not own it, as the comment
        // in HeaderProc's default case notes.
        listed.item->imageList =
            reinterpret_cast<HIMAGELIST>(SendMessageA(header, HDM_GETIMAGELIST, 0, 0));
    }
}

// Returns the rectangle of a 0-based item in the header's client coordinates. If the message fills
// nothing, the zero-initialised rectangle is returned.
RECT ItemRect(HWND header, int item) {
    RECT rect{};
    SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&rect));
    return rect;
}

int ItemCount(HWND header) {
    return static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
}

// Marks this header as the hovered child of kind kHeaderHover and recomputes the hovered item. It
// repaints only when the hover moves to a different real item while the button is up, or when the
// mouse is over no item. For example, moving from item 2 to item 3 gives hoveredItem 3, which
// differs from paintedHoverItem 2, so the header is painted and paintedHoverItem becomes 3. While
// the button is down, hover repaints are skipped, which keeps the pressed look.
void OnMouseMove(HWND window, HeaderRef header, LPARAM lParam) {
    TrackMouseLeave(window);
    header.entry->hoveredChild = header.index;
    header.item->hot = 1;
    header.item->hoveredItem = HitTestHeaderItem(header.owner, header.index, lParam);
    header.entry->hoveredChildKind = kHeaderHover;
    HeaderItem& item = *header.item;
    if (item.hoveredItem != item.paintedHoverItem && item.hoveredItem >= 1 && !item.buttonDown) {
        PaintHeader(header.owner, header.index);
        // PaintHeader sends messages to the header, so the reference may be stale; it is fetched
        // again by window.
        header = OwnRecord(window, &SkinRegistryEntry::headerItems);
        if (!header) {
            return;
        }
        header.item->paintedHoverItem = header.item->hoveredItem;
    } else if (item.hoveredItem == 0) {
        item.paintedHoverItem = 0;
        item.hot = 0;
        PaintHeader(header.owner, header.index);
        header = OwnRecord(window, &SkinRegistryEntry::headerItems);
        if (!header) {
            return;
        }
    }
    // Records this header as the child most recently painted hot.
    header.entry->lastHoveredChild = header.entry->hoveredChild;
}

// Clears every hover field and paints the plain look. pressedItem is left as it is.
void OnMouseLeave(const HeaderRef& header) {
    header.entry->lastHoveredChild = 0;
    header.item->paintedHoverItem = 0;
    header.item->hoveredItem = 0;
    header.item->hot = 0;
    PaintHeader(header.owner, header.index);
}

// What one item shows, read from the header.
struct HeaderItemContent {
    std::string text;
    int format = 0;
    int image = 0;
};

// Reads one item by its 0-based index. The buffer is zero-filled first, so a failed read yields
// empty text.
HeaderItemContent ReadItem(HWND header, int item) {
    char text[kItemTextCapacity] = {};
    HDITEMA read{};
    read.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE;
    read.pszText = text;
    read.cchTextMax = kItemTextCapacity;
    SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&read));
    return {text, read.fmt, read.iImage};
}

// Where the icon and text of an item start.
int ContentX(int format, int width, int iconWidth, int margin, int textWidth) {
    // Places the icon and text by alignment when they fit, and at the margin otherwise. For width
    // 100, icon 16, margin 3 and text 40, the sum 59 fits: right alignment gives 100-16-40=44, and
    // centring gives (100-16-3-40)/2=20.
    const bool fits = iconWidth + margin + textWidth < width;
    if (format & HDF_RIGHT) {
        return fits ? width - iconWidth - textWidth : margin;
    }
    if (format & HDF_CENTER) {
        return fits ? (width - iconWidth - margin - textWidth) / 2 : margin;
    }
    return margin;
}

// What an item's picture needs to know of the header's record.
struct HeaderLook {
    int hot;
    // 1-based item numbers, with 0 meaning none.
    int hoveredItem;
    int pressedItem;
    int buttonStyle;
    std::string fontName;
    int fontStyle;
    int fontSize;
    HIMAGELIST imageList;
};

// Draws into a canvas for a single item, so x starts at 0. The base fill spans drawnWidth, while
// the hot and pressed overlays and the separator use the item's own width. The gradients run from
// y 0 down to top + height.
void DrawItemFace(gdiplus::GraphicsWrapper& graphics, const HeaderLook& look, int item, int width,
                  int drawnWidth, int top, int height) {
    const float w = static_cast<float>(width);
    const float t = static_cast<float>(top);
    const float h = static_cast<float>(height);
    const Gdiplus::PointF from = MakePointF(0, 0);
    const Gdiplus::PointF to = MakePointF(0, t + h);
    const gdiplus::GraphicsPathWrapper base =
        paint::Rectangle(0, t, static_cast<float>(drawnWidth), h);
    paint::FillSolid(graphics, base, RgbToArgb(0xFFFFFF));
    if (look.buttonStyle) {
        paint::FillGradient(graphics, base,
                            {from, to, RgbToArgb(0xFFFFFF, 80), RgbToArgb(themeColour, 120)});
    } else {
        paint::FillGradient(graphics, base,
                            {from, to, RgbToArgb(themeColour, 60), RgbToArgb(themeColour, 10)});
    }
    const gdiplus::GraphicsPathWrapper itemBox = paint::Rectangle(0, t, w, h);
    // The hot overlay needs a button-style header that is hot, with this item as the hovered one.
    if (look.buttonStyle && look.hot == 1 && item == look.hoveredItem) {
        paint::FillGradient(graphics, itemBox,
                            {from, to, RgbToArgb(themeColour, 60), RgbToArgb(0, 30)});
    }
    if (look.buttonStyle && item == look.pressedItem) {
        paint::FillGradient(graphics, itemBox,
                            {from, to, RgbToArgb(0, 30), RgbToArgb(0xFFFFFF, 120)});
    }
    // The separator fades along the item's right edge.
    gdiplus::LinearGradientBrushWrapper fade;
    fade.CreateLineBrush(MakePointF(w - 1, 0), MakePointF(w - 1, t + h), RgbToArgb(0, 60),
                         RgbToArgb(0xFFFFFF, 50));
    gdiplus::PenWrapper separator;
    separator.CreatePen2(fade, 1);
    // The separator sits at width - 1. For a last item stretched to the list view's edge, it
    // therefore marks the item's real edge, not the end of the paint.
    graphics.DrawLine(separator, w - 1, 0, w - 1, t + h);
}

// An icon is drawn only when the item's format has HDF_IMAGE. The text follows the icon in a box
// of width minus the icon and two margins, and is trimmed with an ellipsis when it overflows.
void DrawItemContent(gdiplus::GraphicsWrapper& graphics, const HeaderLook& look,
                     const HeaderItemContent& content, int width, int height, int margin) {
    base::UniqueIcon icon;
    if (content.format & HDF_IMAGE) {
        // ImageList_GetIcon creates a new icon, which is held in `icon` for the rest of the call.
        icon.reset(ImageList_GetIcon(look.imageList, content.image, ILD_TRANSPARENT));
    }
    gdiplus::BitmapWrapper iconPicture;
    int iconWidth = 0;
    int iconHeight = 0;
    // With no icon, or a failed conversion, iconWidth stays 0, so the text starts at x and no
    // image is drawn.
    if (icon && iconPicture.CreateBitmapFromHICON(icon.get())) {
        iconWidth = static_cast<int>(iconPicture.GetImageWidth());
        iconHeight = static_cast<int>(iconPicture.GetImageHeight());
    }
    const int textWidth =
        MeasureTextWidth(content.text, look.fontName, look.fontSize, look.fontStyle);
    const int x = ContentX(content.format, width, iconWidth, margin, textWidth);
    if (iconWidth != 0) {
        // The icon is centred vertically: a height of 20 and an icon of 16 give y = 2.
        graphics.DrawImage(iconPicture, static_cast<float>(x),
                           static_cast<float>(height - iconHeight) / 2);
    }
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(look.fontName, static_cast<float>(look.fontSize), look.fontStyle);
    gdiplus::StringFormatWrapper format;
    format.CreateStringFormat(0, 0);
    format.SetStringFormatTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    gdiplus::SolidBrushWrapper black;
    black.CreateSolidFill(RgbToArgb(0));
    graphics.DrawString(
        content.text, font, black,
        MakeRectF(static_cast<float>(x + iconWidth), 0,
                  static_cast<float>(width - iconWidth - 2 * margin), static_cast<float>(height)),
        format);
}

// The right edge of the list view's client area, for a header that stands in one.
int ListViewRightEdge(HWND header) {
    // Returns -1 for any parent other than a list view. No item's right edge is below -1, so
    // PaintHeader never stretches in that case.
    const HWND parent = GetParent(header);
    if (GetClassNameText(parent) != WC_LISTVIEWA) {
        return -1;
    }
    RECT client{};
    GetClientRect(parent, &client);
    return client.right;
}

}  // namespace

// Runs two passes: the headers that are direct children of the parent, and the header inside each
// list view child. The entry is looked up for each control because registration runs the control's
// code.
void SkinHeaders(int registryIndex, HWND parent) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!childSkinningEnabled || !entry) {
        return;
    }
    ForEachChildOfClass(parent, WC_HEADERA, [&](HWND header) {
        if (SkinRegistryEntry* owner = SkinEntryAt(registryIndex)) {
            RegisterHeader(registryIndex, *owner, header);
        }
    });
    // A list view's header is skinned whether or not the list view is.
    ForEachChildOfClass(parent, WC_LISTVIEWA, [&](HWND listView) {
        const HWND header = FindWindowExA(listView, nullptr, WC_HEADERA, nullptr);
        SkinRegistryEntry* owner = SkinEntryAt(registryIndex);
        if (header && owner) {
            RegisterHeader(registryIndex, *owner, header);
        }
    });
}

LRESULT CALLBACK HeaderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window with no record passes every message straight to the previous procedure.
    const HeaderRef header = RecordOnArrival(window, &SkinRegistryEntry::headerItems);
    if (!header) {
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
    // Paint messages that AnswerPaintMessage handles return its answer and bypass the switch
    // below.
    if (const std::optional<LRESULT> answer = AnswerPaintMessage(
            window, message, wParam, lParam, {&PaintHeader, header.owner, header.index, false})) {
        return *answer;
    }
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(window, header, lParam);
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave(header);
            break;
        case WM_LBUTTONDOWN:
            header.item->buttonDown = 1;
            // A press on a divider zone (hoveredItem 0) records no pressed item.
            if (header.item->hoveredItem >= 1) {
                header.item->pressedItem = header.item->hoveredItem;
            }
            break;
        case WM_LBUTTONUP:
            header.item->buttonDown = 0;
            header.item->pressedItem = 0;
            break;
        default:
            // WM_NCDESTROY among them: the image list belongs to whoever gave it to the
            // header, which may still use it.
            return PassOnUntouched(header, window, message, wParam, lParam);
    }
    // Handled messages still reach the header's own procedure, so its native clicking and dragging
    // keep working.
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// Only the x coordinate is tested. For an item spanning 0 to 100, x values from 5 to 95 give 1,
// while x = 97 gives 0 because it is in the divider zone of both that item and the next.
int HitTestHeaderItem(int registryIndex, int listIndex, LPARAM point) {
    const HeaderRef header = RecordAt(registryIndex, listIndex, &SkinRegistryEntry::headerItems);
    if (!header || !header.item->window) {
        return 0;
    }
    const HWND window = header.item->window;
    const int x = GET_X_LPARAM(point);
    const int count = ItemCount(window);
    for (int item = 1; item <= count; ++item) {
        const RECT rect = ItemRect(window, item - 1);
        if (rect.left + kDividerZone <= x && x <= rect.right - kDividerZone) {
            return item;
        }
    }
    return 0;
}

// For each item, composes the background, draws the face and content into a memory DC and copies
// it onto the header's client DC. The finished client DC is then copied into the owner's
// background cache.
void PaintHeader(int registryIndex, int listIndex) {
    const HeaderRef header = RecordAt(registryIndex, listIndex, &SkinRegistryEntry::headerItems);
    if (!header || !header.item->window) {
        return;
    }
    const HeaderItem& record = *header.item;
    const HWND window = record.window;
    // Copied before the header is asked for its items.
    const HeaderLook look{record.hot,         record.hoveredItem, record.pressedItem,
                          record.buttonStyle, record.fontName,    record.fontStyle,
                          record.fontSize,    record.imageList};
    const int count = ItemCount(window);
    // With no items, nothing is drawn and the background cache is not updated.
    if (count <= 0) {
        return;
    }
    const int margin = static_cast<int>(SendMessageA(window, HDM_GETBITMAPMARGIN, 0, 0));
    const int listViewRight = ListViewRightEdge(window);
    const base::WindowDc screen = base::WindowDc::OfClient(window);
    for (int item = 1; item <= count; ++item) {
        RECT rect = ItemRect(window, item - 1);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        const HeaderItemContent content = ReadItem(window, item - 1);
        // The last item of a list view's header reaches the list view's right edge.
        int drawnWidth = width;
        // Example: with the list view's client right at 500 and the last item spanning 300 to 400,
        // drawnWidth becomes 200 and rect.right becomes 500, while text and separator still use
        // width 100.
        if (item == count && rect.right < listViewRight) {
            drawnWidth = listViewRight - rect.left;
            rect.right = rect.left + drawnWidth;
        }
        const PooledMemoryDc picture = ComposeControlBackground(window, rect);
        // If background composition fails, painting stops. Items already copied stay on screen,
        // and the cache is not updated.
        if (!picture) {
            return;
        }
        {
            gdiplus::GraphicsWrapper graphics;
            const DibCanvas canvas(picture.get(), graphics);
            DrawItemFace(graphics, look, item, width, drawnWidth, rect.top, height);
            DrawItemContent(graphics, look, content, width, height, margin);
        }
        BitBlt(screen.get(), rect.left, rect.top, drawnWidth, height, picture.get(), 0, 0, SRCCOPY);
    }
    BlitToBackgroundCache(window, screen.get());
}

}  // namespace vendaxo::skin
