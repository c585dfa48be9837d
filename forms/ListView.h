#pragma once
// Rows and cells of a report-view list view that holds its own rows, by
// window handle. The list views of templates keep theirs in a store instead
// (StoredListRows.h).
#include <windows.h>

#include <string>

namespace vendaxo::forms::list_view {

int RowCount(HWND list);
int ColumnCount(HWND list);
int AppendRow(HWND list, const std::string& caption);
bool SetCell(HWND list, int row, int column, const std::string& text);
std::string Cell(HWND list, int row, int column);
bool DeleteRow(HWND list, int row);
void Clear(HWND list);
int SelectedRow(HWND list);
bool SelectRow(HWND list, int row);

}  // namespace vendaxo::forms::list_view
