#pragma once
// The values the workflows read from the main window's controls.
#include <cstdint>
#include <string>

namespace vendaxo::app {

bool IsChecked(std::uint32_t control);
std::string ControlText(std::uint32_t control);
double DateTimeOf(std::uint32_t field);
// The item data of a combo box's selected item as a decimal text; empty when
// nothing is selected.
std::string SelectedItemDataText(std::uint32_t combo);

}  // namespace vendaxo::app
