#pragma once

// What the navigation bar and the layered panel share: a window taken over through a
// record of controlTable, whose method thunks route the window's messages, a callback
// and a command channel to one object.

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

class SkinnedControlBase {
public:
    SkinnedControlBase() = default;
    // Detaches from its window, if it still is attached.
    virtual ~SkinnedControlBase();
    SkinnedControlBase(const SkinnedControlBase&) = delete;
    SkinnedControlBase& operator=(const SkinnedControlBase&) = delete;

    // Each derived class's window procedure: what the window-procedure thunk calls.
    virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void EmptyCallback(LONG_PTR, LONG_PTR) {}
    virtual LONG_PTR Command(int command, LONG_PTR a, LONG_PTR b);
    // Builds the three thunks of a table record (default: this object's own record).
    bool MakeThunks(std::optional<int> controlIndex = std::nullopt);
    virtual void Redraw();

    int SetRedrawFlag(int value) { return redrawFlag_ = value; }
    int GetRedrawFlag() const { return redrawFlag_; }
    HWND SetWindow(HWND window) { return window_ = window; }
    HWND GetWindow() const { return window_; }
    int SetControlIndex(int index) { return controlIndex_ = index; }
    int GetControlIndex() const { return controlIndex_; }
    void SetClipSize(int width, int height);
    void Initialize();

    // Takes over `window`: a free table record (or a new one), the thunks, the properties
    // Hw_FuID and `indexProperty` (Hw_lbID or Wxk_LBID), and the window procedure, whose
    // previous value goes into `procProperty`. Returns the index; 0, with the window left
    // alone and the record free, when the thunks cannot be made or the window cannot be
    // subclassed.
    int AttachToWindow(HWND window, const char* indexProperty, const char* procProperty);
    // Gives the window its previous procedure back and marks the record free.
    void DetachFromWindow(const char* procProperty);

protected:
    // For a derived class's copy: the window, redraw flag, control index and clip size.
    void CopyBaseFields(const SkinnedControlBase& other);

private:
    HWND window_ = nullptr;
    int redrawFlag_ = 0;
    int controlIndex_ = 0;
    int clipWidth_ = 0;
    int clipHeight_ = 0;
    const char* procProperty_ = nullptr;  // while attached
};

// Command numbers of SkinnedControlBase::Command.
enum ControlCommand {
    kSetRedrawFlagCommand = 1,
    kGetRedrawFlagCommand = 2,
    kRedrawCommand = 3,
    kGetClipSizeCommand = 5,
    kSetClipSizeCommand = 6,
};

}  // namespace vendaxo::skin
