#pragma once
#include "app/MainWindowTemplate.h"

namespace vendaxo::app {

// The application's handlers for the main window's template.
TemplateHandlers MainWindowHandlers();

}  // namespace vendaxo::app
