/*
 * Creates the Win32 window for one template control. KindOf maps the control's kind to a window
 * class and styles. CreateControlWindow creates the window from the template's place, text,
 * visibility and id, stores the handle in the record and sets the stock GUI font. It then does
 * what the kind needs: list columns and a row store, tab pages, check state, the edit limit, a
 * subclass, or a hosted browser. For the program's own classes, the record's address goes in as
 * creation data.
 */
#include "forms/ControlWindows.h"

#include <commctrl.h>

#include "forms/BrowserBox.h"
#include "forms/ListRowStore.h"
#include "forms/ProgramState.h"
#include "forms/WindowProcedures.h"

namespace vendaxo::forms {
namespace {

// A drop-down combo box is created as tall as its open list.
constexpr int kDroppedListHeight = 200;

// The class and the styles a kind adds to the WS_CHILD, WS_CLIPSIBLINGS and visibility styles that
// every control gets.
struct WindowKind {
    const char* className;
    DWORD style;
    DWORD exStyle;
};

// For a ComboBox the template's height is not enough; CreateControlWindow adds the drop-list
// height.
WindowKind KindOf(const ControlTemplate& control) {
    // WS_GROUP on everything but radio buttons ends a radio group at the next
    // sibling that is not one of its buttons.
    constexpr DWORD kGroup = WS_GROUP;
    switch (control.kind) {
        case ControlKind::Canvas:
            return {kCanvasClass, kGroup, 0};
        case ControlKind::Panel:
            return {kPanelClass, kGroup, 0};
        case ControlKind::BrowserBox:
            // WS_CLIPCHILDREN keeps the tab control and the browser box from painting over the
            // windows inside them.
            return {kBrowserBoxClass, kGroup | WS_CLIPCHILDREN, 0};
        case ControlKind::TabControl:
            return {WC_TABCONTROLA, kGroup | WS_CLIPCHILDREN | WS_TABSTOP, 0};
        case ControlKind::ListView:
            // LVS_OWNERDATA makes the list view hold no rows of its own. It asks for each cell,
            // which is why CreateControlWindow gives such a list a ListRowStore.
            return {WC_LISTVIEWA,
                    kGroup | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL |
                        LVS_OWNERDATA,
                    WS_EX_CLIENTEDGE};
        case ControlKind::Button:
            return {"Button", kGroup | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::Label:
            return {"Static", kGroup | SS_LEFT, 0};
        case ControlKind::TransparentLabel:
            return {"Static", kGroup | SS_LEFT, WS_EX_TRANSPARENT};
        case ControlKind::EditBox:
            return {"Edit",
                    kGroup | WS_TABSTOP |
                        (control.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
                                           : ES_AUTOHSCROLL),
                    WS_EX_CLIENTEDGE};
        case ControlKind::ComboBox:
            return {"ComboBox", kGroup | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                    0};
        case ControlKind::RadioButton:
            // A radio button gets WS_GROUP and a tab stop only when it starts a group. Consecutive
            // buttons therefore form one group, tab reaches only its first button, and the arrow
            // keys move within it.
            return {"Button",
                    static_cast<DWORD>(BS_AUTORADIOBUTTON) |
                        (control.groupStart ? DWORD{WS_GROUP | WS_TABSTOP} : DWORD{0}),
                    0};
        case ControlKind::CheckBox:
            return {"Button", kGroup | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case ControlKind::DateField:
            return {DATETIMEPICK_CLASSA, kGroup | WS_TABSTOP | DTS_SHORTDATEFORMAT, 0};
        case ControlKind::GroupBox:
            return {"Button", kGroup | BS_GROUPBOX, 0};
    }
    // Reached only for a kind value outside the enumerators.
    return {"Static", 0, 0};
}

// Column i becomes subitem i, taking its title and width from the template; StoredCell and
// SetStoredCell use the same column numbers.
void AddColumns(HWND listView, const std::vector<ListColumn>& columns) {
    SendMessageA(listView, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (size_t index = 0; index < columns.size(); ++index) {
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<char*>(columns[index].title.c_str());
        column.cx = columns[index].width;
        column.iSubItem = static_cast<int>(index);
        SendMessageA(listView, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
    }
}

// A page's index is its position in the template list, the number that ControlTemplate::page and
// ShowPage compare against.
void AddPages(HWND tab, const std::vector<std::string>& pages) {
    for (size_t index = 0; index < pages.size(); ++index) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(pages[index].c_str());
        SendMessageA(tab, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
    }
}

// This compares pointers, not text, so it holds only for the very constants KindOf returns, which
// is how its result reaches here.
bool IsOwnClass(const char* className) {
    return className == kPanelClass || className == kCanvasClass || className == kBrowserBoxClass;
}

}  // namespace

// SWP_NOMOVE and SWP_NOSIZE change only the window order, and SWP_NOACTIVATE leaves focus where it
// is.
void LowerBelowSiblings(HWND window) {
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A combo box's height includes its open list: a template height of 24 gives a window 224 high,
// while the closed box keeps the combo's own height.
HWND CreateControlWindow(ControlRecord& control, HWND parent) {
    const ControlTemplate& definition = control.definition;
    const WindowKind kind = KindOf(definition);
    const int height = definition.place.height +
                       (definition.kind == ControlKind::ComboBox ? kDroppedListHeight : 0);
    // The full 32-bit template id is the window id (GWLP_ID). Siblings clip each other,
    // so that where two overlap the one above in the window order shows: the one
    // created earlier.
    const HWND hwnd = CreateWindowExA(
        kind.exStyle, kind.className, definition.text.c_str(),
        WS_CHILD | WS_CLIPSIBLINGS | (definition.visible ? WS_VISIBLE : 0) | kind.style,
        definition.place.x, definition.place.y, definition.place.width, height, parent,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(definition.id)), GetModuleHandleA(nullptr),
        IsOwnClass(kind.className) ? &control : nullptr);
    // On failure control.hwnd is left unchanged.
    if (!hwnd) {
        return nullptr;
    }
    // The handle is stored before the per-kind steps, because SubclassControl and the list store
    // work from the record.
    control.hwnd = hwnd;
    // FALSE: the font is set without an immediate redraw.
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);

    switch (definition.kind) {
        case ControlKind::ListView:
            AddColumns(hwnd, definition.columns);
            // The store gets as many columns as the view was given, so cell indexes agree between
            // the two.
            control.rows =
                std::make_unique<ListRowStore>(static_cast<int>(definition.columns.size()));
            break;
        case ControlKind::TabControl:
            AddPages(hwnd, definition.pages);
            SubclassControl(control);
            break;
        case ControlKind::GroupBox:
            SubclassControl(control);
            break;
        case ControlKind::EditBox:
            // Logs grow for the life of the window: lift the default 32K limit.
            SendMessageA(hwnd, EM_SETLIMITTEXT, 0, 0);
            // Only edit boxes with a filter are subclassed; plain ones keep the stock procedure.
            if (definition.filter != EditFilter::None) {
                SubclassControl(control);
            }
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            SendMessageA(hwnd, BM_SETCHECK, definition.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::BrowserBox:
            // With hosted controls turned off, or when Embed fails, control.browser stays null.
            // NavigateBrowser tells these two cases apart.
            if (BrowserControlsEnabled()) {
                control.browser = BrowserBox::Embed(hwnd);
            }
            break;
        default:
            break;
    }
    return hwnd;
}

}  // namespace vendaxo::forms
