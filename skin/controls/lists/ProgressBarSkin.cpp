/*
 * Registers progress bars for skinning and paints them in place of the control. The procedure
 * finds each bar's record through its window properties and sends paint messages to
 * PaintProgressBar, which reads position and range from the control, draws the face over the
 * owner's composed background, and copies the result into the background cache and onto the
 * window.
 */
#include "skin/controls/lists/ProgressBarSkin.h"

#include "base/GdiObjects.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/ProgressBarFace.h"
#include "skin/controls/lists/WholeControlPaint.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <commctrl.h>

#include <optional>

namespace vendaxo::skin {
namespace {

using ProgressBarRef = RecordRef<ProgressBarItem>;

// Each tick repaints and slides the texture offset 5 pixels; on a 120-pixel bar it goes 0, 5, ...,
// 115, and at 120 restarts at minus textureSpan.
void OnTimer(HWND window, ProgressBarItem& bar) {
    InvalidateRect(window, nullptr, FALSE);
    RECT bounds{};
    GetWindowRect(window, &bounds);
    bar.textureOffset += 5;
    if (bar.textureOffset >= bounds.right - bounds.left) {
        bar.textureOffset = -bar.textureSpan;
    }
}

}  // namespace

void SkinProgressBars(int registryIndex, HWND parent) {
    RegisterChildrenOfClass(
        registryIndex, parent, PROGRESS_CLASSA, &SkinRegistryEntry::progressBarItems,
        [&](ProgressBarItem& item, HWND child, int index) {
            item.vertical = (GetWindowLongA(child, GWL_STYLE) & PBS_VERTICAL) ? 1 : 0;
            // Taken now: a later theme change reaches only bars registered after it.
            item.fillColour = themeColour;
            item.frameColour = 0;
            // The record's fields are filled before the control is linked, so the first message
            // that finds the record finds it complete.
            item.previousProc = LinkSkinnedControl(child, &ProgressBarProc, registryIndex, index);
        });
}

LRESULT CALLBACK ProgressBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const ProgressBarRef bar = RecordOnArrival(window, &SkinRegistryEntry::progressBarItems);
    if (!bar) {
        // No record (unlisted, or properties naming another window's record): the message goes on
        // unchanged.
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
    if (const std::optional<LRESULT> answer = AnswerPaintMessage(
            window, message, wParam, lParam, {&PaintProgressBar, bar.owner, bar.index, true})) {
        return *answer;
    }
    switch (message) {
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_TIMER:
            OnTimer(window, *bar.item);
            break;
        default:
            // Unhandled messages go to the previous procedure read with the record; the two
            // handled ones are passed on too, through a fresh lookup.
            return PassOnUntouched(bar, window, message, wParam, lParam);
    }
    return CallPreviousProcedure(window, message, wParam, lParam);
}

void PaintProgressBar(int registryIndex, int listIndex) {
    const ProgressBarRef bar =
        RecordAt(registryIndex, listIndex, &SkinRegistryEntry::progressBarItems);
    if (!bar || !bar.item->window) {
        return;
    }
    const HWND window = bar.item->window;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    ProgressBarFaceState state;
    state.width = bounds.right - bounds.left;
    state.height = bounds.bottom - bounds.top;
    state.vertical = bar.item->vertical;
    state.fillColour = bar.item->fillColour;
    state.frameColour = bar.item->frameColour;
    // Position and range are asked of the control on each paint, not kept in the record.
    state.position = static_cast<int>(SendMessageA(window, PBM_GETPOS, 0, 0));
    PBRANGE range{};
    SendMessageA(window, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    state.low = range.iLow;
    state.high = range.iHigh;

    // The owner's background under the bar is composed first, so the face's translucent parts
    // blend over it.
    const PooledMemoryDc picture =
        ComposeControlBackground(window, {0, 0, state.width, state.height});
    if (!picture) {
        return;
    }
    {
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(picture.get(), graphics);
        DrawProgressBarFace(graphics, state);
    }
    BlitToBackgroundCache(window, picture.get(), false, true);
    const base::WindowDc screen = base::WindowDc::OfWholeWindow(window);
    BitBlt(screen.get(), 0, 0, state.width, state.height, picture.get(), 0, 0, SRCCOPY);
}

}  // namespace vendaxo::skin
