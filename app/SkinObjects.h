#pragma once
// The skin objects the application owns: built before the main window exists,
// attached and filled by the skin steps, destroyed at the program's end.
#include <memory>

#include "skin/core/OneBasedList.h"
#include "skin/core/SkinRecords.h"
#include "skin/widgets/LayeredPanel.h"
#include "skin/widgets/NavigationBar.h"

namespace vendaxo::app {

extern std::unique_ptr<skin::NavigationBar> navigationBar;
// The main window's three status panels; SkinWindow takes a copy.
extern skin::OneBasedList<skin::StatusPanel> statusPanels;
// Painted over the logo canvas 画板1.
extern std::unique_ptr<skin::LayeredPanel> logoPanel;
// Painted over the tab control 选择夹1; passes the skin on to its pages.
extern std::unique_ptr<skin::LayeredPanel> tabPanel;

inline constexpr int kStatusPanelCount = 3;

// The objects above in this order, then the skin's global lists.
void CreateGlobalObjects();
// The objects above, then the skin's global lists and the theme picture.
void DestroyGlobalObjects();

}  // namespace vendaxo::app
