/*
 * Thin wrappers that send list-view messages to a window handle, each reading or changing the rows
 * the control holds itself. Rows and columns count from 0. SelectedRow and AppendRow give -1 for
 * no row.
 */
#include "forms/ListView.h"

#include <commctrl.h>

#include <climits>

namespace vendaxo::forms::list_view {

int RowCount(HWND list) {
    return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

int ColumnCount(HWND list) {
    const auto header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    // Columns are counted on the header control; with no header the count is 0.
    return header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int AppendRow(HWND list, const std::string& caption) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    // A position past the last row appends, without asking for the count.
    item.iItem = INT_MAX;
    item.pszText = const_cast<char*>(caption.c_str());
    // The index of the new row, or -1 when the control refuses the insertion.
    return static_cast<int>(
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

bool SetCell(HWND list, int row, int column, const std::string& text) {
    // The control itself refuses a row past the last one.
    if (row < 0 || column < 0) {
        return false;
    }
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    return SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item)) != FALSE;
}

std::string Cell(HWND list, int row, int column) {
    if (row < 0 || row >= RowCount(list) || column < 0) {
        return {};
    }
    // The control copies at most the buffer less one; grow until the text fits.
    std::string buffer(256, '\0');
    for (;;) {
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        // The result is the number of characters copied. A result of size less one may be cut
        // short, so the buffer doubles. A 300-character text gives 255 into 256, then 300 into
        // 512, and is kept as 300.
        const auto length = static_cast<size_t>(
            SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item)));
        if (length + 1 < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool DeleteRow(HWND list, int row) {
    return row >= 0 && SendMessageA(list, LVM_DELETEITEM, row, 0) != FALSE;
}

void Clear(HWND list) {
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
}

int SelectedRow(HWND list) {
    // Searching from -1 starts before the first row; the result is -1 when no row is selected.
    return static_cast<int>(
        SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool SelectRow(HWND list, int row) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Clear every row first: -1 addresses all of them.
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    // A negative row only clears the selection, which counts as success.
    if (row < 0) {
        return true;
    }
    if (row >= RowCount(list)) {
        return false;
    }
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    return SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item)) != FALSE;
}

}  // namespace vendaxo::forms::list_view
