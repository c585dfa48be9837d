#pragma once
// Commands on combo boxes, list views, edit boxes and browser boxes. Controls
// are found by template id; a control that does not exist (or no longer does)
// makes a command do nothing.
#include <exdisp.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/Template.h"

namespace vendaxo::forms {

int ComboItemCount(ControlId combo);
void ComboClear(ControlId combo);
// Returns the new item's index, -1 on failure.
int ComboAddItem(ControlId combo, const std::string& caption, std::uint32_t itemData);
std::uint32_t ComboItemData(ControlId combo, int index);

int ListRowCount(ControlId list);
// Appends a row whose first cell is `caption`; returns its index, -1 on failure.
int ListAppendRow(ControlId list, const std::string& caption);
bool ListSetCell(ControlId list, int row, int column, const std::string& text);
// Empty for a row or column that does not exist.
std::string ListCell(ControlId list, int row, int column);
bool ListDeleteRow(ControlId list, int row);

// Changes to a list's rows that the list view takes in when the batch ends,
// so that a refill costs it a message or two however many rows it brings. A
// list that is gone makes the calls do nothing.
class ListRowBatch {
public:
    explicit ListRowBatch(ControlId list);
    ~ListRowBatch();
    ListRowBatch(const ListRowBatch&) = delete;
    ListRowBatch& operator=(const ListRowBatch&) = delete;

    // Every row goes, and with them the selection.
    void Clear();
    int RowCount() const;
    // The new row's index, -1 on failure.
    int AppendRow(std::string_view caption);
    bool SetCell(int row, int column, std::string_view text);

private:
    ControlId list_;
};

// Appends at the end and scrolls to it. Safe from any thread: another
// thread's call is carried out by the window's thread, which it waits for.
void AppendEditText(ControlId edit, const std::string& text);

bool NavigateBrowser(ControlId box, const std::string& address);
// The hosted control, owned by the box; null when it is not hosted.
IWebBrowser2* BrowserOf(ControlId box);

}  // namespace vendaxo::forms
