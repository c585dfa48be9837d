// Full redraws, paints per painter, hovers and fade ticks of the basic controls: a
// skinned host against an identical plain one in the same run. Prints the figures and
// the pool, fade and GDI object counts before and after, which must end equal.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "skin/controls/basic/ApplicationButtons.h"
#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ComboSkin.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/LabelSkin.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/Fades.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"

#include "base/GdiObjects.h"
#include "tests/skin/controls/basic/BasicTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/MessagePump.h"

namespace {

using namespace vendaxo::skin;
using vendaxo::skin::test::SkinnedHost;

// Loop counts. Each printed time is the measured total divided by its count.
constexpr int kRedraws = 200;
constexpr int kPaintsPerPainter = 200;
constexpr int kHoverRounds = 100;
constexpr int kFades = 200;
constexpr int kRedrawsByKind = 50;

using Clock = std::chrono::steady_clock;

// Elapsed steady-clock time as fractional microseconds.
double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// CPU time of the calling thread only, kernel plus user. Other threads are not included.
double ThreadCpuMicroseconds() {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto value = [](const FILETIME& time) {
        // Joins the two 32-bit halves into a count of 100 ns units; dividing by 10 gives
        // microseconds, e.g. 25,000 units become 2,500 us.
        return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32 | time.dwLowDateTime) / 10.0;
    };
    return value(kernel) + value(user);
}

// Handles kept per kind, so both hosts can be timed kind by kind through the same member.
struct Controls {
    std::vector<HWND> themeButtons;
    std::vector<HWND> gradientButtons;
    std::vector<HWND> checkBoxes;
    std::vector<HWND> radios;
    std::vector<HWND> edits;
    std::vector<HWND> combos;
    std::vector<HWND> labels;

    std::vector<HWND> All() const {
        std::vector<HWND> all;
        for (const auto* kind :
             {&themeButtons, &gradientButtons, &checkBoxes, &radios, &edits, &combos, &labels}) {
            all.insert(all.end(), kind->begin(), kind->end());
        }
        return all;
    }
};

HWND Child(HWND parent, const char* className, DWORD style, int x, int y, int width, int height,
           const char* text, DWORD exStyle = 0) {
    // WS_CHILD and WS_VISIBLE are always added to the given style.
    return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                           height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The same set of controls on any host: 20 push buttons, 10 check boxes, 10 radio
// buttons, 10 edits (half with a vertical bar), 5 combo boxes and 10 labels.
Controls AddControls(HWND host) {
    Controls controls;
    std::string lines;
    for (int line = 0; line < 20; ++line) {
        // Lines end in CRLF because a multiline edit control breaks lines only on "\r\n".
        lines += "some text on a line\r\n";
    }
    for (int i = 0; i < 10; ++i) {
        // Rows are 38 px apart from y 8, so i = 9 gives 350. The radio sits 18 px below its check
        // box.
        const int y = 8 + 38 * i;
        controls.themeButtons.push_back(Child(host, "BUTTON", BS_PUSHBUTTON, 8, y, 90, 28, "确定"));
        controls.gradientButtons.push_back(
            Child(host, "BUTTON", BS_PUSHBUTTON, 104, y, 90, 28, "刷新标签列表"));
        controls.checkBoxes.push_back(
            Child(host, "BUTTON", BS_AUTOCHECKBOX, 200, y, 100, 18, "check"));
        controls.radios.push_back(
            Child(host, "BUTTON", BS_AUTORADIOBUTTON, 200, y + 18, 100, 16, "radio"));
        // Only the first five edits get a vertical scroll bar.
        const DWORD bar = i < 5 ? WS_VSCROLL : 0;
        // Two columns of five: i / 5 picks x 306 or 452 and i % 5 the row at 8 + 74 * row. For
        // example, i = 7 gives (452, 156).
        controls.edits.push_back(Child(host, "Edit", ES_MULTILINE | bar, 306 + 146 * (i / 5),
                                       8 + 74 * (i % 5), 140, 64, lines.c_str(), WS_EX_CLIENTEDGE));
        controls.labels.push_back(Child(host, "Static", 0, 704, y, 120, 20, "会员标签"));
    }
    for (int i = 0; i < 5; ++i) {
        // The 200 px height includes the drop-down list.
        const HWND combo = Child(host, "ComboBox", CBS_DROPDOWNLIST, 598, 8 + 40 * i, 100, 200, "");
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
        // One item is selected, so the closed box has text to draw.
        SendMessageA(combo, CB_SETCURSEL, 0, 0);
        controls.combos.push_back(combo);
    }
    return controls;
}

void SkinControls(const SkinnedHost& host, const Controls& controls) {
    // The host-wide calls take the host's registry index and window and are made only for the
    // skinned host. Gradient buttons and labels are then skinned one by one.
    SkinButtons(host.index(), host.hwnd());
    SkinCheckBoxesAndRadios(host.index(), host.hwnd());
    SkinEditsAndCombos(host.index(), host.hwnd());
    for (HWND button : controls.gradientButtons) {
        SkinPushButton(button, {}, 1, {}, 0, kNoGlowColour, 1);
    }
    for (HWND label : controls.labels) {
        SkinLabel(label);
    }
}

// Microseconds per full redraw of the host with every child.
double TimeRedraws(HWND host) {
    // Queued messages are handled before the clock starts, so they are not timed.
    vendaxo::test::PumpFor(50);
    const auto start = Clock::now();
    for (int i = 0; i < kRedraws; ++i) {
        // RDW_UPDATENOW paints before RedrawWindow returns, so each pass includes the painting of
        // the host and, through RDW_ALLCHILDREN, all its children.
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    return MicrosecondsSince(start) / kRedraws;
}

double TimePaints(const std::function<void()>& paint) {
    // One call outside the timing, then the average over kPaintsPerPainter calls.
    paint();
    const auto start = Clock::now();
    for (int i = 0; i < kPaintsPerPainter; ++i) {
        paint();
    }
    return MicrosecondsSince(start) / kPaintsPerPainter;
}

// Enter/leave pairs per second over the given controls.
double HoverPairsPerSecond(const std::vector<HWND>& controls) {
    const auto start = Clock::now();
    int pairs = 0;
    for (int round = 0; round < kHoverRounds; ++round) {
        for (HWND control : controls) {
            // Sent messages go straight to the window procedure. Point (3, 3) lies inside each
            // control.
            SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
            SendMessageA(control, WM_MOUSELEAVE, 0, 0);
            ++pairs;
        }
        // Handles what the round posted before the next one starts.
        vendaxo::test::PumpFor(0);
    }
    // Pairs divided by seconds, e.g. 400 pairs in 0.2 s gives 2000.
    return pairs / (MicrosecondsSince(start) / 1e6);
}

// Each kind redrawn alone, frame included, on both hosts.
void PrintRedrawsByKind(const Controls& skinned, const Controls& plain) {
    // Microseconds for one control: the total divided by the rounds and by the window count.
    // RDW_FRAME adds the non-client area and RDW_ERASE the background.
    const auto time = [](const std::vector<HWND>& windows) {
        const auto start = Clock::now();
        for (int i = 0; i < kRedrawsByKind; ++i) {
            for (HWND window : windows) {
                RedrawWindow(window, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
            }
        }
        return MicrosecondsSince(start) / kRedrawsByKind / windows.size();
    };
    // Pointers to members let one table read the same kind from the plain and the skinned set.
    const std::pair<const char*, std::vector<HWND> Controls::*> kinds[] = {
        {"theme button", &Controls::themeButtons},
        {"gradient button", &Controls::gradientButtons},
        {"check box", &Controls::checkBoxes},
        {"radio button", &Controls::radios},
        {"edit", &Controls::edits},
        {"combo box", &Controls::combos},
        {"label", &Controls::labels},
    };
    std::printf("microseconds per redraw of one control (frame included): plain, skinned\n");
    for (const auto& [name, member] : kinds) {
        std::printf("  %-20s %8.1f %8.1f\n", name, time(plain.*member), time(skinned.*member));
    }
}

// The three figures compared before and after the timed work.
struct Counts {
    size_t pool;
    int fades;
    int gdiObjects;
};

Counts CountsNow() {
    // Waits up to 3000 for the fade list to empty, so fades still running are not counted.
    vendaxo::test::PumpUntil([] { return fadeList.Empty(); }, 3000);
    return {memoryDcPool.size(), fadeList.Count(), vendaxo::test::LiveGdiObjectCount()};
}

void PrintPainters(const SkinnedHost& host, const Controls& controls) {
    const HWND themeButton = controls.themeButtons[0];
    const HWND gradientButton = controls.gradientButtons[0];
    const HWND edit = controls.edits[0];
    // One client DC of the first theme button, which both button painters draw into.
    const vendaxo::base::WindowDc dc = vendaxo::base::WindowDc::OfClient(themeButton);
    const RECT button{0, 0, 90, 28};
    // The combo painter takes the host's registry index and the number stored in the combo's
    // kHwLbId property.
    const int combo = ReadNumberProp(controls.combos[0], prop::kHwLbId);
    const std::pair<const char*, std::function<void()>> painters[] = {
        {"theme button", [&] { PaintThemeButton(themeButton, dc.get(), 0, button); }},
        {"gradient button", [&] { PaintGradientButton(gradientButton, dc.get(), 0, button); }},
        {"check box", [&] { PaintCheckBox(controls.checkBoxes[0], 0); }},
        {"radio button", [&] { PaintRadioButton(controls.radios[0], 0); }},
        {"edit frame", [&] { PaintEditBorder(edit); }},
        {"vertical scroll bar", [&] { PaintVScrollBar(edit); }},
        {"combo box", [&] { PaintCombo(host.index(), combo); }},
        {"label", [&] { PaintLabel(controls.labels[0]); }},
    };
    std::printf("microseconds per paint:\n");
    for (const auto& [name, paint] : painters) {
        std::printf("  %-20s %8.1f\n", name, TimePaints(paint));
    }
}

void PrintFadeTicks(HWND window) {
    const auto fromScratch = [&] {
        // A new 90 by 28 pooled DC is released into StartFade. The timer id is read from the fade
        // list entry at position Count().
        PooledMemoryDc source = CreateMemoryDcForRect({0, 0, 90, 28});
        StartFade(window, 0, 0, 90, 28, source.release(), 0, 0);
        return fadeList.At(fadeList.Count())->timerId();
    };
    int ticks = 0;
    double cpu = 0;
    const auto wallStart = Clock::now();
    for (int fade = 0; fade < kFades; ++fade) {
        const UINT_PTR timer = fromScratch();
        const double before = ThreadCpuMicroseconds();
        // Steps the fade by hand until FindFadeByTimer returns 0. Only these steps are inside the
        // CPU measurement, while the wall time also covers the setup.
        while (FindFadeByTimer(timer) != 0) {
            FadeStep(timer);
            ++ticks;
        }
        cpu += ThreadCpuMicroseconds() - before;
    }
    // Both figures are averages per tick over every fade.
    std::printf("fade ticks: %d, CPU %.1f us per FadeStep tick (wall %.1f us with the setup)\n",
                ticks, cpu / ticks, MicrosecondsSince(wallStart) / ticks);
}

}  // namespace

int main() {
    vendaxo::test::GdiplusSession session;
    // The globals are created before the module starts, as in SkinModuleTest::SetUp.
    CreateSkinGlobals();
    StartSkinModule();
    int status = 0;
    {
        SkinnedHost skinned(0, 0, 830, 390);
        // Same size, 400 px lower, with skinned false, so this host is not registered.
        SkinnedHost plain(0, 400, 830, 390, false);
        const Controls skinnedControls = AddControls(skinned.hwnd());
        const Controls plainControls = AddControls(plain.hwnd());
        SkinControls(skinned, skinnedControls);
        // A null first button means no child windows were created.
        if (!skinnedControls.themeButtons[0] || !plainControls.themeButtons[0]) {
            std::printf("no windows: run under an X server\n");
            return 1;
        }

        // The first control of four kinds, used for the hover rates on each host.
        const std::vector<HWND> hovered = {skinnedControls.themeButtons[0],
                                           skinnedControls.gradientButtons[0],
                                           skinnedControls.edits[0], skinnedControls.combos[0]};
        const std::vector<HWND> plainHovered = {plainControls.themeButtons[0],
                                                plainControls.gradientButtons[0],
                                                plainControls.edits[0], plainControls.combos[0]};

        // Everything once before counting. The first hover of a theme button starts a fade
        // that takes a window DC of the button, clipped to its parent (buttons are
        // CS_PARENTDC): Wine's DC cache keeps one visible region more from then on.
        TimeRedraws(skinned.hwnd());
        HoverPairsPerSecond(hovered);
        // Taken after the warm-up, so a cache entry kept from the first hover is in both counts.
        const Counts before = CountsNow();
        const double plainRedraw = TimeRedraws(plain.hwnd());
        const double skinnedRedraw = TimeRedraws(skinned.hwnd());
        std::printf(
            "full redraw (%d times): plain %.0f us, skinned %.0f us, ratio %.2f (goal: 3 or "
            "less)\n",
            kRedraws, plainRedraw, skinnedRedraw, skinnedRedraw / plainRedraw);

        PrintPainters(skinned, skinnedControls);
        PrintRedrawsByKind(skinnedControls, plainControls);

        const double plainHovers = HoverPairsPerSecond(plainHovered);
        const double skinnedHovers = HoverPairsPerSecond(hovered);
        std::printf(
            "hover enter/leave pairs per second: plain %.0f, skinned %.0f (%.2f of plain)\n",
            plainHovers, skinnedHovers, skinnedHovers / plainHovers);

        PrintFadeTicks(skinnedControls.themeButtons[0]);

        const Counts after = CountsNow();
        std::printf("before: pool %zu, fades %d, GDI objects %d\n", before.pool, before.fades,
                    before.gdiObjects);
        std::printf("after:  pool %zu, fades %d, GDI objects %d\n", after.pool, after.fades,
                    after.gdiObjects);
        const bool equal = before.pool == after.pool && before.fades == after.fades &&
                           before.gdiObjects == after.gdiObjects;
        std::printf("%s\n", equal ? "counts equal" : "COUNTS DIFFER");
        // Exits with 2 when any of the three counts changed, otherwise 0.
        status = equal ? 0 : 2;
    }
    // Runs after the block, so both hosts and their windows are gone before the skin globals are
    // destroyed.
    StopAllFades();
    DestroySkinGlobals();
    StopGdiplus(startupGdiplusToken, true);
    return status;
}
