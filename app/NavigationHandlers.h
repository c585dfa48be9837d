#pragma once
// What the navigation bar's five items do: items 1 to 4 show pages 0 to 3,
// item 5 asks whether to end the program.
#include <windows.h>

namespace vendaxo::app {

inline constexpr int kExitItem = 5;

// The bar's click routine; it receives the 1-based item number.
void CALLBACK OnNavigationItemClicked(LONG_PTR itemNumber);

// Writes the page of 选择夹1 itself: a page button's step would clear the mark
// the click has just set.
void SelectPageByNavigationItem(int itemNumber);

}  // namespace vendaxo::app
