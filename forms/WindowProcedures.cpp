/*
 * These are the window procedures for the layer's own window classes and for subclassed standard
 * controls. Each one links the window handle to its ControlRecord, from the creation parameter at
 * WM_NCCREATE or by lookup later, and unlinks it at WM_NCDESTROY. WM_COMMAND and WM_NOTIFY from
 * child windows go to the owning form's RouteNotification. Anything not handled falls to
 * DefWindowProcA, or to the control's previous procedure. RegisterWindowClasses must run before
 * any window of these classes is created, and SubclassControl after the control exists.
 */
#include "forms/WindowProcedures.h"

#include "base/GdiObjects.h"
#include "forms/BrowserBox.h"
#include "forms/WindowRecords.h"

namespace vendaxo::forms {
namespace {

// The record comes in as the create parameter of CreateWindowEx. Linking it at WM_NCCREATE lets
// the messages sent during creation, such as WM_CREATE, already find it. Every window of these
// classes must be created with a record.
ControlRecord* LinkOnCreate(HWND hwnd, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* control =
            static_cast<ControlRecord*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        LinkWindowRecord(hwnd, control);
        control->hwnd = hwnd;
        return control;
    }
    return RecordOfWindow(hwnd);
}

void UnlinkOnDestroy(HWND hwnd, UINT message) {
    // WM_NCDESTROY is the last message a window gets, so lookups still work during WM_DESTROY.
    if (message == WM_NCDESTROY) {
        UnlinkWindowRecord(hwnd);
    }
}

bool RouteChildNotification(ControlRecord* control, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT& result) {
    if (!control || (message != WM_COMMAND && message != WM_NOTIFY)) {
        return false;
    }
    return control->form->RouteNotification(message, wParam, lParam, result);
}

bool PassesFilter(EditFilter filter, WPARAM character) {
    if (character < 32) {
        return true;
    }
    const bool digit = character >= '0' && character <= '9';
    switch (filter) {
        case EditFilter::None:
            return true;
        case EditFilter::Decimal:
            return digit || character == '-' || character == '.';
        case EditFilter::Integer:
            return digit || character == '-';
    }
    return true;
}

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlRecord* window = LinkOnCreate(hwnd, message, lParam);
    LRESULT result = 0;
    if (Form::HandleWindowThreadWork(message, lParam) ||
        RouteChildNotification(window, message, wParam, lParam, result)) {
        return result;
    }
    // The form is told at WM_DESTROY, and the message still reaches DefWindowProcA.
    if (message == WM_DESTROY && window) {
        window->form->OnWindowDestroyed();
    }
    UnlinkOnDestroy(hwnd, message);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlRecord* panel = LinkOnCreate(hwnd, message, lParam);
    LRESULT result = 0;
    if (RouteChildNotification(panel, message, wParam, lParam, result)) {
        return result;
    }
    // The click raises the event and returns 0, so DefWindowProcA never sees it.
    if (message == WM_LBUTTONDOWN && panel) {
        panel->form->Raise(*panel, Event::LeftButtonDown);
        return 0;
    }
    UnlinkOnDestroy(hwnd, message);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CanvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlRecord* canvas = LinkOnCreate(hwnd, message, lParam);
    if (message == WM_PAINT && canvas) {
        // The handler runs while the paint scope is open.
        const base::PaintDc paint(hwnd);
        canvas->form->Raise(*canvas, Event::Paint);
        return 0;
    }
    UnlinkOnDestroy(hwnd, message);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK BrowserBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlRecord* box = LinkOnCreate(hwnd, message, lParam);
    // A browser box that hosts no browser, as when tests disable browser controls, only gets
    // default handling. At WM_DESTROY the browser is dropped while the host window still exists.
    if (box && box->browser) {
        if (message == WM_SIZE) {
            box->browser->FitToHost();
        } else if (message == WM_DESTROY) {
            box->browser.reset();
        }
    }
    UnlinkOnDestroy(hwnd, message);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlRecord* control = RecordOfWindow(hwnd);
    if (!control) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    // The previous procedure is read first, so the call at the end still has it after WM_NCDESTROY
    // unlinked the record.
    const WNDPROC previous = control->previousProc;
    LRESULT result = 0;
    if (RouteChildNotification(control, message, wParam, lParam, result)) {
        return result;
    }
    // A typed character that the filter rejects is swallowed, while control characters below 32
    // always pass.
    if (message == WM_CHAR && !PassesFilter(control->definition.filter, wParam)) {
        return 0;
    }
    UnlinkOnDestroy(hwnd, message);
    return CallWindowProcA(previous, hwnd, message, wParam, lParam);
}

bool RegisterClassOnce(const char* name, WNDPROC procedure, int background) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    // A class that is already registered counts as success, so registering again does no harm.
    if (GetClassInfoExA(instance, name, &windowClass)) {
        return true;
    }
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour used as a class brush is its colour index plus 1.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
    windowClass.lpszClassName = name;
    return RegisterClassExA(&windowClass) != 0;
}

}  // namespace

bool RegisterWindowClasses() {
    return RegisterClassOnce(kFormWindowClass, FormWindowProc, COLOR_BTNFACE) &&
           RegisterClassOnce(kPanelClass, PanelProc, COLOR_BTNFACE) &&
           RegisterClassOnce(kCanvasClass, CanvasProc, COLOR_BTNFACE) &&
           RegisterClassOnce(kBrowserBoxClass, BrowserBoxProc, COLOR_WINDOW);
}

void SubclassControl(ControlRecord& control) {
    // The record is linked before the procedure is swapped in, so the first message that reaches
    // SubclassProc finds it; SetWindowLongPtrA returns the procedure it replaced.
    LinkWindowRecord(control.hwnd, &control);
    control.previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
}

}  // namespace vendaxo::forms
