#pragma once
// Control properties read and written by number.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "forms/Template.h"

namespace vendaxo::forms {

enum PropertyNumber : int {
    kLeft = 0,             // integer: x in the parent's client area
    kVisible = 5,          // integer 0 or 1
    kText = 8,             // text, or the window's caption
    kDateTime = 10,        // OLE date of a date field
    kCurrentPage = 12,     // integer: a tab control's page; writing shows it
    kChecked = 18,         // integer 0 or 1
    kComboSelection = 19,  // integer: 0-based, -1 for none
    kSelectedRow = 35,     // integer: a list view's selected row, -1 for none
    kRows = 37,            // the rows of a list view, each a list of its cells
};

using ListRows = std::vector<std::vector<std::string>>;
using PropertyValue = std::variant<std::monostate, std::int32_t, std::string, double, ListRows>;

// Empty (monostate) when the control or the property does not exist.
PropertyValue GetProperty(ControlId id, int number);
// False when the control, the property or the value's type does not fit.
bool SetProperty(ControlId id, int number, const PropertyValue& value);

// The value as T, or T{} when it holds something else.
template <typename T>
T GetPropertyAs(ControlId id, int number) {
    const PropertyValue value = GetProperty(id, number);
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

}  // namespace vendaxo::forms
