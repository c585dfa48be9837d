#include "base/GdiObjects.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/lists/ListControlSkin.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/AlphaFill.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/SkinState.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

// Pixels of this colour are where the control shows itself.
constexpr COLORREF kKeyColour = 0xFF00FF;

bool ShowsNoFrame(HWND control) {
    return GetClassNameText(control) == "ComboLBox" || GetBorderKind(control) == 0;
}

// The parts of `outer` outside `inner`: the bands above, below, left and right of it.
void FillAround(HDC dc, const RECT& outer, const RECT& inner, COLORREF colour, BYTE alpha) {
    const RECT bands[] = {
        {outer.left, outer.top, outer.right, inner.top},
        {outer.left, inner.bottom, outer.right, outer.bottom},
        {outer.left, inner.top, inner.left, inner.bottom},
        {inner.right, inner.top, outer.right, inner.bottom},
    };
    for (const RECT& band : bands) {
        if (band.right > band.left && band.bottom > band.top) {
            FillWithAlpha(dc, band, colour, alpha);
        }
    }
}

// White outside the client area (borders and scroll-bar areas), the key inside, and a
// one-pixel outline at the edge. Plain fills: a GDI+ clear over the whole picture cost
// more than the rest of a list's frame paint together.
void DrawFrame(HDC dc, int width, int height, const RECT& client, bool highlighted) {
    const RECT whole{0, 0, width, height};
    FillAround(dc, whole, client, 0xFFFFFF, 255);
    FillWithAlpha(dc, client, kKeyColour, 255);
    const RECT inside{1, 1, std::max(1, width - 1), std::max(1, height - 1)};
    FillAround(dc, whole, inside, highlighted ? themeColour : 0x000000, highlighted ? 200 : 90);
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
    // Without a frame the picture would be the key colour throughout: nothing shows, and
    // the cache holds all there is of it.
    if (ShowsNoFrame(control)) {
        list.item->frameCacheGeneration = list.entry->cacheGeneration;
        return;
    }
    const bool highlighted =
        hot.value_or(list.item->hot) != 0 || focused.value_or(list.item->focused) != 0;
    RECT bounds{};
    GetWindowRect(control, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const RECT client = GetNonClientInsets(control);
    // Every pixel is drawn over, so the picture starts from no background.
    const PooledMemoryDc picture = CreateMemoryDcForRect({0, 0, width, height});
    if (!picture) {
        return;
    }
    DrawFrame(picture.get(), width, height, client, highlighted);
    {
        // The key colour fills exactly the client area, which the clip leaves out, and
        // no frame pixel is the key (white and two blends over white): a plain copy.
        const base::WindowDc screen = base::WindowDc::OfWholeWindow(control);
        ExcludeClipRect(screen.get(), client.left, client.top, client.right, client.bottom);
        BitBlt(screen.get(), 0, 0, width, height, picture.get(), 0, 0, SRCCOPY);
    }
    TransparentBlitToCache(control, picture.get(), kKeyColour);
    list.item->frameCacheGeneration = list.entry->cacheGeneration;
}

}  // namespace vendaxo::skin
