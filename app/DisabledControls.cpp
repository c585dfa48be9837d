#include "app/DisabledControls.h"

namespace vendaxo::app {
namespace {

// The window's own children that are enabled now.
std::vector<HWND> EnabledChildren(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowEnabled(child)) {
            children.push_back(child);
        }
    }
    return children;
}

}  // namespace

DisabledControls::DisabledControls(HWND window) : focus_(GetFocus()) {
    if (!window) {
        return;
    }
    // Collected first: disabling runs the controls' own code, which must not
    // change the list being walked.
    disabled_ = EnabledChildren(window);
    for (const HWND control : disabled_) {
        EnableWindow(control, FALSE);
    }
}

DisabledControls::~DisabledControls() {
    for (auto control = disabled_.rbegin(); control != disabled_.rend(); ++control) {
        if (IsWindow(*control)) {
            EnableWindow(*control, TRUE);
        }
    }
    if (focus_ && IsWindow(focus_) && !GetFocus()) {
        SetFocus(focus_);
    }
}

}  // namespace vendaxo::app
