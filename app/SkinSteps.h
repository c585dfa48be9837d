#pragma once
// The places where the skin joins the program: the application calls each of
// them where the skin belongs. They do nothing yet, so the window keeps the
// plain Windows look.
namespace vendaxo::app {

// Skin global objects: navigationBar, statusPanels, logoPanel, tabPanel and the
// skin's global lists.
void CreateGlobalObjects();
void DestroyGlobalObjects();

// GDI+ start-up, icon, theme defaults, the skin's window classes.
void StartSkinModule();

// The skin steps of the creation handler: status panels, SkinWindow, logo and
// tab panels, theme, close animation, navigation bar, page panels, labels,
// buttons and the navigation click handler.
void SkinMainWindow();

// After a page button: NavigationBar::SelectItem for item 3 with the selection
// off, which clears every item's selection mark.
void ClearNavigationSelection();

}  // namespace vendaxo::app
