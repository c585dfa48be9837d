// Clicks and selection of the navigation bar, with the calls of its click routines.
// A routine may run a modal loop, detach the bar or destroy its window, so after each
// call the bar goes on only while it is still on the same window, and it keeps no
// reference to an item across a call.
#include "skin/widgets/NavigationBar.h"

#include <windowsx.h>

namespace vendaxo::skin {
namespace {

// The first item whose zone contains the point; 0 for none.
int ZoneUnder(const std::vector<NavigationItem>& items, const std::vector<Gdiplus::RectF>& boxes,
              float x, float y) {
    for (size_t i = 0; i < items.size() && i < boxes.size(); ++i) {
        const Gdiplus::RectF& box = boxes[i];
        if (x > box.X + static_cast<float>(items[i].zoneX) && x < box.X + box.Width && y > box.Y &&
            y <= box.Y + box.Height) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace

void NavigationBar::ClearSelectionMarks(std::vector<int>* cleared) {
    for (int i = 1; i <= ItemCount(); ++i) {
        NavigationItem& item = *ItemAt(i);
        if (item.selected != 0 && cleared) {
            cleared->push_back(i);
        }
        item.selected = 0;
    }
}

void NavigationBar::Click(LPARAM point) {
    const int b = HitTest(point);
    int zone = 0;
    if (b > 0 && ItemAt(b)->hasZone) {
        zone = ZoneUnder(items_, itemRects_, static_cast<float>(GET_X_LPARAM(point)),
                         static_cast<float>(GET_Y_LPARAM(point)));
    }
    if (b == 0) {
        return;
    }
    const HWND window = window_;
    const unsigned generation = attachGeneration_;
    // In tab mode the item switches pages unless it is already the current, marked one.
    bool switches = false;
    if (tabMode_) {
        const bool wasSelected = ItemAt(b)->selected != 0;
        switches = b != selectedItem_ || !wasSelected;
        lastSelected_ = b;
        if (zone == 0) {
            ClearSelectionMarks(nullptr);
            ItemAt(b)->selected = 1;
            if (b != selectedItem_ && IsItemNumber(selectedItem_)) {
                RedrawItem(selectedItem_, false);
                ShowPage(selectedItem_, SW_HIDE);
            }
        }
    } else if (zone == 0 && ItemAt(b)->checkable) {
        NavigationItem& item = *ItemAt(b);
        item.selected = (item.selected & 1) ^ 1;
    }
    if (zone == 0) {
        hoveredItem_ = b;
        const NavigationItem& item = *ItemAt(b);
        if (tabMode_ || (item.checkable && item.selected)) {
            RedrawItem(b, true);
        } else {
            fadeIn_ = {b, 0};
        }
        if (tabMode_ && switches) {
            ShowPage(b, SW_SHOWNA);
        }
        if (!tabMode_ || switches) {
            CallItemRoutine(clickHandler_, b);
            if (!StillAttached(window, generation)) {
                return;
            }
        }
        selectedItem_ = b;
    } else {
        CallItemRoutine(zoneClickHandler_, zone);
    }
}

int NavigationBar::SelectItem(int n, int on) {
    const NavigationItem* target = ItemAt(n);
    if (!target || target->disabled || target->hidden) {
        return 0;
    }
    lastSelected_ = on != 0 ? n : 0;
    if (!tabMode_) {
        if (!target->checkable) {
            return 0;
        }
        ItemAt(n)->selected = on;
        RedrawItem(n, false);
        return 1;
    }
    std::vector<int> cleared;
    ClearSelectionMarks(&cleared);
    ItemAt(n)->selected = on;
    int redrawnBefore = 0;
    if (on != 0 && n != selectedItem_) {
        if (IsItemNumber(selectedItem_)) {
            redrawnBefore = selectedItem_;
            RedrawItem(selectedItem_, false);
            ShowPage(selectedItem_, SW_HIDE);
        }
        selectedItem_ = n;
    }
    // Every item that lost its mark shows its plain look again.
    for (int item : cleared) {
        if (item != n && item != redrawnBefore) {
            RedrawItem(item, false);
        }
    }
    RedrawItem(n, false);
    if (clickHandler_ != 0 && on != 0) {
        const HWND window = window_;
        const unsigned generation = attachGeneration_;
        CallItemRoutine(clickHandler_, n);
        if (StillAttached(window, generation)) {
            ShowPage(n, SW_SHOWNA);
        }
    }
    return 1;
}

}  // namespace vendaxo::skin
