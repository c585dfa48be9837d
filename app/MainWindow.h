#pragma once
// How the handlers address the main window's controls.
#include <cstdint>

#include "forms/Template.h"
#include "app/MainWindowIds.h"

namespace vendaxo::app {

constexpr forms::ControlId Ctl(std::uint32_t control) {
    return {主窗口, control};
}

}  // namespace vendaxo::app
