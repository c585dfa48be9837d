#pragma once
// How the handlers address the main window's controls.
#include <cstdint>

#include "forms/Template.h"
#include "resources/MainWindowIds.h"

namespace vendaxo::app {

using namespace vendaxo::resources;  // the control names of the template

constexpr forms::ControlId Ctl(std::uint32_t control) {
    return {主窗口, control};
}

}  // namespace vendaxo::app
