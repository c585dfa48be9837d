#pragma once
// Where the skin joins the program: its start and end around the program's
// life, the skin steps of the creation handler and the navigation bar's step
// after a page button.
namespace vendaxo::app {

// GDI+ start-up, the program icon, the theme defaults, the skin's window
// classes and the toggle strip, before the main window is loaded.
void StartSkinModule();
// Shuts GDI+ down, once; called when no window is left to paint.
void StopSkinModule();

// The skin steps of the creation handler: status panels, the window's frame
// skin, logo, theme, close animation, status text style, navigation bar, tab
// panel, page panels, labels, buttons and the navigation click routine.
void SkinMainWindow();

// After a page button: every navigation item loses its selection mark.
void ClearNavigationSelection();

}  // namespace vendaxo::app
