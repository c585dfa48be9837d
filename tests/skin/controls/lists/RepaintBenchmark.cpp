// Repaints ten controls of each painted kind on a framed skinned panel and the same
// controls on a plain panel, and prints per kind the microseconds per repaint of both
// and their ratio; then a container's paint from the cache against a face paint, against
// the same paint cycle of the unskinned panel and against the least paint cycle that copies
// a kept picture, with the skin's own part of that paint apart; the header's hover per move,
// and the pool size and live GDI objects before and after.
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/GdiObjects.h"
#include "skin/controls/lists/ChildSkinning.h"
#include "skin/controls/lists/ContainerProc.h"
#include "skin/controls/lists/Containers.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace {

using namespace vendaxo::skin;

constexpr int kRounds = 40;
constexpr int kPerKind = 10;
constexpr double kCachePaintGoal = 3.0;

struct Kind {
    const char* name;
    const char* className;
    DWORD style;
    int width;
    int height;
};

const Kind kKinds[] = {
    {"list box", "ListBox", WS_VSCROLL | WS_BORDER, 70, 50},
    {"list view", WC_LISTVIEWA, LVS_REPORT | WS_BORDER, 90, 50},
    {"trackbar", TRACKBAR_CLASSA, 0, 90, 30},
    {"progress bar", PROGRESS_CLASSA, 0, 90, 18},
    {"up-down", UPDOWN_CLASSA, 0, 20, 36},
    {"toolbar", TOOLBARCLASSNAMEA, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 90, 30},
    {"tab control", WC_TABCONTROLA, 0, 90, 60},
    {"group box", "Button", BS_GROUPBOX, 90, 50},
};

HWND MakeHost(int x) {
    const HWND host = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "Static", "",
                                      WS_POPUP | WS_CLIPCHILDREN, x, 0, 620, 1000, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
    ShowWindow(host, SW_SHOWNOACTIVATE);
    return host;
}

PooledMemoryDc FilledDc(int width, int height, COLORREF colour) {
    PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, width, height});
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, brush);
    DeleteObject(brush);
    return dc;
}

void Populate(HWND control, const Kind& kind) {
    const std::string className = kind.className;
    if (className == WC_LISTVIEWA) {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.cx = 50;
        column.pszText = const_cast<char*>("name");
        SendMessageA(control, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
        SendMessageA(control, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
    } else if (className == WC_TABCONTROLA) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>("page");
        SendMessageA(control, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        SendMessageA(control, TCM_INSERTITEMA, 1, reinterpret_cast<LPARAM>(&item));
    } else if (className == TOOLBARCLASSNAMEA) {
        SendMessageA(control, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        TBBUTTON buttons[2] = {};
        buttons[0] = {I_IMAGENONE, 1, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0};
        buttons[1] = {I_IMAGENONE, 2, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECK, {}, 0, 0};
        SendMessageA(control, TB_ADDBUTTONSA, 2, reinterpret_cast<LPARAM>(buttons));
    } else if (className == PROGRESS_CLASSA) {
        SendMessageA(control, PBM_SETPOS, 60, 0);
    } else if (className == "ListBox") {
        for (int n = 0; n < 10; ++n) {
            SendMessageA(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
        }
    }
}

// A panel on `host` holding ten controls of every kind; the controls per kind.
std::vector<std::vector<HWND>> BuildPanel(HWND host, HWND& panel) {
    panel = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_NOTIFY, 5,
                            5, 610, 990, host, nullptr, nullptr, nullptr);
    std::vector<std::vector<HWND>> controls;
    int y = 5;
    for (const Kind& kind : kKinds) {
        controls.emplace_back();
        for (int n = 0; n < kPerKind; ++n) {
            const HWND control = CreateWindowExA(
                0, kind.className, "group", WS_CHILD | WS_VISIBLE | kind.style, 5 + n * 60, y,
                kind.width, kind.height, panel, nullptr, nullptr, nullptr);
            Populate(control, kind);
            controls.back().push_back(control);
        }
        y += 10 + 70;
    }
    return controls;
}

// A window whose paint copies the picture of the DC in its user data: BeginPaint, one
// BitBlt, EndPaint. The least any paint from a kept picture costs.
constexpr char kCopyingClass[] = "VendaxoBenchCopying";

LRESULT CALLBACK CopyingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    RECT area{};
    GetClientRect(window, &area);
    BitBlt(dc, 0, 0, area.right, area.bottom,
           reinterpret_cast<HDC>(GetWindowLongPtrA(window, GWLP_USERDATA)), 0, 0, SRCCOPY);
    EndPaint(window, &paint);
    return 0;
}

HWND MakeCopyingWindow(HWND host, const RECT& place, HDC picture) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &CopyingWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kCopyingClass;
    RegisterClassA(&windowClass);
    const HWND window =
        CreateWindowExA(0, kCopyingClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place.left,
                        place.top, place.right - place.left, place.bottom - place.top, host,
                        nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture));
    return window;
}

double MicrosecondsPer(int count, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / count;
}

double RepaintAll(const std::vector<HWND>& controls) {
    return MicrosecondsPer(kRounds * static_cast<int>(controls.size()), [&] {
        for (int round = 0; round < kRounds; ++round) {
            for (HWND control : controls) {
                RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
            }
        }
    });
}

}  // namespace

int main() {
    CreateSkinGlobals();
    StartSkinModule();
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);

    const HWND skinnedHost = MakeHost(0);
    const HWND plainHost = MakeHost(640);
    const int index = vendaxo::skin::test::RegisterPlainWindow(skinnedHost);
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    entry.frameDc = FilledDc(620, 1000, RGB(40, 90, 140));
    entry.backgroundCacheDc = FilledDc(620, 1000, RGB(40, 90, 140));
    entry.renderedClientWidth = 620;
    entry.renderedClientHeight = 1000;

    HWND skinnedPanel = nullptr;
    HWND plainPanel = nullptr;
    const auto skinned = BuildPanel(skinnedHost, skinnedPanel);
    const auto plain = BuildPanel(plainHost, plainPanel);
    SkinContainer(skinnedPanel, 1, RGB(250, 244, 231), 255, 1);
    for (const auto& controls : skinned) {
        for (HWND control : controls) {
            const std::string className = GetClassNameText(control);
            if (className == WC_TABCONTROLA || className == "Button") {
                SkinContainer(control);
            }
        }
    }
    RedrawWindow(skinnedPanel, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    // The panel's paint from the cache against a paint of its face.
    ContainerItem& panel = *entry.containerItems.At(ReadNumberProp(skinnedPanel, prop::kHwLbId));
    const auto paintPanel = [&](int faceDirty) {
        return MicrosecondsPer(kRounds, [&] {
            for (int round = 0; round < kRounds; ++round) {
                panel.faceDirty = faceDirty;
                InvalidateRect(skinnedPanel, nullptr, FALSE);
                UpdateWindow(skinnedPanel);
            }
        });
    };
    // The unskinned panel with the same children, invalidated and updated the same way:
    // what the window system's paint cycle costs without the skin.
    const auto paintUnskinnedPanel = [&] {
        return MicrosecondsPer(kRounds, [&] {
            for (int round = 0; round < kRounds; ++round) {
                InvalidateRect(plainPanel, nullptr, FALSE);
                UpdateWindow(plainPanel);
            }
        });
    };
    // The header's hover moving between two items: one repaint per move.
    const HWND header = ListView_GetHeader(skinned[1][0]);
    const int moves = kRounds * 10;
    const auto hoverHeader = [&] {
        return MicrosecondsPer(moves, [&] {
            for (int n = 0; n < moves; ++n) {
                SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(n % 2 ? 75 : 25, 5));
            }
        });
    };

    // Everything once before counting: the controls' own first paints make objects
    // they keep.
    for (size_t k = 0; k < std::size(kKinds); ++k) {
        RepaintAll(skinned[k]);
        RepaintAll(plain[k]);
    }
    paintPanel(1);
    paintUnskinnedPanel();
    hoverHeader();
    const size_t poolBefore = memoryDcPool.size();
    const int objectsBefore = vendaxo::test::LiveGdiObjectCount();

    std::printf("%-14s %12s %12s %8s\n", "kind", "skinned us", "plain us", "ratio");
    for (size_t k = 0; k < std::size(kKinds); ++k) {
        const double skinnedTime = RepaintAll(skinned[k]);
        const double plainTime = RepaintAll(plain[k]);
        std::printf("%-14s %12.1f %12.1f %8.2f\n", kKinds[k].name, skinnedTime, plainTime,
                    skinnedTime / plainTime);
    }
    const double fromCache = paintPanel(0);
    const double face = paintPanel(1);
    // The copy alone, as an unskinned window that keeps its picture would paint.
    RECT area{};
    GetClientRect(skinnedPanel, &area);
    const double plainCopy = MicrosecondsPer(kRounds, [&] {
        for (int round = 0; round < kRounds; ++round) {
            const vendaxo::base::WindowDc dc = vendaxo::base::WindowDc::OfClient(skinnedPanel);
            BitBlt(dc.get(), 0, 0, area.right, area.bottom, entry.backgroundCacheDc.get(), 0, 0,
                   SRCCOPY);
        }
    });
    const double unskinnedCycle = paintUnskinnedPanel();
    // The same copy made by a paint, in a window of the panel's size over the plain
    // panel: what the window system's paint cycle adds to it.
    const HWND copying = MakeCopyingWindow(plainHost, {5, 5, 5 + area.right, 5 + area.bottom},
                                           entry.backgroundCacheDc.get());
    UpdateWindow(copying);
    const double leastCycle = MicrosecondsPer(kRounds, [&] {
        for (int round = 0; round < kRounds; ++round) {
            InvalidateRect(copying, nullptr, FALSE);
            UpdateWindow(copying);
        }
    });
    DestroyWindow(copying);
    // What the skin itself does in that paint, called outside a paint cycle.
    const double skinsPart = MicrosecondsPer(kRounds, [&] {
        for (int round = 0; round < kRounds; ++round) {
            RepaintContainerBackground(skinnedPanel, area);
            RefreshTransparentChildren(skinnedPanel);
        }
    });
    const double cacheRatio = fromCache / plainCopy;
    std::printf(
        "container paint: from the cache %.1f us = %.2f x a plain BitBlt of its %ld x %ld area "
        "(%.1f us; goal at most %.1f: %s), face %.1f us\n",
        fromCache, cacheRatio, area.right, area.bottom, plainCopy, kCachePaintGoal,
        cacheRatio <= kCachePaintGoal ? "met" : "NOT met", face);
    std::printf(
        "  beside it: the unskinned panel with the same children, invalidated and updated the "
        "same way, %.1f us = %.2f x the plain BitBlt; the skinned paint is %.2f x it\n",
        unskinnedCycle, unskinnedCycle / plainCopy, fromCache / unskinnedCycle);
    std::printf(
        "  and the least paint that copies a kept picture (BeginPaint, this BitBlt, EndPaint, "
        "no children) %.1f us = %.2f x the plain BitBlt; the skinned paint is %.2f x it\n",
        leastCycle, leastCycle / plainCopy, fromCache / leastCycle);
    std::printf(
        "  the skin's own part of the paint (the copy from the cache and the refresh of "
        "transparent children) %.1f us = %.2f x the plain BitBlt\n",
        skinsPart, skinsPart / plainCopy);
    std::printf("header hover: %.1f us per move\n", hoverHeader());

    std::printf("pool %zu -> %zu, live GDI objects %d -> %d\n", poolBefore, memoryDcPool.size(),
                objectsBefore, vendaxo::test::LiveGdiObjectCount());
    DestroyWindow(skinnedHost);
    DestroyWindow(plainHost);
    DestroySkinGlobals();
    StopGdiplus(startupGdiplusToken, true);
    return 0;
}
