/*
 * Paints a skinned combo box into a canvas the size of its window. The canvas gets a white fill,
 * magenta holes over the children that paint themselves, a one-pixel outline coloured by hover and
 * focus, and, as the style bits choose, the drop button and the window text. The finished picture
 * goes to the whole-window DC and to the owner's background cache through keyed copies. Those
 * copies skip the magenta, so the children's own painting shows through.
 */
#include "skin/controls/basic/BackgroundBitmaps.h"
#include "skin/controls/basic/BasicPictures.h"
#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ChildWindows.h"
#include "skin/controls/basic/ComboSkin.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/KeyedCopy.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {
namespace {

constexpr COLORREF kMagenta = 0xFF00FF;
constexpr char kListClass[] = "ComboLBox";
// Style bits: CBS_SIMPLE and CBS_DROPDOWNLIST draw their own text and have children to
// keep; CBS_DROPDOWN and CBS_DROPDOWNLIST have a drop button.
constexpr LONG kOwnTextBit = 0x1;
constexpr LONG kDropButtonBit = 0x2;

// The clear fills only the clipped hole. ResetClip then leaves the graphics with no clip at all.
void PunchHole(paint::GraphicsWrapper& g, RECT hole) {
    SetClipToRect(g, hole);
    g.GraphicsClear(RgbToArgb(kMagenta));
    g.ResetClip();
}

// Magenta where the combo box's own children paint themselves.
void PunchChildHoles(paint::GraphicsWrapper& g, HWND combo, LONG style) {
    if (style & kOwnTextBit) {
        // Every direct child gets a hole, whatever its class. The list's hole is shrunk by 2 on
        // each side, so its edge stays painted white.
        ForEachChildOfClass(combo, nullptr, [&](HWND child) {
            RECT hole = GetRectInParent(child);
            if (GetClassNameText(child) == kListClass) {
                InflateRect(&hole, -2, -2);
            }
            PunchHole(g, hole);
        });
        // A line is drawn just above the list, from x 0 to two units past the list's width.
        const RECT list = GetRectInParent(FindWindowExA(combo, nullptr, kListClass, nullptr));
        gdiplus::PenWrapper pen;
        pen.CreatePen1(Black(80), 1);
        g.DrawLine(pen, 0, list.top - 1.0f, list.right - list.left + 2.0f, list.top - 1.0f);
    } else if (const HWND edit = FindWindowExA(combo, nullptr, nullptr, nullptr)) {
        PunchHole(g, GetRectInParent(edit));
    }
}

void DrawDropButton(paint::GraphicsWrapper& g, const RECT& button, bool hover) {
    const float x = static_cast<float>(button.left);
    const float y = static_cast<float>(button.top);
    const float w = static_cast<float>(button.right - button.left);
    const float h = static_cast<float>(button.bottom - button.top);
    // The outline uses the theme colour at alpha 200 when hovered and Black(35) otherwise. The
    // arrow is centred; for example, a 7 by 4 arrow in a 17 by 20 button is drawn at x + 5, y + 8.
    paint::Stroke(g, paint::RoundRectF(x, y, w - 1, h - 1, 4),
                  hover ? RgbToArgb(themeColour, 200) : Black(35));
    const paint::Gradient fill =
        hover ? Vertical(x + 1, y, y + h - 2, White(100), RgbToArgb(themeColour, 100))
              : Vertical(x + 1, y, y + h - 2, White(30), White(60));
    paint::FillGradient(g, paint::RoundRectF(x + 1, y + 1, w - 2, h - 2, 1), fill);
    const paint::Picture arrow(ScrollDownArrowPicture());
    const paint::PictureSize size = arrow.size();
    arrow.Draw(g, x + (w - size.width) / 2, y + (h - size.height) / 2);
}

void DrawComboText(paint::GraphicsWrapper& g, HWND combo, float w, float h) {
    // The text colour comes from the kKjZtys property. The box starts 2 in and leaves 17 at the
    // right for the drop button, so a 120-wide combo gets a 103-wide box.
    paint::DrawPlainText(g, ReadWindowText(combo), {kDefaultFontName, 12, 0, Gdiplus::UnitWorld},
                         RgbToArgb(static_cast<COLORREF>(ReadProp(combo, prop::kKjZtys))),
                         MakeRectF(2, (h - 12) / 2, w - 17, h - 4), {});
}

}  // namespace

// Returns without painting when the entry, the item, its window or the composed background is
// missing. An absent `focus` falls back to the record's focused flag.
void PaintCombo(int registryIndex, int itemIndex, int hover, std::optional<int> focus) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const ComboItem* item = entry ? entry->comboItems.At(itemIndex) : nullptr;
    if (!item || !item->window) {
        return;
    }
    const HWND combo = item->window;
    const int focused = focus.value_or(item->focused);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // CB_GETCOMBOBOXINFO fills rcButton, the drop button's place that DrawDropButton uses.
    SendMessageA(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const LONG style = GetWindowLongA(combo, GWL_STYLE);
    RECT window{};
    GetWindowRect(combo, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;

    ControlCanvas canvas(combo, {0, 0, width, height});
    if (!canvas) {
        return;
    }
    paint::GraphicsWrapper& g = canvas.graphics();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    paint::FillRectSolid(g, 0, 0, w, h, White(255));
    PunchChildHoles(g, combo, style);
    {
        gdiplus::PenWrapper pen;
        // A nonzero hover or focus gives the theme-coloured outline; otherwise the outline is
        // Black(80).
        pen.CreatePen1(hover || focused ? RgbToArgb(themeColour, 200) : Black(80), 1);
        g.DrawRectangle(pen, 0, 0, w - 1, h - 1);
    }
    if (style & kDropButtonBit) {
        DrawDropButton(g, info.rcButton, hover != 0);
    }
    if (style & kOwnTextBit) {
        DrawComboText(g, combo, w, h);
    }
    // The drawing must end before GDI reads the canvas DC for the copies below.
    canvas.EndDrawing();
    const base::WindowDc windowDc = base::WindowDc::OfWholeWindow(combo);
    // The same magenta key is used for the window copy and for the cache copy.
    KeyedCopy(windowDc.get(), 0, 0, width, height, canvas.dc(), kMagenta);
    TransparentBlitToCache(combo, canvas.dc(), kMagenta);
}

}  // namespace vendaxo::skin
