/*
 * Owns the application's skin objects as globals. CreateGlobalObjects builds the bar, three status
 * panels and two layered panels, then the skin's global lists; DestroyGlobalObjects tears them
 * down in the same order.
 */
#include "app/SkinObjects.h"

#include "skin/core/SkinGlobals.h"

namespace vendaxo::app {

std::unique_ptr<skin::NavigationBar> navigationBar;
skin::OneBasedList<skin::StatusPanel> statusPanels;
std::unique_ptr<skin::LayeredPanel> logoPanel;
std::unique_ptr<skin::LayeredPanel> tabPanel;

namespace {

std::unique_ptr<skin::LayeredPanel> NewLayeredPanel() {
    auto panel = std::make_unique<skin::LayeredPanel>();
    panel->Initialize();
    return panel;
}

// A panel that was never built or is already reset is skipped, so a second destroy does nothing
// more.
void DestroyLayeredPanel(std::unique_ptr<skin::LayeredPanel>& panel) {
    if (panel) {
        panel->Destroy();
        panel.reset();
    }
}

}  // namespace

void CreateGlobalObjects() {
    navigationBar = std::make_unique<skin::NavigationBar>();
    navigationBar->Initialize();
    // Clearing first keeps the list at kStatusPanelCount entries if creation runs again.
    statusPanels.Clear();
    for (int i = 0; i < kStatusPanelCount; ++i) {
        statusPanels.AppendNew();
    }
    logoPanel = NewLayeredPanel();
    tabPanel = NewLayeredPanel();
    skin::CreateSkinGlobals();
}

void DestroyGlobalObjects() {
    if (navigationBar) {
        navigationBar->Destroy();
        navigationBar.reset();
    }
    statusPanels.Clear();
    DestroyLayeredPanel(logoPanel);
    DestroyLayeredPanel(tabPanel);
    skin::DestroySkinGlobals();
}

}  // namespace vendaxo::app
