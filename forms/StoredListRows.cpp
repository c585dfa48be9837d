#include "forms/StoredListRows.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/Text.h"
#include "forms/Form.h"
#include "forms/ListRowStore.h"
#include "web/TextRules.h"

namespace vendaxo::forms {
namespace {

// `text` into `buffer` of `size` bytes, cut before a character that does not fit.
void CopyCut(std::string_view text, char* buffer, int size) {
    size_t length = 0;
    while (length < text.size()) {
        const size_t next = length + web::CharacterLength(text, length);
        if (next + 1 > static_cast<size_t>(size)) {
            break;
        }
        length = next;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void CopyCut(std::string_view text, wchar_t* buffer, int size) {
    const std::wstring wide = base::MultiByteToUtf16(text, CP_ACP);
    const size_t length = std::min(wide.size(), static_cast<size_t>(size - 1));
    std::copy_n(wide.begin(), length, buffer);
    buffer[length] = L'\0';
}

template <typename DisplayInfo>
void AnswerText(const ListRowStore& rows, DisplayInfo& request) {
    auto& item = request.item;
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        CopyCut(rows.Cell(item.iItem, item.iSubItem), item.pszText, item.cchTextMax);
    }
}

}  // namespace

void ShowStoredRowCount(const ControlRecord& list) {
    SendMessageA(list.hwnd, LVM_SETITEMCOUNT, list.rows->RowCount(),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

int AppendStoredRow(ControlRecord& list, std::string_view caption) {
    const int row = list.rows->AppendRow(caption);
    if (row >= 0) {
        ShowStoredRowCount(list);
    }
    return row;
}

bool SetStoredCell(ControlRecord& list, int row, int column, std::string_view text) {
    if (!list.rows->SetCell(row, column, text)) {
        return false;
    }
    SendMessageA(list.hwnd, LVM_REDRAWITEMS, row, row);
    return true;
}

std::string StoredCell(const ControlRecord& list, int row, int column) {
    return list.rows->Cell(row, column);
}

bool DeleteStoredRow(ControlRecord& list, int row) {
    if (!list.rows->DeleteRow(row)) {
        return false;
    }
    SendMessageA(list.hwnd, LVM_DELETEITEM, row, 0);
    return true;
}

void ClearStoredRows(ControlRecord& list) {
    list.rows->Clear();
    // A list view that holds no rows of its own empties itself in a step per
    // row of trivial work, and tells its parent once.
    SendMessageA(list.hwnd, LVM_DELETEALLITEMS, 0, 0);
}

ListRows ReadStoredRows(const ControlRecord& list) {
    const ListRowStore& store = *list.rows;
    ListRows rows(static_cast<size_t>(store.RowCount()));
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < store.columns(); ++column) {
            rows[row].emplace_back(store.Cell(static_cast<int>(row), column));
        }
    }
    return rows;
}

void WriteStoredRows(ControlRecord& list, const ListRows& rows) {
    ClearStoredRows(list);
    ListRowStore& store = *list.rows;
    for (const auto& cells : rows) {
        const int row = store.AppendRow(cells.empty() ? std::string() : cells[0]);
        for (size_t column = 1; column < cells.size(); ++column) {
            store.SetCell(row, static_cast<int>(column), cells[column]);
        }
    }
    ShowStoredRowCount(list);
}

void AnswerStoredText(const ControlRecord& list, NMHDR& request) {
    if (request.code == LVN_GETDISPINFOA) {
        AnswerText(*list.rows, reinterpret_cast<NMLVDISPINFOA&>(request));
    } else if (request.code == LVN_GETDISPINFOW) {
        AnswerText(*list.rows, reinterpret_cast<NMLVDISPINFOW&>(request));
    }
}

}  // namespace vendaxo::forms
