#pragma once
#include "resources/MainWindowTemplate.h"

namespace vendaxo::app {

// The application's handlers for the main window's template.
resources::MainWindowHandlers MainWindowHandlers();

}  // namespace vendaxo::app
