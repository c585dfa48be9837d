#pragma once

#include <windows.h>

namespace vendaxo::skin {

// A common-controls tooltip serving one owner window whose numbered areas are
// its tools. Copies drive the same tooltip window; destroying the object leaves
// the tooltip window alive (its users delete their tools themselves).
class TooltipWindow {
public:
    HWND Create(HWND owner, bool balloon = false);
    // Without a rectangle the owner's client area at this moment becomes the
    // tool, and is written back into `rect` when one is passed for it.
    void AddTool(const char* text, UINT toolId, RECT* rect = nullptr);
    void AddCallbackTool(const RECT& rect, UINT toolId);
    LRESULT SetBackColour(COLORREF colour);
    LRESULT SetTextColour(COLORREF colour);
    LRESULT SetMaxWidth(int width);
    void DeleteTool(UINT toolId);
    int GetToolCount() const;
    void SetToolRect(UINT toolId, const RECT& rect);
    void UpdateToolText(UINT toolId, const char* text);
    HWND GetWindow() const { return tooltipWindow_; }
    // Destroys the tooltip window with its tools (copies are left pointing at nothing).
    void Destroy();
    HWND GetOwner() const { return ownerWindow_; }

private:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

    HWND tooltipWindow_ = nullptr;
    HWND ownerWindow_ = nullptr;
};

}  // namespace vendaxo::skin
