#pragma once
// Keeps a window's controls from taking input for a while: every enabled child
// of the window is disabled, and with it every control inside it (the pages of
// a tab control, the buttons on a panel), and enabled again at the end along
// with the keyboard focus. Only the children themselves change, so the whole
// window is not repainted twice. The window stays enabled, so that it can still
// be moved, minimised and closed.
#include <windows.h>

#include <vector>

namespace vendaxo::app {

class DisabledControls {
public:
    explicit DisabledControls(HWND window);
    ~DisabledControls();
    DisabledControls(const DisabledControls&) = delete;
    DisabledControls& operator=(const DisabledControls&) = delete;

private:
    std::vector<HWND> disabled_;
    HWND focus_;
};

}  // namespace vendaxo::app
