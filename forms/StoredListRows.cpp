/*
 * These functions keep a list view that holds no rows of its own in step with the ListRowStore
 * behind it. Every write goes to the store first, and only when it succeeds is the list view told:
 * a new row count, a redraw of one row, or a delete. The list view then asks its parent for the
 * texts it shows and for type-ahead searches. AnswerStoredRowsRequest routes those requests, in
 * ANSI or wide form, to AnswerText and FindRow. Every function dereferences `list.rows`, so the
 * record must carry a store.
 */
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
    // Length grows by whole characters, so a multi-byte character is never split, and it stops
    // when a character plus the terminator would pass `size`. For example, with `size` 4 and "ab"
    // followed by a 2-byte character, length is 2 after "ab", next is 4, and 4 + 1 > 4, so only
    // "ab" is copied.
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
    // The stored text is read in the ANSI code page, then cut by UTF-16 units so that `size - 1`
    // units leave room for the terminator; with `size` 3 and a 5-unit text, 2 units are copied.
    const std::wstring wide = base::MultiByteToUtf16(text, CP_ACP);
    const size_t length = std::min(wide.size(), static_cast<size_t>(size - 1));
    std::copy_n(wide.begin(), length, buffer);
    buffer[length] = L'\0';
}

template <typename DisplayInfo>
void AnswerText(const ListRowStore& rows, DisplayInfo& request) {
    auto& item = request.item;
    // Text is written only when the list view asked for text and gave a buffer of at least one
    // character; `iItem` is the row and `iSubItem` the column.
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        CopyCut(rows.Cell(item.iItem, item.iSubItem), item.pszText, item.cchTextMax);
    }
}

std::string TextOf(const char* text) {
    return text ? text : "";
}

std::string TextOf(const wchar_t* text) {
    // The wide search text is turned into the ANSI code page so it compares with the stored
    // captions.
    return text ? base::Utf16ToMultiByte(text, CP_ACP) : "";
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
    // The size check comes first so `text.data()` has enough bytes; then only the first
    // `prefix.size()` bytes of the text are compared, ignoring case, under the user's default
    // locale.
    return text.size() >= prefix.size() &&
           CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.data(),
                          static_cast<int>(prefix.size()), prefix.data(),
                          static_cast<int>(prefix.size())) == CSTR_EQUAL;
}

// The first row from `find.iStart` on (round to the top with LVFI_WRAP) whose
// caption is the searched text, or begins with it for LVFI_PARTIAL; -1 when none is.
template <typename FindItem>
int FindRow(const ListRowStore& rows, const FindItem& request) {
    const auto& find = request.lvfi;
    // Only searches by string are answered; any other kind of search finds nothing.
    if (!(find.flags & (LVFI_STRING | LVFI_PARTIAL))) {
        return -1;
    }
    const std::string wanted = TextOf(find.psz);
    const int count = rows.RowCount();
    // With 5 rows and `iStart` 3, a wrapping search visits rows 3, 4, 0, 1, 2 and a plain one
    // visits rows 3 and 4. With no rows, `searched` is 0, so the modulo is never reached.
    const int start = std::clamp(request.iStart, 0, count);
    const int searched = (find.flags & LVFI_WRAP) ? count : count - start;
    for (int step = 0; step < searched; ++step) {
        const int row = (start + step) % count;
        const std::string_view caption = rows.Cell(row, 0);
        // Without LVFI_PARTIAL, equal length plus a matching prefix means the whole caption equals
        // the searched text, ignoring case.
        if ((find.flags & LVFI_PARTIAL)
                ? BeginsWith(caption, wanted)
                : caption.size() == wanted.size() && BeginsWith(caption, wanted)) {
            return row;
        }
    }
    return -1;
}

}  // namespace

void ShowStoredRowCount(const ControlRecord& list) {
    SendMessageA(list.hwnd, LVM_SETITEMCOUNT, list.rows->RowCount(),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

int AppendStoredRow(ControlRecord& list, std::string_view caption) {
    // The list view learns the new count only when the store took the row.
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
    // First and last are both `row`, so the list view asks again for that row's texts only.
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
    // The same index leaves the list view, so the rows after it shift alike in both.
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
    // Each row gets `columns()` cells, including columns of width 0.
    ListRows rows(static_cast<size_t>(store.RowCount()));
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < store.columns(); ++column) {
            rows[row].emplace_back(store.Cell(static_cast<int>(row), column));
        }
    }
    return rows;
}

void WriteStoredRows(ControlRecord& list, const ListRows& rows) {
    // Clearing first makes the given rows replace the old ones. Rows go straight into the store,
    // and the list view is told the count once at the end instead of once per row.
    ClearStoredRows(list);
    ListRowStore& store = *list.rows;
    for (const auto& cells : rows) {
        // A row with no cells still becomes a row, with an empty caption.
        const int row = store.AppendRow(cells.empty() ? std::string() : cells[0]);
        for (size_t column = 1; column < cells.size(); ++column) {
            store.SetCell(row, static_cast<int>(column), cells[column]);
        }
    }
    ShowStoredRowCount(list);
}

bool AnswerStoredRowsRequest(const ControlRecord& list, NMHDR& request, LRESULT& result) {
    // For text requests the list view reads the buffer, not the result; for searches the result is
    // the row found, or -1.
    result = 0;
    switch (request.code) {
        case LVN_GETDISPINFOA:
            AnswerText(*list.rows, reinterpret_cast<NMLVDISPINFOA&>(request));
            return true;
        case LVN_GETDISPINFOW:
            AnswerText(*list.rows, reinterpret_cast<NMLVDISPINFOW&>(request));
            return true;
        case LVN_ODFINDITEMA:
            result = FindRow(*list.rows, reinterpret_cast<NMLVFINDITEMA&>(request));
            return true;
        case LVN_ODFINDITEMW:
            result = FindRow(*list.rows, reinterpret_cast<NMLVFINDITEMW&>(request));
            return true;
        default:
            return false;
    }
}

}  // namespace vendaxo::forms
