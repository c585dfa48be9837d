/*
 * Keeps the windows around a skinned frame in line with its registry entry. It paints the stored
 * frame picture from the entry's frame DC, sizes docked children from the client rect and the
 * status bar height, and moves, shows or hides follower windows. It also flags the visible list
 * views for a new picture. Each function looks the entry up first and does nothing when there is
 * none.
 */
#include "skin/frame/FrameSurroundings.h"

#include "skin/frame/ChildSkins.h"
#include "skin/frame/FrameEntry.h"

#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"

namespace vendaxo::skin {
namespace {

constexpr char kListViewClass[] = "SysListView32";
constexpr int kRowPageX = 2;
constexpr int kRowPageMargin = 4;
constexpr int kColumnPageMargin = 2;

}  // namespace

void BlitCachedFrame(int registryIndex) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const RECT rect = WindowRectOf(entry->window);
    // The copy uses the window rect's full width and height, not only the client area, and reads
    // the frame DC from its origin.
    const base::WindowDc dc = ClientDcWithoutChildren(entry->window);
    BitBlt(dc.get(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, entry->frameDc.get(), 0,
           0, SRCCOPY);
}

void DockChildWindows(int registryIndex) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const RECT client = ClientRectOf(entry->window);
    const int statusBar = entry->statusBarHeight;
    // Docked records with no window are skipped, so an empty slot in the collection is harmless.
    entry->dockedChildren.ForEach([&](const DockedChild& docked) {
        if (!docked.window) {
            return;
        }
        // Non-zero mode pins x at 2. For example, with a client of 800x600, top 40 and a status
        // bar of 20, the child gets width 796 and height 600-40-20-4 = 536. In mode 0 with left
        // 150, it gets width 648 and height 538.
        if (docked.mode != 0) {
            MoveWindow(docked.window, kRowPageX, docked.top, client.right - kRowPageMargin,
                       client.bottom - docked.top - statusBar - kRowPageMargin, TRUE);
        } else {
            MoveWindow(docked.window, docked.left, docked.top,
                       client.right - docked.left - kColumnPageMargin,
                       client.bottom - docked.top - statusBar - kColumnPageMargin, TRUE);
        }
    });
}

void MoveFollowerWindows(HWND window, bool visibilityMode) {
    const SkinRegistryEntry* entry = FrameEntryOf(window);
    if (!entry) {
        return;
    }
    const bool windowVisible = HasVisibleStyle(window);
    const RECT place = WindowRectOf(window);
    entry->followerWindows.ForEach([&](const FollowerWindow& follower) {
        if (!IsWindow(follower.window)) {
            return;
        }
        // A follower is toggled only when it matches the window's current visibility. One already
        // in the opposite state is left alone, so a repeated call does not flip it back. SW_SHOWNA
        // shows it without taking activation from the frame.
        if (visibilityMode) {
            if (HasVisibleStyle(follower.window) == windowVisible) {
                ShowWindow(follower.window, windowVisible ? SW_HIDE : SW_SHOWNA);
            }
            return;
        }
        // The follower keeps its own size. With the window at (100,50) and an offset of (10,-20),
        // it goes to (110,30).
        const RECT own = WindowRectOf(follower.window);
        MoveWindow(follower.window, place.left + follower.offsetX, place.top + follower.offsetY,
                   own.right - own.left, own.bottom - own.top, TRUE);
    });
}

void InvalidateListViews(HWND window) {
    SkinRegistryEntry* entry = FrameEntryOf(window);
    if (!entry) {
        return;
    }
    // The list items are numbered from 1 to Count. repaintDue is set before InvalidateRect queues
    // the paint, so the flag is already there when that paint runs.
    for (int i = 1; i <= entry->listControlItems.Count(); ++i) {
        ListControlItem& item = *entry->listControlItems.At(i);
        if (item.window && IsWindowVisible(item.window) &&
            GetClassNameText(item.window) == kListViewClass) {
            item.repaintDue = 1;
            InvalidateRect(item.window, nullptr, TRUE);
        }
    }
}

}  // namespace vendaxo::skin
