/*
 * Starts the skin module. GDI+ is started, the skin icon is loaded, global settings get their
 * start values, the shadow and plain window classes are registered, and work ahead on the toggle
 * strip and default font begins. StopGdiplus waits on or drops that ahead work before shutting
 * GDI+ down.
 */
#include "skin/core/SkinStartup.h"

#include "skin/core/FontAhead.h"
#include "skin/core/PicturesAhead.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/ShadowWindow.h"
#include "skin/core/ToggleStrip.h"

#include <gdiplus.h>

namespace vendaxo::skin {
namespace {

constexpr WORD kSkinIconResource = 0x81;

// Falls back to the resource named DEFAULT_ICON when the numbered icon is missing. If both are
// missing the result is null, and classes then register with no icon.
HICON LoadSkinIcon() {
    const HINSTANCE module = GetModuleHandleA(nullptr);
    HICON icon = LoadIconA(module, MAKEINTRESOURCEA(kSkinIconResource));
    if (!icon) {
        icon = LoadIconA(module, "DEFAULT_ICON");
    }
    return icon;
}

}  // namespace

int StartSkinModule() {
    // StartGdiplus also stores the token in gdiplusToken, so it is kept in two places.
    startupGdiplusToken = StartGdiplus();
    skinIcon = LoadSkinIcon();
    trimmerDisabled = 1;
    firstSizePending = 1;
    childSkinningEnabled = 1;
    defaultBackgroundAlpha = kStartupBackgroundAlpha;
    themeColour = kStartupThemeColour;
    trackbarFramed = 1;
    hoverEffectsEnabled = 0;
    // Registration comes after skinIcon is set, because RegisterSkinWindowClass puts that icon
    // into the class.
    RegisterSkinWindowClass(kShadowWindowClass, &ShadowWindowProc);
    RegisterSkinWindowClass(kPlainSkinWindowClass, &DefaultWindowProc);
    CutToggleStripAhead();
    LoadDefaultFontAhead();
    controlTable.Clear();
    droppedListWindows.clear();
    return 0;
}

ULONG_PTR StartGdiplus(UINT32 version) {
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = version;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = FALSE;
    input.SuppressExternalCodecs = FALSE;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // Keeping the token here lets StopGdiplus shut down without being handed it.
    gdiplusToken = token;
    return token;
}

// The ahead work is settled before shutdown. Without a given token, the stored one is used and
// then cleared, so a second call finds 0 and skips GdiplusShutdown.
void StopGdiplus(ULONG_PTR token, bool tokenGiven) {
    DropToggleStripCutAhead();
    WaitForFontLoadedAhead();
    DropPicturesDecodedAhead();
    if (!tokenGiven) {
        token = gdiplusToken;
        gdiplusToken = 0;
    }
    if (token != 0) {
        Gdiplus::GdiplusShutdown(token);
    }
}

bool RegisterSkinWindowClass(const char* className, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hIcon = skinIcon;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // COLOR_BTNFACE + 1 is the Win32 form for naming a system-colour brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszMenuName = "";
    windowClass.lpszClassName = className;
    return RegisterClassExA(&windowClass) != 0;
}

LRESULT CALLBACK DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace vendaxo::skin
