/*
 * Paints the owner-drawn items of registered menus. PaintMenuItemBackground builds an item-sized
 * picture in a pooled memory DC: a piece of the owner's frame or its base colour, a white wash and
 * a tinted icon column. It hands that DC to PaintMenuItem, which draws the separator or highlight,
 * check mark, text and icon. The result is then copied onto the menu's DC at the item's rectangle.
 * Highlight and check state come from the menu itself through GetMenuItemInfoA; everything else
 * comes from the item's record.
 */
#include "skin/controls/basic/MenuItems.h"

#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/PopupMenuSkin.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"

#include <cstdint>

namespace vendaxo::skin {
namespace {

// A menu whose hotColour holds this value uses the theme colour instead.
constexpr COLORREF kNoHotColour = 0xFFFFFFFF;
constexpr COLORREF kDisabledTextColour = 0x808080;
constexpr float kIconColumnWidth = 20;
constexpr float kTextLeft = 22;

struct MenuItemRef {
    const SkinnedMenu* menu = nullptr;
    const SkinnedMenuItem* item = nullptr;
};

// The menu and item the item data names: the low 32 bits, menu index in the signed high
// word, item index in the low word.
MenuItemRef MenuItemOf(const DRAWITEMSTRUCT& drawItem) {
    // Example: data 0x00030005 names menu 3, item 5.
    const auto data = static_cast<std::int32_t>(drawItem.itemData & 0xFFFFFFFF);
    const SkinnedMenu* menu = skinnedMenuRegistry.At(HighWord(data));
    const SkinnedMenuItem* item = menu ? menu->items.At(LowWord(data)) : nullptr;
    // If either index names nothing, the reference is empty.
    return item ? MenuItemRef{menu, item} : MenuItemRef{};
}

COLORREF HotColourOf(const SkinnedMenu& menu) {
    return menu.hotColour == kNoHotColour ? themeColour : menu.hotColour;
}

struct ItemSize {
    float w;
    float h;
};

ItemSize SizeOf(const DRAWITEMSTRUCT& item) {
    return {static_cast<float>(item.rcItem.right - item.rcItem.left),
            static_cast<float>(item.rcItem.bottom - item.rcItem.top)};
}

void DrawLine(paint::GraphicsWrapper& g, Argb colour, float x1, float y, float x2) {
    gdiplus::PenWrapper pen;
    pen.CreatePen1(colour, 1);
    g.DrawLine(pen, x1, y, x2, y);
}

void DrawSeparator(paint::GraphicsWrapper& g, ItemSize size) {
    // Two lines on the middle row, black then theme-tinted, and a white one a row below. All three
    // run from the text's left edge to 4 pixels short of the right.
    const float middle = size.h / 2;
    DrawLine(g, Black(80), kTextLeft, middle, size.w - 4);
    DrawLine(g, RgbToArgb(themeColour, 80), kTextLeft, middle, size.w - 4);
    DrawLine(g, White(160), kTextLeft, middle + 1, size.w - 4);
}

void DrawHighlight(paint::GraphicsWrapper& g, ItemSize size, COLORREF hot) {
    const paint::GraphicsPathWrapper path = paint::RoundRectF(0, 0, size.w - 2, size.h - 1, 1);
    // Two opposite vertical gradients over the same rounded rectangle, then a black outline.
    paint::FillGradient(g, path, Vertical(0, 0, size.h, RgbToArgb(hot, 50), White(100)));
    paint::FillGradient(g, path, Vertical(0, 0, size.h, White(100), RgbToArgb(hot, 50)));
    paint::Stroke(g, path, Black(90));
}

}  // namespace

void PaintMenuItem(const DRAWITEMSTRUCT& drawItem, HDC dc) {
    const MenuItemRef ref = MenuItemOf(drawItem);
    if (!ref.item) {
        return;
    }
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_SUBMENU | MIIM_DATA | MIIM_FTYPE;
    // For a menu item, hwndItem holds the menu's handle; FALSE looks the item up by its
    // identifier.
    GetMenuItemInfoA(reinterpret_cast<HMENU>(drawItem.hwndItem), drawItem.itemID, FALSE, &info);
    paint::GraphicsWrapper g;
    const DibCanvas canvas(dc, g);
    const ItemSize size = SizeOf(drawItem);
    const SkinnedMenuItem& item = *ref.item;
    if (item.separator) {
        DrawSeparator(g, size);
        return;
    }
    if (info.fState & MFS_HILITE) {
        DrawHighlight(g, size, HotColourOf(*ref.menu));
    }
    const bool checked = (info.fState & MFS_CHECKED) != 0;
    if (checked) {
        // The 14-pixel mark is centred in height: an item 22 high puts it at y 4.
        paint::Picture(TintCheckMark()).Draw(g, 3, (size.h - 14) / 2, 14, 14);
    }
    paint::TextLayout layout;
    layout.lineAlignment = paint::kCentreAlignment;
    const COLORREF colour =
        (drawItem.itemState & ODS_DISABLED) ? kDisabledTextColour : item.textColour;
    paint::DrawPlainText(
        g, item.text,
        {item.fontName, static_cast<float>(item.fontSize), item.fontStyle, Gdiplus::UnitWorld},
        RgbToArgb(colour), MakeRectF(kTextLeft, 2, size.w - kTextLeft, size.h), layout);
    // The check mark and the icon share the column, so a checked item shows no icon.
    if (!item.icon.empty() && !checked) {
        paint::Picture(item.icon).Draw(g, 2, (size.h - 16) / 2, 16, 16);
    }
}

void PaintMenuItemBackground(HWND window, const DRAWITEMSTRUCT& drawItem) {
    const MenuItemRef ref = MenuItemOf(drawItem);
    const SkinRegistryEntry* entry = SkinEntryAt(ReadNumberProp(window, prop::kHwLbId));
    if (!ref.item || !entry) {
        return;
    }
    const ItemSize size = SizeOf(drawItem);
    const int width = static_cast<int>(size.w);
    const int height = static_cast<int>(size.h);
    // An item-sized DC; if none can be made, nothing is drawn.
    PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, width, height});
    if (!dc) {
        return;
    }
    {
        // This block's graphics and canvas end before PaintMenuItem makes its own on the same DC.
        paint::GraphicsWrapper g;
        const DibCanvas canvas(dc.get(), g);
        if (!themeImage.empty()) {
            // The piece of the owner's frame at the item's place, shifted down by the caption
            // height, is laid under the base colour at alpha 150.
            BitBlt(dc.get(), 0, 0, width, height, entry->frameDc.get(), drawItem.rcItem.left,
                   drawItem.rcItem.top + entry->captionHeight, SRCCOPY);
            paint::FillRectSolid(g, 0, 0, size.w, size.h, RgbToArgb(themeBaseColour, 150));
        } else {
            paint::FillRectSolid(g, 0, 0, size.w, size.h, RgbToArgb(themeBaseColour));
        }
        // A near-opaque white wash over whichever base was laid.
        paint::FillRectSolid(g, 0, 0, size.w, size.h, White(230));
        const paint::GraphicsPathWrapper column = paint::Rectangle(0, 0, kIconColumnWidth, size.h);
        paint::FillSolid(g, column, RgbToArgb(HotColourOf(*ref.menu), 60));
        paint::FillGradient(g, column, {{0, 0}, {kIconColumnWidth, 0}, White(60), White(50)});
    }
    PaintMenuItem(drawItem, dc.get());
    // The finished picture goes to the menu's DC at the item's rectangle.
    BitBlt(drawItem.hDC, drawItem.rcItem.left, drawItem.rcItem.top, width, height, dc.get(), 0, 0,
           SRCCOPY);
}

}  // namespace vendaxo::skin
