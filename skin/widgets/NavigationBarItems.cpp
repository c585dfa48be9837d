// The navigation bar's items and separators: adding, removing, hiding, disabling,
// updating, and the placing of their boxes.
#include "skin/widgets/NavigationBar.h"

#include "gdiplus/Graphics.h"
#include "skin/core/PicturesAhead.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

// Truncates each edge, as GetItemRect does; used for tooltip tool rectangles.
RECT TruncatedRect(const Gdiplus::RectF& box) {
    return {static_cast<LONG>(box.X), static_cast<LONG>(box.Y),
            static_cast<LONG>(box.X + box.Width), static_cast<LONG>(box.Y + box.Height)};
}

}  // namespace

// The first box sits at 0,0. Each later box starts kItemGap after the previous one: in a row bar,
// a previous X of 0 and width 80 give X 85. An unknown orientation gives an empty box.
Gdiplus::RectF NavigationBar::NextBox(float width, float height) const {
    Gdiplus::RectF box(0, 0, width, height);
    if (itemRects_.empty()) {
        return orientation_ == kRowBar || orientation_ == kColumnBar ? box : Gdiplus::RectF();
    }
    const Gdiplus::RectF& previous = itemRects_.back();
    if (orientation_ == kRowBar) {
        box.X = previous.X + previous.Width + kItemGap;
    } else if (orientation_ == kColumnBar) {
        box.Y = previous.Y + previous.Height + kItemGap;
    } else {
        return {};
    }
    return box;
}

int NavigationBar::AddItem(const base::Bytes& image, const std::string& caption, int layout,
                           const std::string& tooltipText, int hasZone, int checkable, int selected,
                           std::optional<int> width, std::optional<int> height, HWND page,
                           std::optional<int> position, const std::string& imageFile) {
    // An explicit position must name an existing item, 1 to the count; appending is done by
    // passing no position.
    if (position && (*position < 1 || *position > ItemCount())) {
        return 0;
    }
    NavigationItem item;
    if (!imageFile.empty()) {
        item.imageFile = imageFile;
    } else {
        item.image = image;
        // Decoded while the program goes on to its first paint.
        DecodePictureAhead(image);
    }
    item.caption = caption;
    item.layout = layout;
    item.tooltipText = tooltipText;
    // In tab mode checkable is dropped. selected is kept only in tab mode or for a checkable item.
    if (!tabMode_) {
        item.checkable = checkable;
    }
    item.hasZone = hasZone;
    if (tabMode_ || checkable != 0) {
        item.selected = selected;
    }
    // Pages are docked only in tab mode; otherwise item.page stays null.
    if (page && tabMode_) {
        DockPage(item, page);
    }

    // Without an explicit size, the box takes the item size given to Attach.
    const float boxWidth = static_cast<float>(width.value_or(itemWidth_));
    const float boxHeight = static_cast<float>(height.value_or(itemHeight_));
    int n = 0;
    if (!position) {
        // An appended item's box follows the last box, and its tool id is its item number.
        itemRects_.push_back(NextBox(boxWidth, boxHeight));
        items_.push_back(std::move(item));
        n = ItemCount();
        if (!items_.back().tooltipText.empty()) {
            RECT tool = TruncatedRect(itemRects_.back());
            tooltip_.AddTool(items_.back().tooltipText.c_str(), static_cast<UINT>(n), &tool);
        }
    } else {
        n = *position;
        const auto at = static_cast<std::ptrdiff_t>(n - 1);
        // An inserted box starts at 0,0. Layout then places every box again and rewrites each
        // tool's rectangle and text by position.
        itemRects_.insert(itemRects_.begin() + at, Gdiplus::RectF(0, 0, boxWidth, boxHeight));
        items_.insert(items_.begin() + at, std::move(item));
        if (!ItemAt(n)->tooltipText.empty()) {
            RECT tool = TruncatedRect(*BoxAt(n));
            tooltip_.AddTool(ItemAt(n)->tooltipText.c_str(), static_cast<UINT>(n), &tool);
        }
        Layout();
    }

    // Tab mode keeps at most one item selected: every mark is cleared before the new item is
    // marked and recorded in selectedItem_.
    if (tabMode_ && selected != 0) {
        for (NavigationItem& each : items_) {
            each.selected = 0;
        }
        ItemAt(n)->selected = 1;
        selectedItem_ = n;
    }
    if (hasZone != 0) {
        NavigationItem& added = *ItemAt(n);
        // The zone sits at the box's right edge, relative to the box: width 80 and zoneWidth_ 13
        // give zoneX 80 - 13 - 2 = 65.
        added.zoneX = static_cast<int>(BoxAt(n)->Width - static_cast<float>(zoneWidth_) - 2);
        added.zoneWidth = zoneWidth_;
    }
    Redraw();
    return 1;
}

// The item number is not checked here; DrawSeparators skips numbers that name no item. The
// gradient settings apply to all separators, and the last call sets them.
int NavigationBar::AddSeparator(int itemNumber, int gradient, COLORREF gradientColour) {
    separators_.push_back(itemNumber);
    separatorGradient_ = gradient;
    separatorGradientColour_ = gradientColour;
    return 1;
}

int NavigationBar::RemoveItem(int n) {
    if (!IsItemNumber(n)) {
        return 0;
    }
    if (n == itemUnderMouse_) {
        itemUnderMouse_ = 0;
        hoveredItem_ = 0;
    }
    if (n == lastSelected_) {
        lastSelected_ = 0;
    }
    // Tool ids are positions, so the highest id is deleted. Layout then rewrites the rectangles
    // and texts of the ids that remain.
    tooltip_.DeleteTool(static_cast<UINT>(ItemCount()));
    items_.erase(items_.begin() + (n - 1));
    itemRects_.erase(itemRects_.begin() + (n - 1));
    const int count = ItemCount();
    // Separators numbered at or above the new count are dropped: removing one of 5 items leaves 4
    // and drops separators 4 and 5.
    separators_.erase(std::remove_if(separators_.begin(), separators_.end(),
                                     [count](int separator) { return separator >= count; }),
                      separators_.end());
    Layout();
    Redraw();
    return 1;
}

int NavigationBar::UpdateItem(int n, const std::optional<std::string>& caption,
                              const std::optional<base::Bytes>& image,
                              const std::optional<std::string>& tooltipText,
                              const std::string& imageFile) {
    NavigationItem* item = ItemAt(n);
    if (!item) {
        return 0;
    }
    if (caption) {
        item->caption = *caption;
    }
    // A file name replaces the picture and empties the bytes. Without one, the bytes change only
    // when an image is passed.
    if (imageFile.empty()) {
        if (image) {
            item->image = *image;
        }
    } else {
        item->imageFile = imageFile;
        item->image.clear();
    }
    if (tooltipText) {
        item->tooltipText = *tooltipText;
    }
    // The tool text is rewritten even when only the caption changed.
    if (tooltip_.GetWindow()) {
        tooltip_.UpdateToolText(static_cast<UINT>(n), item->tooltipText.c_str());
    }
    // Composing 0 renews this item alone and shows it, on the empty graphics made here.
    gdiplus::GraphicsWrapper graphics;
    DrawItem(n, graphics, 0);
    return 1;
}

int NavigationBar::SetItemDisabled(int n, int on) {
    NavigationItem* item = ItemAt(n);
    if (!item || !BoxAt(n)) {
        return 0;
    }
    item->disabled = on;
    // Drawn as not hovered, whatever the mouse is doing.
    RedrawItem(n, false);
    return 1;
}

int NavigationBar::SetItemHidden(int n, int on) {
    NavigationItem* item = ItemAt(n);
    if (!item || !BoxAt(n)) {
        return 0;
    }
    Gdiplus::RectF& box = itemRects_[static_cast<size_t>(n - 1)];
    // The size is saved only while the item is visible, so hiding twice does not overwrite it with
    // 0. A box of 80x30 hides to 0x0 and returns to 80x30; a hidden box still takes its kItemGap
    // in Layout.
    if (!item->hidden) {
        item->savedWidth = static_cast<int>(box.Width);
        item->savedHeight = static_cast<int>(box.Height);
    }
    item->hidden = on;
    if (on != 0) {
        box.Width = 0;
        box.Height = 0;
    } else if (item->savedWidth > 0) {
        box.Width = static_cast<float>(item->savedWidth);
        box.Height = static_cast<float>(item->savedHeight);
    }
    Layout();
    Redraw();
    return 1;
}

// Each box is placed from the one before it. An unknown orientation leaves positions as they are
// but still updates every tool, id i taking box i and item i's text.
void NavigationBar::Layout() {
    for (int i = 1; i <= static_cast<int>(itemRects_.size()); ++i) {
        Gdiplus::RectF& box = itemRects_[static_cast<size_t>(i - 1)];
        const Gdiplus::RectF* previous = i > 1 ? BoxAt(i - 1) : nullptr;
        if (orientation_ == kColumnBar) {
            box.X = 0;
            box.Y = previous ? previous->Y + previous->Height + kItemGap : 0;
        } else if (orientation_ == kRowBar) {
            box.Y = 0;
            box.X = previous ? previous->X + previous->Width + kItemGap : 0;
        }
        const NavigationItem* item = ItemAt(i);
        tooltip_.SetToolRect(static_cast<UINT>(i), TruncatedRect(box));
        tooltip_.UpdateToolText(static_cast<UINT>(i), item ? item->tooltipText.c_str() : "");
    }
}

}  // namespace vendaxo::skin
