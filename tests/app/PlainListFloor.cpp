/*
 * Fills a plain report-style list view, in a test window of its own, with the given rows and times
 * it. Refill shows or hides the list and holds redrawing off. It then clears the list and appends
 * each row with its cells. Finally it turns redrawing back on and restores the visibility.
 */
#include "tests/app/PlainListFloor.h"

#include <commctrl.h>

#include <string>

#include "forms/ListView.h"
#include "tests/app/RefillStageClock.h"

namespace vendaxo::app::bench {
namespace {

constexpr int kColumnWidth = 80;

}  // namespace

PlainListFloor::PlainListFloor(int columns) : parent_(true, 800, 600) {
    list_.reset(CreateWindowExA(
        WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, 6, 6,
        760, 500, parent_.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr));
    SendMessageA(list_.get(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (int index = 0; index < columns; ++index) {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = kColumnWidth;
        column.iSubItem = index;
        // Each column is 80 pixels wide and has no caption; LVCF_SUBITEM ties the column index to
        // the cell index that SetCell writes.
        SendMessageA(list_.get(), LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
    }
}

double PlainListFloor::Refill(const forms::ListRows& rows, bool visible) {
    const HWND list = list_.get();
    const LONGLONG start = TicksNow();
    ShowWindow(list, visible ? SW_SHOWNA : SW_HIDE);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    forms::list_view::Clear(list);
    for (const auto& cells : rows) {
        // An empty row still becomes an item, with an empty caption, so the list holds as many
        // rows as `rows`.
        const int row = forms::list_view::AppendRow(list, cells.empty() ? std::string() : cells[0]);
        for (size_t column = 1; column < cells.size(); ++column) {
            forms::list_view::SetCell(list, row, static_cast<int>(column), cells[column]);
        }
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    if (visible) {
        InvalidateRect(list, nullptr, TRUE);
    } else {
        // Turning redrawing back on sets the visible bit; a hidden list stays hidden.
        SetWindowLongPtrA(list, GWL_STYLE, GetWindowLongPtrA(list, GWL_STYLE) & ~WS_VISIBLE);
    }
    // Covers everything from the show or hide up to the invalidate or style change, in
    // milliseconds from the performance counter.
    return MillisecondsSince(start);
}

}  // namespace vendaxo::app::bench
