/*
 * Reads the main window's controls: each function maps an id to its control with Ctl and fetches
 * one property, converted to the asked type.
 */
#include "app/ControlValues.h"

#include "app/MainWindow.h"
#include "forms/Controls.h"
#include "forms/Properties.h"

namespace vendaxo::app {

bool IsChecked(std::uint32_t control) {
    return forms::GetPropertyAs<std::int32_t>(Ctl(control), forms::kChecked) != 0;
}

std::string ControlText(std::uint32_t control) {
    return forms::GetPropertyAs<std::string>(Ctl(control), forms::kText);
}

double DateTimeOf(std::uint32_t field) {
    return forms::GetPropertyAs<double>(Ctl(field), forms::kDateTime);
}

std::string SelectedItemDataText(std::uint32_t combo) {
    const int selected = forms::GetPropertyAs<std::int32_t>(Ctl(combo), forms::kComboSelection);
    // A negative index, or one at or past the item count, returns empty text instead of reading
    // item data.
    if (selected < 0 || selected >= forms::ComboItemCount(Ctl(combo))) {
        return {};
    }
    return std::to_string(forms::ComboItemData(Ctl(combo), selected));
}

}  // namespace vendaxo::app
