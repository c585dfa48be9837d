#pragma once

// One panel of a skinned frame's status bar: sheen, icon and text.

#include <windows.h>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

struct SkinRegistryEntry;

// The status strip in the frame picture: the panels draw in it alone.
RECT StatusStripArea(const SkinRegistryEntry& entry);

// Inside a render it draws into the render's graphics; alone it binds `graphics` to
// frameDc, restores the panel from the status snapshot, draws, and copies the panel into
// the background cache and onto the window.
void DrawStatusPanel(int registryIndex, gdiplus::GraphicsWrapper& graphics, bool inRender,
                     int panel = 1);

}  // namespace vendaxo::skin
