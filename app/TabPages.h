#pragma once
// Showing a page of 选择夹1, the way the page buttons and the navigation bar do.

namespace vendaxo::app {

// Writes the current page and has the skinned controls of the window paint anew.
void WriteCurrentPage(int page);

}  // namespace vendaxo::app
