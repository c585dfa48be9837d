#include "tests/support/TestWindow.h"

namespace vendaxo::test {
namespace {

constexpr char kClassName[] = "VendaxoTestWindow";

void RegisterOnce(WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExA(GetModuleHandleA(nullptr), kClassName, &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExA(&windowClass);
}

}  // namespace

TestWindow::TestWindow(bool visible, int width, int height, Handler handler)
    : handler_(std::move(handler)) {
    RegisterOnce(&TestWindow::WindowProc);
    hwnd_ = CreateWindowExA(0, kClassName, "test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                            width, height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    if (hwnd_ && visible) {
        ShowWindow(hwnd_, SW_SHOW);
        UpdateWindow(hwnd_);
    }
}

TestWindow::~TestWindow() {
    if (hwnd_ && IsWindow(hwnd_)) {
        DestroyWindow(hwnd_);
    }
}

LRESULT CALLBACK TestWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && self->handler_) {
        LRESULT result = 0;
        if (self->handler_(hwnd, message, wParam, lParam, result)) {
            return result;
        }
    }
    if (message == WM_NCDESTROY && self) {
        self->hwnd_ = nullptr;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace vendaxo::test
