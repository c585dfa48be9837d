#pragma once

// Tab outlines as open GDI+ figures, one per side the tabs stand on; the open side is
// the one that meets the tab control's body. Top and right tabs have rounded corners,
// left and bottom tabs corners cut at half the corner size.

#include "gdiplus/Paths.h"

namespace vendaxo::skin {

// Each starts a new figure on the path; true when the last path call succeeded.
bool AddTabPathTop(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                   int corner);
bool AddTabPathLeft(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                    int corner);
bool AddTabPathBottom(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                      int corner);
bool AddTabPathRight(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                     int corner);

}  // namespace vendaxo::skin
