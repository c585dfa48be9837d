#include "base/GdiObjects.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/KeyedCopy.h"
#include "skin/controls/lists/ListControlSkin.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/SkinState.h"

namespace vendaxo::skin {
namespace {

// Pixels of this colour are where the control shows itself.
constexpr COLORREF kKeyColour = 0xFF00FF;

bool ShowsNoFrame(HWND control) {
    return GetClassNameText(control) == "ComboLBox" || GetBorderKind(control) == 0;
}

void DrawFrame(gdiplus::GraphicsWrapper& graphics, int width, int height, const RECT& client,
               bool highlighted) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float clientX = static_cast<float>(client.left);
    const float clientY = static_cast<float>(client.top);
    const float clientWidth = static_cast<float>(client.right - client.left);
    const float clientHeight = static_cast<float>(client.bottom - client.top);
    // White everywhere outside the client area: borders and scroll-bar areas.
    graphics.SetClipRect(0, 0, w, h);
    graphics.SetClipRect(clientX, clientY, clientWidth, clientHeight, Gdiplus::CombineModeXor);
    graphics.GraphicsClear(RgbToArgb(0xFFFFFF));
    graphics.ResetClip();
    graphics.SetClipRect(clientX, clientY, clientWidth, clientHeight);
    graphics.GraphicsClear(RgbToArgb(kKeyColour));
    graphics.ResetClip();
    gdiplus::PenWrapper pen;
    pen.CreatePen1(highlighted ? RgbToArgb(themeColour, 200) : RgbToArgb(0x000000, 90), 1);
    graphics.DrawRectangle(pen, 0, 0, w - 1, h - 1);
}

}  // namespace

void PaintListFrame(int registryIndex, int listIndex, std::optional<int> hot,
                    std::optional<int> focused) {
    const RecordRef<ListControlItem> list =
        RecordAt(registryIndex, listIndex, &SkinRegistryEntry::listControlItems);
    if (!list || !list.item->window) {
        return;
    }
    const HWND control = list.item->window;
    const bool highlighted =
        hot.value_or(list.item->hot) != 0 || focused.value_or(list.item->focused) != 0;
    RECT bounds{};
    GetWindowRect(control, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const RECT client = GetNonClientInsets(control);
    const PooledMemoryDc picture = ComposeControlBackground(control, {0, 0, width, height});
    if (!picture) {
        return;
    }
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(picture.get());
        if (ShowsNoFrame(control)) {
            graphics.GraphicsClear(RgbToArgb(kKeyColour));
        } else {
            DrawFrame(graphics, width, height, client, highlighted);
        }
    }
    {
        const base::WindowDc screen = base::WindowDc::OfWholeWindow(control);
        ExcludeClipRect(screen.get(), client.left, client.top, client.right, client.bottom);
        KeyedCopy(screen.get(), 0, 0, width, height, picture.get(), kKeyColour);
    }
    TransparentBlitToCache(control, picture.get(), kKeyColour);
}

}  // namespace vendaxo::skin
