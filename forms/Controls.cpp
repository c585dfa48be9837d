/*
 * Carries out commands on a form's controls by template id. Each command looks the id up and goes
 * on only when the id names a control, not a form window, of the right kind; otherwise it returns
 * its empty result: 0, -1, false, an empty string or nothing. Combo commands send messages to the
 * window. List commands go through the row store the owner-data view reads from, and a
 * ListRowBatch tells the view of changes once, in its destructor. Edit appends run on the form's
 * window thread, and navigation is recorded before it reaches any hosted browser.
 */
#include "forms/Controls.h"

#include "forms/BrowserBox.h"
#include "forms/Form.h"
#include "forms/ListRowStore.h"
#include "forms/ProgramState.h"
#include "forms/StoredListRows.h"

namespace vendaxo::forms {
namespace {

// A list view of a template, with its rows.
ControlRecord* ListOf(ControlId id) {
    // rows is set only for list-view controls, so this also checks the kind.
    ControlRecord* control = FindControl(id);
    return control && !control->isWindow && control->rows ? control : nullptr;
}

HWND HandleOf(ControlId id, ControlKind kind) {
    const ControlRecord* control = FindControl(id);
    return control && !control->isWindow && control->definition.kind == kind ? control->hwnd
                                                                             : nullptr;
}

// The selection is moved to the end first, so EM_REPLACESEL inserts there instead of replacing
// what the user had selected. FALSE keeps the insertion out of the undo buffer.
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
    // CB_ADDSTRING returns a negative error code (CB_ERR or CB_ERRSPACE); both become -1 below,
    // and no item data is set. Without CBS_SORT the new item goes at the end.
    const auto index = static_cast<int>(
        SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption.c_str())));
    if (index >= 0) {
        SendMessageA(hwnd, CB_SETITEMDATA, index, itemData);
    }
    return index < 0 ? -1 : index;
}

std::uint32_t ComboItemData(ControlId combo, int index) {
    const HWND hwnd = HandleOf(combo, ControlKind::ComboBox);
    // Indexes outside 0 to count-1 give 0, the same as an item whose data is 0.
    if (!hwnd || index < 0 || index >= ComboItemCount(combo)) {
        return 0;
    }
    return static_cast<std::uint32_t>(SendMessageA(hwnd, CB_GETITEMDATA, index, 0));
}

int ListRowCount(ControlId list) {
    const ControlRecord* control = ListOf(list);
    return control ? control->rows->RowCount() : 0;
}

int ListAppendRow(ControlId list, const std::string& caption) {
    ControlRecord* control = ListOf(list);
    return control ? AppendStoredRow(*control, caption) : -1;
}

bool ListSetCell(ControlId list, int row, int column, const std::string& text) {
    ControlRecord* control = ListOf(list);
    return control && SetStoredCell(*control, row, column, text);
}

std::string ListCell(ControlId list, int row, int column) {
    const ControlRecord* control = ListOf(list);
    return control ? StoredCell(*control, row, column) : std::string();
}

bool ListDeleteRow(ControlId list, int row) {
    ControlRecord* control = ListOf(list);
    return control && DeleteStoredRow(*control, row);
}

ListRowBatch::ListRowBatch(ControlId list) : list_(list) {}

// The view learns the row count once, here, however many rows the batch appended. The repaint
// covers rows that were edited but kept their indexes.
ListRowBatch::~ListRowBatch() {
    if (const ControlRecord* control = ListOf(list_)) {
        ShowStoredRowCount(*control);
        // Rows it held before may have changed as well.
        InvalidateRect(control->hwnd, nullptr, TRUE);
    }
}

void ListRowBatch::Clear() {
    if (ControlRecord* control = ListOf(list_)) {
        ClearStoredRows(*control);
    }
}

// This counts the store, so it includes rows appended in this batch that the view has not been
// told of yet.
int ListRowBatch::RowCount() const {
    return ListRowCount(list_);
}

// Goes straight to the store, not through AppendStoredRow, so the view is not told until the batch
// ends.
int ListRowBatch::AppendRow(std::string_view caption) {
    ControlRecord* control = ListOf(list_);
    return control ? control->rows->AppendRow(caption) : -1;
}

bool ListRowBatch::SetCell(int row, int column, std::string_view text) {
    ControlRecord* control = ListOf(list_);
    return control && control->rows->SetCell(row, column, text);
}

void AppendEditText(ControlId edit, const std::string& text) {
    const ControlRecord* control = FindControl(edit);
    if (!control || control->isWindow || control->definition.kind != ControlKind::EditBox) {
        return;
    }
    const HWND hwnd = control->hwnd;
    // text is captured by reference. That works because the work either runs now or is sent with
    // SendMessageA, which waits for it. If the form's window is gone, nothing runs.
    control->form->RunOnWindowThread([hwnd, &text] { AppendAtEnd(hwnd, text); });
}

bool NavigateBrowser(ControlId box, const std::string& address) {
    const ControlRecord* control = FindControl(box);
    if (!control || control->isWindow || control->definition.kind != ControlKind::BrowserBox) {
        return false;
    }
    // Recorded first, so a test sees the address whether or not a browser is hosted.
    RecordNavigationForTest(box, address);
    if (!control->browser) {
        // Without hosted controls (a test mode) the record is the navigation.
        return !BrowserControlsEnabled();
    }
    return control->browser->Navigate(address);
}

IWebBrowser2* BrowserOf(ControlId box) {
    const ControlRecord* control = FindControl(box);
    // No kind check is needed: only browser-box controls are given a browser.
    return control && control->browser ? control->browser->browser() : nullptr;
}

}  // namespace vendaxo::forms
