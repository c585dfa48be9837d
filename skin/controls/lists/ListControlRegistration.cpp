/*
 * Registers list-type controls with the entry of their skinned owner. List boxes and unsorted list
 * views get painted scroll-bar overlays. Combo-box drop lists and IP address and date-time fields
 * are only linked to ListControlProc. Tree views also get overlays, a line colour, highlight
 * colours and their font. Each new record starts with a repaint due, and queries that run a
 * control's code are followed by a fresh lookup.
 */
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/controls/lists/ListControlSkin.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"

#include <commctrl.h>

namespace vendaxo::skin {
namespace {

constexpr COLORREF kTreeLineColour = 0x808080;
constexpr COLORREF kTreeHighlightColour = 0xFF8800;

// A record for the control, or nullptr when it is listed already.
ListControlItem* TakeListRecord(SkinRegistryEntry& entry, HWND control, int& index) {
    ListControlItem* item = TakeRecordFor(entry.listControlItems, control, index);
    if (item) {
        item->repaintDue = 1;
    }
    return item;
}

// Both painted scroll bars, hidden until the control shows that bar.
void MakeOverlays(ListControlItem& item) {
    const HWND control = item.window;
    // An overlay starts shown only when the control is visible and already shows that bar.
    const bool visible = IsVisibleStyle(control);
    item.verticalOverlay = CreateVScrollOverlay(control, visible && HasVScroll(control));
    item.horizontalOverlay = CreateHScrollOverlay(control, visible && HasHScroll(control));
}

void Link(ListControlItem& item, int registryIndex, int index) {
    item.previousProc = LinkSkinnedControl(item.window, &ListControlProc, registryIndex, index);
}

void RegisterWithOverlays(SkinRegistryEntry& entry, int registryIndex, HWND control) {
    int index = 0;
    if (ListControlItem* item = TakeListRecord(entry, control, index)) {
        MakeOverlays(*item);
        Link(*item, registryIndex, index);
    }
}

void RegisterPlain(SkinRegistryEntry& entry, int registryIndex, HWND control) {
    int index = 0;
    if (ListControlItem* item = TakeListRecord(entry, control, index)) {
        Link(*item, registryIndex, index);
    }
}

void RegisterDropList(SkinRegistryEntry& entry, int registryIndex, HWND comboBox) {
    // Only the combo box's drop list child is registered. It is skipped when missing or
    // owner-drawn fixed, and has its border styles stripped first.
    const HWND list = FindWindowExA(comboBox, nullptr, "ComboLBox", nullptr);
    if (!list || (GetWindowLongA(list, GWL_STYLE) & LBS_OWNERDRAWFIXED)) {
        return;
    }
    if (IsListed(entry.listControlItems, list)) {
        return;
    }
    StripBorderStyles(list);
    RegisterPlain(entry, registryIndex, list);
}

void RegisterTreeView(SkinRegistryEntry& entry, int registryIndex, HWND tree) {
    if (IsListed(entry.listControlItems, tree)) {
        return;
    }
    // The line colour is set only for tree views that are not yet listed.
    SendMessageA(tree, TVM_SETLINECOLOR, 0, kTreeLineColour);
    int index = 0;
    ListControlItem* item = TakeListRecord(entry, tree, index);
    MakeOverlays(*item);
    item->selectionHighlightColour = kTreeHighlightColour;
    item->hoverHighlightColour = kTreeHighlightColour;
    // Linked at once, so that the font and colour queries below reach the tree view's own
    // procedure through a complete chain.
    Link(*item, registryIndex, index);
    const WindowFontInfo font = GetWindowFontInfo(tree);
    const COLORREF textColour = static_cast<COLORREF>(SendMessageA(tree, TVM_GETTEXTCOLOR, 0, 0));
    // The queries ran the tree view's code: find the record again.
    ListControlItem* listed = entry.listControlItems.At(index);
    if (!listed || listed->window != tree) {
        return;
    }
    // An empty font name falls back to kDefaultFontName, and a size of 0 falls back to 12.
    listed->fontName = font.name.empty() ? kDefaultFontName : font.name;
    listed->fontSize = font.size == 0 ? 12 : font.size;
    listed->fontStyle = font.style;
    listed->textColour = textColour;
    listed->selectedTextColour = 0xFFFFFF;
}

bool IsSortedListView(HWND listView) {
    // List views with LVS_SORTASCENDING are left unskinned by SkinListControls.
    return (GetWindowLongA(listView, GWL_STYLE) & LVS_SORTASCENDING) != 0;
}

}  // namespace

void StripBorderStyles(HWND window) {
    // WS_BORDER is cleared only when set, while the three edge extended styles are always written
    // back cleared.
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    if (style & WS_BORDER) {
        SetWindowLongA(window, GWL_STYLE, style & ~WS_BORDER);
    }
    const LONG extended = GetWindowLongA(window, GWL_EXSTYLE);
    SetWindowLongA(window, GWL_EXSTYLE,
                   extended & ~(WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME));
}

bool IsOwnerDrawListBox(HWND window) {
    // True only for the ListBox class with either owner-draw style.
    return GetClassNameText(window) == "ListBox" &&
           (GetWindowLongA(window, GWL_STYLE) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

void SkinListControls(int registryIndex, HWND parent) {
    // Does nothing when child skinning is off or the entry is missing.
    if (!childSkinningEnabled || !SkinEntryAt(registryIndex)) {
        return;
    }
    // Every step may run a control's code: the entry is looked up for each control.
    const auto forEach = [&](const char* className, auto registerControl) {
        ForEachChildOfClass(parent, className, [&](HWND control) {
            if (SkinRegistryEntry* entry = SkinEntryAt(registryIndex)) {
                registerControl(*entry, registryIndex, control);
            }
        });
    };
    forEach("ListBox", &RegisterWithOverlays);
    forEach("ComboBox", &RegisterDropList);
    forEach(WC_LISTVIEWA, [](SkinRegistryEntry& entry, int index, HWND listView) {
        if (!IsSortedListView(listView)) {
            RegisterWithOverlays(entry, index, listView);
        }
    });
    forEach(WC_TREEVIEWA, &RegisterTreeView);
    // The fields' own Edit children are not registered.
    forEach(WC_IPADDRESSA, &RegisterPlain);
    forEach(DATETIMEPICK_CLASSA, &RegisterPlain);
}

}  // namespace vendaxo::skin
