#pragma once

// The first GDI+ font of a process loads the font files behind it, the dearest step of
// the first text the skin measures or draws. The skin's default font is loaded on a
// worker thread while the program builds its windows.

namespace vendaxo::skin {

// Starts loading the default font; GDI+ must be running.
void LoadDefaultFontAhead();
// Waits for a load still running: before GDI+ shuts down.
void WaitForFontLoadedAhead();

}  // namespace vendaxo::skin
