/*
 * Paints a skinned tab control with GDI+ onto a given DC. PaintTabControl reads count, selection
 * and rows from the control, finds the side the tabs stand on, strokes a double rounded outline
 * round the body, paints each tab, and lastly covers the junction strip where the selected tab
 * meets the body with the composed owner background. Fill and font come from the tab control's
 * container record, looked up anew for each tab.
 */
#include "skin/controls/lists/TabControlPainter.h"

#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/controls/lists/TabPaths.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/EdgeBands.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"

#include <commctrl.h>

#include <string>

namespace vendaxo::skin {
namespace {

// Corner radius of the body outline and of each tab's path.
constexpr int kTabCorner = 5;
// Corner radius of the selected tab's inset highlight.
constexpr int kHighlightCorner = 3;
constexpr int kTabTextCapacity = 256;

// What the painter takes from the tab control's container record.
struct TabLook {
    COLORREF fillColour = 0;
    BYTE fillAlpha = 255;
    std::string fontName = kDefaultFontName;
    int fontSize = 12;
    int fontStyle = 0;
    // The fill is the tabs' own when the tab control does not stand in a container.
    bool ownFill = false;
};

TabLook LookOf(HWND tabControl) {
    TabLook look;
    // The tab control's own container record, found through its window properties; without one the
    // defaults stand.
    const RecordRef<ContainerItem> container =
        OwnRecord(tabControl, &SkinRegistryEntry::containerItems);
    if (!container) {
        return look;
    }
    look.fillColour = container.item->fillColour;
    look.fillAlpha = container.item->fillAlpha;
    look.fontName = container.item->fontName;
    look.fontSize = container.item->fontSize;
    look.fontStyle = container.item->fontStyle;
    // The tabs take their own fill only when a fill colour is set and the parent is not a listed
    // container of the same registry entry; a fill colour of 0 counts as none.
    look.ownFill = look.fillColour != 0 && !IsContainer(container.owner, GetParent(tabControl));
    return look;
}

int Width(const RECT& rect) {
    return rect.right - rect.left;
}
int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

RECT ItemRect(HWND tabControl, int index) {
    RECT rect{};
    // A failed TCM_GETITEMRECT, such as for index -1 when no tab is selected, yields an empty
    // rect.
    if (!SendMessageA(tabControl, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&rect))) {
        return RECT{};
    }
    return rect;
}

std::string ItemText(HWND tabControl, int index) {
    // The zeroed buffer gives an empty string when nothing is copied into it.
    char text[kTabTextCapacity] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = kTabTextCapacity;
    SendMessageA(tabControl, TCM_GETITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    return text;
}

using AddTabPath = bool (*)(gdiplus::GraphicsPathWrapper&, int, int, int, int, int);

// Maps each side to its path builder; any other value falls back to tabs on top.
AddTabPath PathBuilderOf(TabSide side) {
    switch (side) {
        case kTabsOnLeft:
            return &AddTabPathLeft;
        case kTabsOnRight:
            return &AddTabPathRight;
        case kTabsOnBottom:
            return &AddTabPathBottom;
        default:
            return &AddTabPathTop;
    }
}

gdiplus::GraphicsPathWrapper TabPath(TabSide side, int x, int y, int width, int height,
                                     int corner) {
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    PathBuilderOf(side)(path, x, y, width, height, corner);
    return path;
}

// Tabs on the top or left shade from their outer edge; those on the bottom or right
// towards it.
bool ShadesFromOuterEdge(TabSide side) {
    return side == kTabsOnTop || side == kTabsOnLeft;
}

// Unselected tab: a faint white wash, then a gradient running down for top and bottom tabs and
// across for side tabs, with its whiter end at the tab's outer edge on every side, then a dark
// outline. With an own fill both ends are the container colour, so the gradient is flat.
void FillUnselectedTab(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                       TabSide side, const RECT& tab, const TabLook& look) {
    const float x = static_cast<float>(tab.left);
    const float y = static_cast<float>(tab.top);
    const float w = static_cast<float>(Width(tab));
    const float h = static_cast<float>(Height(tab));
    paint::FillSolid(graphics, path, RgbToArgb(0xFFFFFF, 80));
    Gdiplus::PointF from(x, y);
    Gdiplus::PointF to(x, y + h);
    if (side == kTabsOnLeft) {
        to = Gdiplus::PointF(x + w, y);
    } else if (side == kTabsOnRight) {
        from = Gdiplus::PointF(x + 1, y);
        to = Gdiplus::PointF(x + w - 1, y);
    }
    Argb first = RgbToArgb(0xFFFFFF, 80);
    Argb second = RgbToArgb(themeColour, 10);
    if (look.ownFill) {
        first = second = RgbToArgb(look.fillColour, look.fillAlpha);
    } else if (!ShadesFromOuterEdge(side)) {
        std::swap(first, second);
    }
    paint::FillGradient(graphics, path, {from, to, first, second});
    paint::Stroke(graphics, path, RgbToArgb(0, 70));
}

// Selected tab: a white gradient from alpha 220 at the outer edge to the container's fill alpha at
// the body side, a darker outline than unselected tabs, and a white highlight path inset by one
// pixel.
void FillSelectedTab(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                     TabSide side, const RECT& tab, const TabLook& look) {
    const int x = tab.left;
    const int y = tab.top;
    const int w = Width(tab);
    const int h = Height(tab);
    const bool across = side == kTabsOnLeft || side == kTabsOnRight;
    const Gdiplus::PointF from(static_cast<float>(x), static_cast<float>(y));
    const Gdiplus::PointF to =
        across ? Gdiplus::PointF(static_cast<float>(x + w), static_cast<float>(y))
               : Gdiplus::PointF(static_cast<float>(x), static_cast<float>(y + h));
    Argb first = RgbToArgb(0xFFFFFF, 220);
    Argb second = RgbToArgb(0xFFFFFF, look.fillAlpha);
    if (!ShadesFromOuterEdge(side)) {
        std::swap(first, second);
    }
    paint::FillGradient(graphics, path, {from, to, first, second});
    paint::Stroke(graphics, path, RgbToArgb(0, 120));

    gdiplus::GraphicsPathWrapper highlight;
    highlight.CreatePath();
    // For tabs on the top or left the highlight is shortened by only 1 along the axis that meets
    // the body; for bottom and right tabs it is shortened by 3 both ways.
    switch (side) {
        case kTabsOnLeft:
            AddTabPathLeft(highlight, x + 1, y + 1, w - 1, h - 3, kHighlightCorner);
            break;
        case kTabsOnRight:
            AddTabPathRight(highlight, x + 1, y + 1, w - 3, h - 3, kHighlightCorner);
            break;
        case kTabsOnBottom:
            AddTabPathBottom(highlight, x + 1, y + 1, w - 3, h - 3, kHighlightCorner);
            break;
        default:
            AddTabPathTop(highlight, x + 1, y + 1, w - 3, h - 1, kHighlightCorner);
            break;
    }
    paint::Stroke(graphics, highlight, RgbToArgb(0xFFFFFF, 120));
}

void DrawTabText(gdiplus::GraphicsWrapper& graphics, HWND tabControl, const std::string& text,
                 TabSide side, const RECT& tab, const TabLook& look) {
    gdiplus::SolidBrushWrapper brush;
    // The text colour is the tab control's prop::kKjZtys number, read on every paint.
    brush.CreateSolidFill(
        RgbToArgb(static_cast<COLORREF>(ReadNumberProp(tabControl, prop::kKjZtys))));
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(look.fontName, static_cast<float>(look.fontSize), look.fontStyle);
    gdiplus::StringFormatWrapper format;
    format.CreateStringFormat(Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    // Alignment 1 is StringAlignmentCenter, centring the text both ways in its box.
    format.SetStringFormatAlign(1);
    format.SetStringFormatLineAlign(1);
    if (side == kTabsOnLeft || side == kTabsOnRight) {
        format.SetStringFormatFlags(Gdiplus::StringFormatFlagsDirectionVertical);
    }
    // Starting 3 pixels down and 2 shorter puts the centred text 2 pixels below the tab's middle.
    graphics.DrawString(
        text, font, brush,
        MakeRectF(static_cast<float>(tab.left), static_cast<float>(tab.top + 3),
                  static_cast<float>(Width(tab)), static_cast<float>(Height(tab) - 2)),
        format);
}

}  // namespace

// Both style bits set gives right; only the right/bottom bit gives bottom; only vertical gives
// left; neither gives top.
TabSide TabSideOf(LONG style) {
    const bool vertical = (style & TCS_VERTICAL) != 0;
    const bool rightOrBottom = (style & TCS_RIGHT) != 0;  // TCS_RIGHT is TCS_BOTTOM
    if (vertical && rightOrBottom) {
        return kTabsOnRight;
    }
    if (rightOrBottom) {
        return kTabsOnBottom;
    }
    return vertical ? kTabsOnLeft : kTabsOnTop;
}

// The body is the client area less the tab strip, whose depth is the selected tab's extent times
// the row count plus one pixel. The junction is a strip 3 pixels deep (2 for bottom tabs) along
// the body edge under the selected tab, one pixel short at each end. Example: tabs on top, s =
// {10, 2, 70, 22}, 2 rows: the body starts at y 41, the junction is {11, 21, 69, 24}. An empty s
// gives a junction of negative width.
TabFrameRects TabBodyAndJunction(TabSide side, const RECT& client, const RECT& s, int rows) {
    const int across = Width(s) * rows;
    const int down = Height(s) * rows;
    switch (side) {
        case kTabsOnRight:
            return {{0, 0, client.right - across - 1, client.bottom},
                    {s.left - 1, s.top + 1, s.left + 2, s.bottom - 1}};
        case kTabsOnBottom:
            return {{0, 0, client.right, client.bottom - down - 1},
                    {s.left + 1, s.top - 1, s.right - 1, s.top + 1}};
        case kTabsOnLeft:
            return {{across + 1, 0, client.right, client.bottom},
                    {s.right - 1, s.top + 1, s.right + 2, s.bottom - 1}};
        default:
            return {{0, down + 1, client.right, client.bottom},
                    {s.left + 1, s.bottom - 1, s.right - 1, s.bottom + 2}};
    }
}

bool IsContainer(int registryIndex, HWND window) {
    // True when the window is listed as a container in that registry entry; a null window never
    // is.
    return window && FindContainerIndex(registryIndex, window) >= 1;
}

void PaintTabItem(HWND tabControl, HDC dc, int index, bool selected, TabSide side) {
    const std::string text = ItemText(tabControl, index);
    const RECT tab = ItemRect(tabControl, index);
    const TabLook look = LookOf(tabControl);
    const int x = tab.left;
    const int y = tab.top;
    const int w = Width(tab);
    const int h = Height(tab);
    gdiplus::GraphicsWrapper graphics;
    const DibCanvas canvas(dc, graphics);
    // Tabs on the right start one pixel further right and keep their full width; the others lose a
    // pixel of width; all lose one of height.
    const gdiplus::GraphicsPathWrapper path = side == kTabsOnRight
                                                  ? TabPath(side, x + 1, y, w, h - 1, kTabCorner)
                                                  : TabPath(side, x, y, w - 1, h - 1, kTabCorner);
    if (selected) {
        FillSelectedTab(graphics, path, side, tab, look);
    } else {
        FillUnselectedTab(graphics, path, side, tab, look);
    }
    DrawTabText(graphics, tabControl, text, side, tab, look);
}

void PaintTabControl(HWND tabControl, HDC dc) {
    RECT client{};
    GetClientRect(tabControl, &client);
    const int count = static_cast<int>(SendMessageA(tabControl, TCM_GETITEMCOUNT, 0, 0));
    const int selected = static_cast<int>(SendMessageA(tabControl, TCM_GETCURSEL, 0, 0));
    const int rows = static_cast<int>(SendMessageA(tabControl, TCM_GETROWCOUNT, 0, 0));
    const RECT selectedTab = ItemRect(tabControl, selected);
    const TabSide side = TabSideOf(GetWindowLongA(tabControl, GWL_STYLE));
    const TabFrameRects frame = TabBodyAndJunction(side, client, selectedTab, rows);
    {
        const RECT& b = frame.body;
        // The body's outline, a dark rounded rectangle with a white one inset a pixel, is drawn
        // through DrawInEdgeBands with a band width of kTabCorner + 3.
        DrawInEdgeBands(dc, b, kTabCorner + 3, [&](gdiplus::GraphicsWrapper& graphics) {
            paint::Stroke(graphics,
                          paint::RoundRectF(static_cast<float>(b.left), static_cast<float>(b.top),
                                            static_cast<float>(Width(b) - 1),
                                            static_cast<float>(Height(b) - 1), kTabCorner),
                          RgbToArgb(0, 80));
            paint::Stroke(
                graphics,
                paint::RoundRectF(static_cast<float>(b.left + 1), static_cast<float>(b.top + 1),
                                  static_cast<float>(Width(b) - 3),
                                  static_cast<float>(Height(b) - 3), kTabCorner),
                RgbToArgb(0xFFFFFF, 120));
        });
    }
    // Tabs are painted after the body outline, so they lie over it.
    for (int index = 0; index < count; ++index) {
        PaintTabItem(tabControl, dc, index, index == selected, side);
    }

    // With no tab selected the strip has no size and nothing is opened.
    const RECT& j = frame.junction;
    if (Width(j) <= 0 || Height(j) <= 0) {
        return;
    }
    // The junction is overwritten with the owner's background composed for that strip, replacing
    // the body outline where the selected tab meets it.
    const PooledMemoryDc strip = ComposeControlBackground(tabControl, j);
    if (!strip) {
        return;
    }
    const TabLook look = LookOf(tabControl);
    // An own fill is laid over the strip only for tabs on the top or left; for bottom or right
    // tabs the strip keeps the bare background.
    if (look.ownFill && ShadesFromOuterEdge(side)) {
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(strip.get(), graphics);
        paint::FillRectSolid(graphics, 0, 0, static_cast<float>(Width(j)),
                             static_cast<float>(Height(j)),
                             RgbToArgb(look.fillColour, look.fillAlpha));
    }
    BitBlt(dc, j.left, j.top, Width(j), Height(j), strip.get(), 0, 0, SRCCOPY);
}

}  // namespace vendaxo::skin
