/*
 * Wraps a common-controls tooltip window: Create makes it, and each tool call fills a fresh
 * TOOLINFOA through ToolRecord and sends the matching TTM_ message. A tool is named by its owner
 * and id, so the delete, rectangle and text calls need nothing else.
 */
#include "skin/core/TooltipWindow.h"

#include <commctrl.h>

#include <utility>

namespace vendaxo::skin {
namespace {

constexpr int kDefaultMaxTipWidth = 600;

// The tool record in its first 40-byte form (no lParam), filled afresh per message.
TOOLINFOA ToolRecord(HWND owner, UINT toolId, const RECT* rect, const char* text) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    // TTF_SUBCLASS lets the tooltip watch the owner's mouse messages itself, so the owner relays
    // nothing.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = toolId;
    if (rect) {
        tool.rect = *rect;
    }
    tool.lpszText = const_cast<char*>(text);
    return tool;
}

}  // namespace

HWND TooltipWindow::Create(HWND owner, bool balloon) {
    ownerWindow_ = owner;
    const DWORD style = TTS_ALWAYSTIP | (balloon ? TTS_BALLOON : 0);
    tooltipWindow_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", style, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
    // A maximum width also makes the tooltip wrap its text onto several lines, here at 600 pixels.
    SetMaxWidth(kDefaultMaxTipWidth);
    return tooltipWindow_;
}

void TooltipWindow::AddTool(const char* text, UINT toolId, RECT* rect) {
    RECT area{};
    if (rect) {
        area = *rect;
    } else {
        // Without a rectangle the tool covers the owner's whole client area as it is now; later
        // resizing is not followed.
        GetClientRect(ownerWindow_, &area);
    }
    TOOLINFOA tool = ToolRecord(ownerWindow_, toolId, &area, text);
    Send(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void TooltipWindow::AddCallbackTool(const RECT& rect, UINT toolId) {
    // LPSTR_TEXTCALLBACKA makes the tooltip ask the owner for the text with a TTN_GETDISPINFO
    // notification each time it shows.
    TOOLINFOA tool = ToolRecord(ownerWindow_, toolId, &rect, LPSTR_TEXTCALLBACKA);
    Send(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT TooltipWindow::SetBackColour(COLORREF colour) {
    return Send(TTM_SETTIPBKCOLOR, colour, 0);
}

LRESULT TooltipWindow::SetTextColour(COLORREF colour) {
    return Send(TTM_SETTIPTEXTCOLOR, colour, 0);
}

LRESULT TooltipWindow::SetMaxWidth(int width) {
    return Send(TTM_SETMAXTIPWIDTH, 0, width);
}

void TooltipWindow::DeleteTool(UINT toolId) {
    TOOLINFOA tool = ToolRecord(ownerWindow_, toolId, nullptr, nullptr);
    Send(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

int TooltipWindow::GetToolCount() const {
    return static_cast<int>(Send(TTM_GETTOOLCOUNT, 0, 0));
}

void TooltipWindow::SetToolRect(UINT toolId, const RECT& rect) {
    TOOLINFOA tool = ToolRecord(ownerWindow_, toolId, &rect, nullptr);
    Send(TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void TooltipWindow::UpdateToolText(UINT toolId, const char* text) {
    TOOLINFOA tool = ToolRecord(ownerWindow_, toolId, nullptr, text);
    Send(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void TooltipWindow::Destroy() {
    if (tooltipWindow_) {
        // The member is cleared before DestroyWindow, so the object never holds a destroyed
        // handle.
        DestroyWindow(std::exchange(tooltipWindow_, nullptr));
    }
}

LRESULT TooltipWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(tooltipWindow_, message, wParam, lParam);
}

}  // namespace vendaxo::skin
