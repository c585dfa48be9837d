#pragma once
// A window with one control of every kind, loaded once for the test program.
#include <windows.h>

#include <cstdint>
#include <map>

#include "forms/Template.h"

namespace vendaxo::forms::test {

enum : std::uint32_t {
    kWindow = 1375790001,
    kMenu = 637620001,
    kMenuItem = 637620002,
    kCanvas = 369170001,
    kTab = 369170002,
    kFirstPagePanel = 369170003,
    kButton = 369170004,
    kLabel = 369170005,
    kTransparentLabel = 369170006,
    kDecimalEdit = 369170007,
    kIntegerEdit = 369170008,
    kLog = 369170009,
    kCombo = 369170010,
    kGroupBox = 369170011,
    kRadioA = 369170012,
    kRadioB = 369170013,
    kRadioC = 369170014,
    kCheckBox = 369170015,
    kHiddenLabel = 369170016,
    kSecondPagePanel = 369170017,
    kListView = 369170018,
    kDateField = 369170019,
    kBrowserBox = 369170020,
    kSecondPageButton = 369170021,
    kButtonOverBrowser = 369170022,
};

constexpr ControlId Id(std::uint32_t control) {
    return {kWindow, control};
}

// How often each event ran, by a name the template gives its handler.
std::map<std::string, int>& EventCounts();

struct CreatedEventSnapshot {
    bool ran = false;
    bool windowVisible = true;
    bool controlsExisted = false;
};
const CreatedEventSnapshot& CreatedEvent();

WindowTemplate MakeTestWindow();

// Starts the layer and loads the test window once; returns its handle.
HWND LoadTestWindowOnce();

}  // namespace vendaxo::forms::test
