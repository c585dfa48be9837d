#include "skin/controls/basic/ButtonProc.h"

#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ButtonStyles.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/HoverTracking.h"
#include "skin/controls/basic/ImageButtonPainters.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/Subclass.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {
namespace {

struct AnimationStep {
    int frame;
    DWORD pauseAfter;
};

// Checking: the tick shows small, grows large and settles (135 ms of pauses).
constexpr AnimationStep kCheckingFrames[] = {{4, 50}, {3, 45}, {1, 40}, {3, 0}};
// Clearing: the tick grows, shrinks and goes (125 ms of pauses).
constexpr AnimationStep kClearingFrames[] = {{1, 50}, {3, 45}, {4, 30}, {0, 0}};

bool PaintsItself(int kind) {
    return kind == kRadioButton || kind == kCheckBox || kind == kPictureButton;
}

// The kinds the skin makes owner-drawn and paints on the parent's WM_DRAWITEM.
bool PaintedThroughParent(int kind) {
    return kind == kThemeButton || kind == kGradientButton || kind == kImageButton;
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// Repaints a button that draws itself; a radio button gets `radioState`.
void RepaintSelfDrawn(HWND window, int kind, int radioState) {
    switch (kind) {
        case kRadioButton:
            PaintRadioButton(window, radioState);
            break;
        case kCheckBox:
            PaintCheckBox(window, 0);
            break;
        case kPictureButton:
            PaintPictureButton(window, 0);
            break;
        default:
            break;
    }
}

void OnMouseMove(HWND window) {
    TrackMouseLeave(window);
    SkinRegistryEntry* entry = OwnerEntryOf(window);
    const int index = ReadNumberProp(window, prop::kHwLbId);
    entry->hoveredChild = index;
    if (entry->lastHoveredChild == index && entry->hoveredChildKind == kButtonHover) {
        return;
    }
    PaintSkinnedButton(window, 0, true);
    if ((entry = OwnerEntryOf(window)) != nullptr) {
        entry->lastHoveredChild = index;
        entry->hoveredChildKind = kButtonHover;
    }
}

void OnMouseLeave(HWND window, const ButtonItem& item) {
    const int state = item.focused ? kFocusState : 0;
    OwnerEntryOf(window)->lastHoveredChild = 0;
    PaintSkinnedButton(window, state, false);
}

void PlayClickAnimation(HWND window) {
    if (ReadNumberProp(window, prop::kXzkDhxg) == 0) {
        PaintCheckBox(window, 0);
        return;
    }
    const bool wasChecked = SendMessageA(window, BM_GETCHECK, 0, 0) != BST_UNCHECKED;
    PlayCheckBoxClickAnimation(window, wasChecked);
}

LRESULT OnLeftButtonDown(HWND window, ButtonItem& item, WPARAM wParam, LPARAM lParam) {
    item.pressed = 1;
    const int kind = item.kind;
    if (!PaintsItself(kind)) {
        return PassOn(window, WM_LBUTTONDOWN, wParam, lParam);
    }
    const LRESULT result = PassOn(window, WM_LBUTTONDOWN, wParam, lParam);
    if (!ButtonItemOf(window)) {
        return result;
    }
    if (kind == kCheckBox) {
        PlayClickAnimation(window);
    } else {
        RepaintSelfDrawn(window, kind, kPressedState);
    }
    return result;
}

void OnLeftButtonUp(HWND window, ButtonItem& item) {
    item.pressed = 0;
    // The next mouse move paints the hot look again.
    OwnerEntryOf(window)->lastHoveredChild = 0;
}

// Passes the message on, then repaints a button that draws itself.
LRESULT PassOnAndRepaint(HWND window, int kind, int radioState, UINT message, WPARAM wParam,
                         LPARAM lParam) {
    const LRESULT result = PassOn(window, message, wParam, lParam);
    if (PaintsItself(kind) && ButtonItemOf(window)) {
        RepaintSelfDrawn(window, kind, radioState);
    }
    return result;
}

void OnSetText(ButtonItem& item, LPARAM lParam) {
    const auto* text = reinterpret_cast<const char*>(lParam);
    item.caption = text ? text : "";
}

// The dialog manager sends BS_PUSHBUTTON or BS_DEFPUSHBUTTON whenever the default button
// changes; a button the skin paints keeps BS_OWNERDRAW through it, or the system draws it.
LRESULT OnSetStyle(HWND window, ButtonItem& item, WPARAM style, LPARAM redraw) {
    if (PaintedThroughParent(item.kind)) {
        item.defaultButton = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? 1 : 0;
        style = KeepOwnerDrawType(style);
    }
    return PassOn(window, BM_SETSTYLE, style, redraw);
}

// An owner-drawn button tells the dialog manager only that it is a button; as a push
// button it takes the default when focused, so that Enter clicks the focused button.
LRESULT OnGetDialogCode(HWND window, const ButtonItem& item, WPARAM wParam, LPARAM lParam) {
    if (!PaintedThroughParent(item.kind)) {
        return PassOn(window, WM_GETDLGCODE, wParam, lParam);
    }
    return DLGC_BUTTON | (item.defaultButton ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void OnPaint(HWND window, int kind) {
    const base::PaintDc paint(window);
    RepaintSelfDrawn(window, kind, 0);
}

}  // namespace

void PlayCheckBoxClickAnimation(HWND checkBox, bool wasChecked,
                                const std::function<void(DWORD)>& pause) {
    for (const AnimationStep& step : wasChecked ? kClearingFrames : kCheckingFrames) {
        PaintCheckBox(checkBox, 0, ToggleAnimation{true, step.frame});
        if (step.pauseAfter != 0) {
            pause(step.pauseAfter);
        }
    }
}

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonItem* item = ButtonItemOf(window);
    if (!item) {
        return PassOn(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(window);
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave(window, *item);
            break;
        case WM_LBUTTONDOWN:
            return OnLeftButtonDown(window, *item, wParam, lParam);
        case WM_LBUTTONUP:
            OnLeftButtonUp(window, *item);
            break;
        case WM_LBUTTONDBLCLK:
            // Not passed on: a fast double click stays one click.
            return 0;
        case WM_SETFOCUS:
            item->focused = 1;
            break;
        case WM_KILLFOCUS:
            item->focused = 0;
            return PassOnAndRepaint(window, item->kind, 0, message, wParam, lParam);
        case BM_SETCHECK:
            return PassOnAndRepaint(window, item->kind, kPressedState, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                return PassOnAndRepaint(window, item->kind, kPressedState, message, wParam, lParam);
            }
            break;
        case BM_SETSTATE:
            // The control keeps its pushed look until the button comes up.
            if (wParam == 0 && item->pressed) {
                return 0;
            }
            break;
        case BM_SETSTYLE:
            return OnSetStyle(window, *item, wParam, lParam);
        case WM_GETDLGCODE:
            return OnGetDialogCode(window, *item, wParam, lParam);
        case WM_SETTEXT:
            OnSetText(*item, lParam);
            break;
        case WM_PAINT:
            if (PaintsItself(item->kind)) {
                OnPaint(window, item->kind);
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return 1;
        case WM_NCPAINT:
            return DefWindowProcA(window, WM_NCPAINT, kWholeWindowRegion, lParam);
        case WM_MOVE:
            InvalidateRect(window, nullptr, TRUE);
            break;
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        default:
            break;
    }
    return PassOn(window, message, wParam, lParam);
}

}  // namespace vendaxo::skin
