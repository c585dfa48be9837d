/*
 * Reads and writes numbered properties of a form's controls. GetProperty and SetProperty find the
 * control among live forms. Read and Write then switch on the number, checking the control's kind
 * and the value's type. A property that does not apply gives the default PropertyValue or false.
 * Visibility and pages go through the Form so that page children keep their own state.
 */
#include "forms/Properties.h"

#include <commctrl.h>
#include <oleauto.h>

#include "forms/Form.h"
#include "forms/ListView.h"
#include "forms/ProgramState.h"
#include "forms/StoredListRows.h"

namespace vendaxo::forms {
namespace {

// The form's own window record never counts as any control kind.
bool Is(const ControlRecord& control, ControlKind kind) {
    return !control.isWindow && control.definition.kind == kind;
}

bool IsCheckable(const ControlRecord& control) {
    return Is(control, ControlKind::CheckBox) || Is(control, ControlKind::RadioButton);
}

std::string WindowText(HWND hwnd) {
    // One extra character for the NUL that GetWindowTextA writes after the text.
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    const int length = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    // A failed call returns 0, which leaves an empty text.
    text.resize(static_cast<size_t>(length > 0 ? length : 0));
    return text;
}

POINT TopLeftInParent(HWND hwnd) {
    RECT area{};
    GetWindowRect(hwnd, &area);
    POINT topLeft{area.left, area.top};
    if (const HWND parent = GetParent(hwnd)) {
        // Window rectangles are in screen coordinates. A child's are turned into its parent's
        // client coordinates, while a top-level window keeps screen ones.
        ScreenToClient(parent, &topLeft);
    }
    return topLeft;
}

void MoveLeft(HWND hwnd, int left) {
    // Only left changes: the current top is passed back and the size is ignored.
    SetWindowPos(hwnd, nullptr, left, TopLeftInParent(hwnd).y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

double DateFieldValue(HWND field) {
    SYSTEMTIME time{};
    if (SendMessageA(field, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID) {
        // A field that holds no valid date, such as an unchecked optional date, reads as 0.
        return 0;
    }
    time.wMilliseconds = 0;
    double date = 0;
    // The result is an OLE automation date: days as a double, with the time of day as the
    // fraction.
    SystemTimeToVariantTime(&time, &date);
    return date;
}

bool SetDateFieldValue(HWND field, double date) {
    SYSTEMTIME time{};
    // Dates that OLE cannot convert are refused.
    if (!VariantTimeToSystemTime(date, &time)) {
        return false;
    }
    return SendMessageA(field, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)) !=
           FALSE;
}

PropertyValue Read(Form& form, const ControlRecord& control, int number) {
    const HWND hwnd = control.hwnd;
    switch (number) {
        case kLeft:
            return static_cast<std::int32_t>(TopLeftInParent(hwnd).x);
        case kVisible:
            // This is asked of the form, since a page child's own state can differ from whether it
            // shows.
            return form.IsVisible(control) ? 1 : 0;
        case kText:
            return WindowText(hwnd);
        case kDateTime:
            if (Is(control, ControlKind::DateField)) {
                return DateFieldValue(hwnd);
            }
            break;
        case kCurrentPage:
            if (Is(control, ControlKind::TabControl)) {
                return static_cast<std::int32_t>(SendMessageA(hwnd, TCM_GETCURSEL, 0, 0));
            }
            break;
        case kChecked:
            if (IsCheckable(control)) {
                return SendMessageA(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
            }
            break;
        case kComboSelection:
            if (Is(control, ControlKind::ComboBox)) {
                return static_cast<std::int32_t>(SendMessageA(hwnd, CB_GETCURSEL, 0, 0));
            }
            break;
        case kSelectedRow:
            if (Is(control, ControlKind::ListView)) {
                return list_view::SelectedRow(hwnd);
            }
            break;
        case kRows:
            if (Is(control, ControlKind::ListView) && control.rows) {
                return ReadStoredRows(control);
            }
            break;
        default:
            break;
    }
    // Unknown numbers, and kinds that a property does not fit, reach here.
    return {};
}

bool Write(Form& form, ControlRecord& control, int number, const PropertyValue& value) {
    const HWND hwnd = control.hwnd;
    // Null unless the value holds an int32; each integer property checks it before use.
    const auto* integer = std::get_if<std::int32_t>(&value);
    switch (number) {
        case kLeft:
            if (integer) {
                MoveLeft(hwnd, *integer);
                return true;
            }
            return false;
        case kVisible:
            if (integer) {
                form.SetVisible(control, *integer != 0);
                return true;
            }
            return false;
        case kText:
            if (const auto* text = std::get_if<std::string>(&value)) {
                // False when Windows refuses the new text.
                return SetWindowTextA(hwnd, text->c_str()) != FALSE;
            }
            return false;
        case kDateTime:
            if (const auto* date = std::get_if<double>(&value)) {
                return Is(control, ControlKind::DateField) && SetDateFieldValue(hwnd, *date);
            }
            return false;
        case kCurrentPage:
            // The page must lie within the tab's item count, so ShowPage is never called with an
            // index out of range.
            if (integer && Is(control, ControlKind::TabControl) && *integer >= 0 &&
                *integer < SendMessageA(hwnd, TCM_GETITEMCOUNT, 0, 0)) {
                form.ShowPage(control, *integer);
                return true;
            }
            return false;
        case kChecked:
            if (integer && IsCheckable(control)) {
                // Any non-zero value checks the box; only checked and unchecked are written.
                SendMessageA(hwnd, BM_SETCHECK, *integer != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
                return true;
            }
            return false;
        case kComboSelection:
            if (integer && Is(control, ControlKind::ComboBox)) {
                // The index is passed as is, so -1 clears the selection. The call reports success
                // whatever the control returns.
                SendMessageA(hwnd, CB_SETCURSEL, static_cast<WPARAM>(*integer), 0);
                return true;
            }
            return false;
        case kSelectedRow:
            return integer && Is(control, ControlKind::ListView) &&
                   list_view::SelectRow(hwnd, *integer);
        case kRows:
            if (const auto* rows = std::get_if<ListRows>(&value)) {
                if (Is(control, ControlKind::ListView) && control.rows) {
                    // Only list views that keep their rows in a store accept this.
                    WriteStoredRows(control, *rows);
                    return true;
                }
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

PropertyValue GetProperty(ControlId id, int number) {
    const ControlRecord* control = FindControl(id);
    // Each record knows its form, which Read needs for visibility and pages.
    return control ? Read(*control->form, *control, number) : PropertyValue{};
}

bool SetProperty(ControlId id, int number, const PropertyValue& value) {
    ControlRecord* control = FindControl(id);
    return control && Write(*control->form, *control, number, value);
}

}  // namespace vendaxo::forms
