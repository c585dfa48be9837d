// The pages of a navigation bar in tab mode: made children of the bar's parent, docked
// below a row bar or beside a column bar, and placed again when the bar moves.
#include "skin/widgets/NavigationBar.h"

#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowRects.h"

namespace vendaxo::skin {
namespace {

RECT ClientRectOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

// Puts the page right after the bar in the z-order, without activating it.
void PlacePage(HWND page, HWND bar, int x, int y, int width, int height) {
    SetWindowPos(page, bar, x, y, width, height, SWP_NOACTIVATE);
}

// The docked-child list of the place a page lives in: a skinned window's own, or that
// of the container that is the bar's parent.
struct DockingPlace {
    OneBasedList<DockedChild>* dockedChildren = nullptr;
    int statusBarHeight = 0;
    bool inContainer = false;
};

// Tries the parent as a skinned window itself, then as a container inside a skinned window. With
// neither, the list is null and DockPage only reparents the page and shows or hides it.
DockingPlace FindDockingPlace(HWND parent) {
    if (SkinRegistryEntry* entry = SkinEntryAt(FindSkinEntry(parent))) {
        return {&entry->dockedChildren, entry->statusBarHeight, false};
    }
    const int owner = FindSkinWindowIndex(parent);
    SkinRegistryEntry* entry = SkinEntryAt(owner);
    if (!entry) {
        return {};
    }
    if (ContainerItem* container = entry->containerItems.At(FindContainerIndex(owner, parent))) {
        return {&container->dockedChildren, 0, true};
    }
    return {};
}

}  // namespace

void NavSetPageChild(HWND page, HWND parent) {
    LONG style = GetWindowLongA(page, GWL_STYLE);
    // WS_CLIPCHILDREN is removed only together with WS_POPUP; a page that was not a popup keeps
    // it. WS_CHILD is added in every case.
    if (style & WS_POPUP) {
        style &= ~(WS_POPUP | WS_CLIPCHILDREN);
    }
    style |= WS_CHILD;
    SetWindowLongA(page, GWL_STYLE, style);
    SetParent(page, parent);
}

void NavigationBar::DockPage(NavigationItem& item, HWND page) {
    item.page = page;
    const HWND parent = GetParent(window_);
    NavSetPageChild(page, parent);
    const DockingPlace place = FindDockingPlace(parent);
    if (place.dockedChildren) {
        const RECT bar = GetRectInParentClient(window_);
        const RECT client = ClientRectOf(parent);
        OneBasedList<DockedChild>& docked = *place.dockedChildren;
        // A list whose single record has no window is emptied first, so the page becomes record 1
        // rather than 2.
        if (docked.Count() == 1 && docked.At(1)->window == nullptr) {
            docked.Clear();
        }
        DockedChild& record = docked.AppendNew();
        record.window = page;
        // Below a row bar: 2 pixels in, 4 narrower than the client. In a skinned window with a
        // client bottom of 400, bar bottom 40 and status bar 20, the height is 400 - 40 - 20 - 2 =
        // 338.
        if (orientation_ == kRowBar) {
            record.top = bar.bottom;
            record.left = 2;
            record.mode = 1;
            const int height = place.inContainer
                                   ? client.bottom - bar.bottom
                                   : client.bottom - bar.bottom - place.statusBarHeight - 2;
            PlacePage(page, window_, 2, bar.bottom, client.right - 4, height);
        } else if (orientation_ == kColumnBar) {
            record.top = bar.top;
            record.left = bar.right;
            record.mode = 0;
            const int height = place.inContainer
                                   ? client.bottom - bar.top - 2
                                   : client.bottom - place.statusBarHeight - bar.top - 2;
            PlacePage(page, window_, bar.right, bar.top, client.right - bar.right - 2, height);
        }
    }
    // Shown without activation only when the item is selected.
    ShowWindow(page, item.selected != 0 ? SW_SHOWNA : SW_HIDE);
}

// Places every page again from the bar's current rectangle. The client used is that of the skinned
// window or of the container; with neither found, nothing moves.
void NavigationBar::LayoutPages() {
    const RECT bar = GetRectInParentClient(window_);
    int registryIndex = 0;
    int containerIndex = 0;
    HWND panel = nullptr;
    const bool inSkinnedWindow =
        FindBackgroundOwner(window_, registryIndex, containerIndex, panel, false);
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const ContainerItem* container =
        inSkinnedWindow ? nullptr : entry->containerItems.At(containerIndex);
    if (!inSkinnedWindow && !container) {
        return;
    }
    const RECT client = ClientRectOf(inSkinnedWindow ? entry->window : container->window);
    const int statusBar = inSkinnedWindow ? entry->statusBarHeight : 0;
    // A row page under a skinned window keeps a bottom margin of 4, elsewhere of 2 or none.
    const int rowMargin = inSkinnedWindow ? 4 : 0;
    const int columnMargin = 2;
    for (const NavigationItem& item : items_) {
        if (!item.page) {
            continue;
        }
        if (orientation_ == kColumnBar) {
            // With a client bottom of 400, bar top 0 and status bar 20, a column page is 400 - 0 -
            // 20 - 2 = 378 high.
            PlacePage(item.page, window_, bar.right, bar.top, client.right - bar.right - 2,
                      client.bottom - bar.top - statusBar - columnMargin);
        } else {
            PlacePage(item.page, window_, 2, bar.bottom, client.right - 4,
                      client.bottom - bar.bottom - statusBar - rowMargin);
        }
    }
}

void NavigationBar::ShowPage(int n, int command) {
    // Items without a page are ignored; command is a ShowWindow command.
    if (const NavigationItem* item = ItemAt(n); item && item->page) {
        ShowWindow(item->page, command);
    }
}

}  // namespace vendaxo::skin
