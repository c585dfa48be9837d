#include "forms/Controls.h"

#include "forms/BrowserBox.h"
#include "forms/Form.h"
#include "forms/ListView.h"
#include "forms/ProgramState.h"

namespace vendaxo::forms {
namespace {

HWND HandleOf(ControlId id, ControlKind kind) {
    const ControlRecord* control = FindControl(id);
    return control && !control->isWindow && control->definition.kind == kind ? control->hwnd
                                                                             : nullptr;
}

void AppendAtEnd(HWND edit, const std::string& text) {
    // A position past the end is taken as the end.
    const int end = GetWindowTextLengthA(edit);
    SendMessageA(edit, EM_SETSEL, end, end);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

int ComboItemCount(ControlId combo) {
    const HWND hwnd = HandleOf(combo, ControlKind::ComboBox);
    return hwnd ? static_cast<int>(SendMessageA(hwnd, CB_GETCOUNT, 0, 0)) : 0;
}

void ComboClear(ControlId combo) {
    if (const HWND hwnd = HandleOf(combo, ControlKind::ComboBox)) {
        SendMessageA(hwnd, CB_RESETCONTENT, 0, 0);
    }
}

int ComboAddItem(ControlId combo, const std::string& caption, std::uint32_t itemData) {
    const HWND hwnd = HandleOf(combo, ControlKind::ComboBox);
    if (!hwnd) {
        return -1;
    }
    const auto index = static_cast<int>(
        SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption.c_str())));
    if (index >= 0) {
        SendMessageA(hwnd, CB_SETITEMDATA, index, itemData);
    }
    return index < 0 ? -1 : index;
}

std::uint32_t ComboItemData(ControlId combo, int index) {
    const HWND hwnd = HandleOf(combo, ControlKind::ComboBox);
    if (!hwnd || index < 0 || index >= ComboItemCount(combo)) {
        return 0;
    }
    return static_cast<std::uint32_t>(SendMessageA(hwnd, CB_GETITEMDATA, index, 0));
}

int ListRowCount(ControlId list) {
    const HWND hwnd = HandleOf(list, ControlKind::ListView);
    return hwnd ? list_view::RowCount(hwnd) : 0;
}

int ListAppendRow(ControlId list, const std::string& caption) {
    const HWND hwnd = HandleOf(list, ControlKind::ListView);
    return hwnd ? list_view::AppendRow(hwnd, caption) : -1;
}

bool ListSetCell(ControlId list, int row, int column, const std::string& text) {
    const HWND hwnd = HandleOf(list, ControlKind::ListView);
    return hwnd && list_view::SetCell(hwnd, row, column, text);
}

std::string ListCell(ControlId list, int row, int column) {
    const HWND hwnd = HandleOf(list, ControlKind::ListView);
    return hwnd ? list_view::Cell(hwnd, row, column) : std::string();
}

bool ListDeleteRow(ControlId list, int row) {
    const HWND hwnd = HandleOf(list, ControlKind::ListView);
    return hwnd && list_view::DeleteRow(hwnd, row);
}

void AppendEditText(ControlId edit, const std::string& text) {
    const ControlRecord* control = FindControl(edit);
    if (!control || control->isWindow || control->definition.kind != ControlKind::EditBox) {
        return;
    }
    const HWND hwnd = control->hwnd;
    control->form->RunOnWindowThread([hwnd, &text] { AppendAtEnd(hwnd, text); });
}

bool NavigateBrowser(ControlId box, const std::string& address) {
    const ControlRecord* control = FindControl(box);
    if (!control || control->isWindow || control->definition.kind != ControlKind::BrowserBox) {
        return false;
    }
    RecordNavigationForTest(box, address);
    if (!control->browser) {
        // Without hosted controls (a test mode) the record is the navigation.
        return !BrowserControlsEnabled();
    }
    return control->browser->Navigate(address);
}

IWebBrowser2* BrowserOf(ControlId box) {
    const ControlRecord* control = FindControl(box);
    return control && control->browser ? control->browser->browser() : nullptr;
}

}  // namespace vendaxo::forms
