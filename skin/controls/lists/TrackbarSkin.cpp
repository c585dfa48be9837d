/*
 * Skins the trackbar children of a parent window. SkinTrackbars registers each one with flags read
 * from its style and subclasses it with TrackbarProc. For each message, TrackbarProc finds the
 * record, lets paint messages be answered by PaintTrackbar, and tracks hover to set and clear the
 * hot flag with a repaint. PaintTrackbar gathers the control's state by message and composes the
 * owner's background. It draws the face on it, caches the picture and copies it to the
 * whole-window DC.
 */
#include "skin/controls/lists/TrackbarSkin.h"

#include "base/GdiObjects.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/TrackbarFace.h"
#include "skin/controls/lists/WholeControlPaint.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include <commctrl.h>

#include <optional>

#include <utility>

namespace vendaxo::skin {
namespace {

using TrackbarRef = RecordRef<TrackbarItem>;

// Checked in order: TBS_NOTICKS, then TBS_TOP, then TBS_BOTH. TBS_LEFT has the same value as
// TBS_TOP, so vertical bars map the same way.
int TickPlacementOf(LONG style) {
    if (style & TBS_NOTICKS) {
        return kNoTicks;
    }
    if (style & TBS_TOP) {
        return kTicksTopOrLeft;
    }
    return (style & TBS_BOTH) ? kTicksBoth : kTicksBottomOrRight;
}

RECT QueryRect(HWND trackbar, UINT message) {
    RECT rect{};
    // The rectangle stays zeroed if the control does not fill it.
    SendMessageA(trackbar, message, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// A vertical trackbar may report its channel in window axes (taller than wide); the face
// reads it along and across.
RECT ChannelAlongAndAcross(RECT channel, bool vertical) {
    // Swaps the axes; {5, 10, 25, 200} becomes {10, 5, 200, 25}, so 190 along and 20 across.
    if (vertical && channel.bottom - channel.top > channel.right - channel.left) {
        return {channel.top, channel.left, channel.bottom, channel.right};
    }
    return channel;
}

// What the painter reads of a record.
struct TrackbarLook {
    HWND window;
    int vertical;
    int tickPlacement;
    int hot;
    int selectionRange;
};

TrackbarLook LookOf(const TrackbarItem& record) {
    return {record.window, record.vertical, record.tickPlacement, record.hot,
            record.selectionRange};
}

void OnMouseMove(HWND window, TrackbarRef trackbar) {
    // Asks for WM_MOUSELEAVE again on each move, so leaving always clears the hot flag.
    TrackMouseLeave(window);
    trackbar.entry->hoveredChild = trackbar.index;
    // Repaints only on entry, when the last hovered child was another one or of another kind;
    // later moves only update the bookkeeping.
    if (trackbar.entry->lastHoveredChild != trackbar.index ||
        trackbar.entry->hoveredChildKind != kTrackbarHover) {
        trackbar.item->hot = 1;
        PaintTrackbar(trackbar.owner, trackbar.index);
        // Painting asked the control for its state: find the record again.
        trackbar = OwnRecord(window, &SkinRegistryEntry::trackbarItems);
        if (!trackbar) {
            return;
        }
    }
    // Marks this trackbar as last hovered, so the next move over it skips the repaint.
    trackbar.entry->lastHoveredChild = trackbar.entry->hoveredChild;
    trackbar.entry->hoveredChildKind = kTrackbarHover;
}

void OnMouseLeave(const TrackbarRef& trackbar) {
    // Resets the last hovered child, so the next move repaints the hot state.
    trackbar.entry->lastHoveredChild = 0;
    trackbar.item->hot = 0;
    PaintTrackbar(trackbar.owner, trackbar.index);
}

}  // namespace

void SkinTrackbars(int registryIndex, HWND parent) {
    RegisterChildrenOfClass(
        registryIndex, parent, TRACKBAR_CLASSA, &SkinRegistryEntry::trackbarItems,
        [&](TrackbarItem& item, HWND child, int index) {
            const LONG style = GetWindowLongA(child, GWL_STYLE);
            item.vertical = (style & TBS_VERT) ? 1 : 0;
            item.tickPlacement = TickPlacementOf(style);
            item.selectionRange = (style & TBS_ENABLESELRANGE) ? 1 : 0;
            item.previousProc = LinkSkinnedControl(child, &TrackbarProc, registryIndex, index);
        });
}

LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const TrackbarRef trackbar = RecordOnArrival(window, &SkinRegistryEntry::trackbarItems);
    if (!trackbar) {
        // Without a record, the message goes straight on unchanged.
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
    // The paint request carries PaintTrackbar with the owner and index; a returned value ends the
    // message here.
    if (const std::optional<LRESULT> answer =
            AnswerPaintMessage(window, message, wParam, lParam,
                               {&PaintTrackbar, trackbar.owner, trackbar.index, true})) {
        return *answer;
    }
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(window, trackbar);
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave(trackbar);
            break;
        case WM_WINDOWPOSCHANGING:
            // Moves and resizes mark the container dirty and still reach the previous procedure.
            MarkContainerDirty(window);
            break;
        default:
            // Unhandled messages return PassOnUntouched's result directly; the three handled ones
            // fall through to the previous procedure.
            return PassOnUntouched(trackbar, window, message, wParam, lParam);
    }
    return CallPreviousProcedure(window, message, wParam, lParam);
}

void PaintTrackbar(int registryIndex, int listIndex) {
    const TrackbarRef trackbar =
        RecordAt(registryIndex, listIndex, &SkinRegistryEntry::trackbarItems);
    // Records without a window are not painted.
    if (!trackbar || !trackbar.item->window) {
        return;
    }
    // Copied before the control is asked for its state.
    const TrackbarLook item = LookOf(*trackbar.item);
    const HWND window = item.window;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    TrackbarFaceState state;
    // The window rectangle includes the non-client area, matching the whole-window DC used at the
    // end.
    state.width = bounds.right - bounds.left;
    state.height = bounds.bottom - bounds.top;
    // Framing follows the global trackbarFramed setting, not the record.
    state.framed = trackbarFramed;
    state.vertical = item.vertical;
    state.selectionEnabled = item.selectionRange;
    state.tickPlacement = item.tickPlacement;
    state.hot = item.hot;
    state.position = static_cast<int>(SendMessageA(window, TBM_GETPOS, 0, 0));
    state.maximum = static_cast<int>(SendMessageA(window, TBM_GETRANGEMAX, 0, 0));
    state.channel = ChannelAlongAndAcross(QueryRect(window, TBM_GETCHANNELRECT), item.vertical);
    state.thumb = QueryRect(window, TBM_GETTHUMBRECT);
    // The selection is queried only when the style enables it; otherwise both ends stay 0.
    if (item.selectionRange) {
        state.selectionStart = static_cast<int>(SendMessageA(window, TBM_GETSELSTART, 0, 0));
        state.selectionEnd = static_cast<int>(SendMessageA(window, TBM_GETSELEND, 0, 0));
    }

    // Background for the whole window rectangle, from the origin.
    const PooledMemoryDc picture =
        ComposeControlBackground(window, {0, 0, state.width, state.height});
    if (!picture) {
        return;
    }
    {
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(picture.get(), graphics);
        DrawTrackbarFace(graphics, state);
    }
    BlitToBackgroundCache(window, picture.get());
    // A whole-window DC, so the non-client parts are covered too.
    const base::WindowDc screen = base::WindowDc::OfWholeWindow(window);
    BitBlt(screen.get(), 0, 0, state.width, state.height, picture.get(), 0, 0, SRCCOPY);
}

}  // namespace vendaxo::skin
