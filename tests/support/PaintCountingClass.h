#pragma once

#include <windows.h>

namespace vendaxo::test {

// A window class, registered while the object lives, whose windows count the paints
// they get in `paints`.
class PaintCountingClass {
public:
    static constexpr char kName[] = "VendaxoPaintCounting";
    static inline int paints = 0;

    PaintCountingClass() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kName;
        RegisterClassA(&windowClass);
        paints = 0;
    }
    ~PaintCountingClass() { UnregisterClassA(kName, GetModuleHandleA(nullptr)); }
    PaintCountingClass(const PaintCountingClass&) = delete;
    PaintCountingClass& operator=(const PaintCountingClass&) = delete;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_PAINT) {
            ++paints;
            PAINTSTRUCT paint{};
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

}  // namespace vendaxo::test
