#pragma once
// A template's list view keeps its rows in a ListRowStore and tells the list
// view only how many there are; the list view asks for the texts it shows.
// These keep the two in step.
#include <windows.h>

#include <commctrl.h>

#include <string_view>

#include "forms/Properties.h"

namespace vendaxo::forms {

struct ControlRecord;

// The list view's row count made the store's; a list that gains rows keeps
// its scroll position and repaints only what is new.
void ShowStoredRowCount(const ControlRecord& list);
// -1 when the row cannot be added.
int AppendStoredRow(ControlRecord& list, std::string_view caption);
bool SetStoredCell(ControlRecord& list, int row, int column, std::string_view text);
std::string StoredCell(const ControlRecord& list, int row, int column);
// The list view moves its selection and focus past the row as it does for
// rows of its own.
bool DeleteStoredRow(ControlRecord& list, int row);
// Every row goes, and with them the selection and the focus.
void ClearStoredRows(ControlRecord& list);
ListRows ReadStoredRows(const ControlRecord& list);
void WriteStoredRows(ControlRecord& list, const ListRows& rows);

// Answers what the list view asks its parent about the rows: a text to show
// (LVN_GETDISPINFO) or, as the user types, the row whose caption begins with
// the typed text (LVN_ODFINDITEM); false for anything else.
bool AnswerStoredRowsRequest(const ControlRecord& list, NMHDR& request, LRESULT& result);

}  // namespace vendaxo::forms
