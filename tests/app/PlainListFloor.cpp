#include "tests/app/PlainListFloor.h"

#include <commctrl.h>

#include <climits>
#include <string>

#include "tests/app/RefillStageClock.h"

namespace vendaxo::app::bench {
namespace {

constexpr int kColumnWidth = 80;

void SetText(HWND list, int row, int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

int Append(HWND list, const std::string& caption) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = INT_MAX;
    item.pszText = const_cast<char*>(caption.c_str());
    return static_cast<int>(
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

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
        SendMessageA(list_.get(), LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
    }
}

double PlainListFloor::Refill(const forms::ListRows& rows) {
    const HWND list = list_.get();
    const LONGLONG start = TicksNow();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (const auto& cells : rows) {
        const int row = Append(list, cells.empty() ? std::string() : cells[0]);
        for (size_t column = 1; column < cells.size(); ++column) {
            SetText(list, row, static_cast<int>(column), cells[column]);
        }
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    return MillisecondsSince(start);
}

}  // namespace vendaxo::app::bench
