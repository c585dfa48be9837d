#pragma once

// The state looks of a navigation item in drawn mode: stateless painters over a GDI+
// graphics and the item's box. The hover look's strength follows the fade's alpha.

#include "skin/widgets/NavigationItemLayout.h"

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// The two lines that part the zone from the rest of the item.
void DrawZoneDivider(gdiplus::GraphicsWrapper& graphics, const ItemBox& box, int zoneX);
// Gloss, bottom glow (layouts other than 1), shadow band and outlines at `alpha`.
void DrawHoverLook(gdiplus::GraphicsWrapper& graphics, const ItemBox& box, int layout, int alpha);

struct SelectedLook {
    bool pressed = false;
    bool shadowBand = false;  // row bars, items that are not checkable
    bool checkable = false;
};
void DrawSelectedLook(gdiplus::GraphicsWrapper& graphics, const ItemBox& box,
                      const SelectedLook& look);

}  // namespace vendaxo::skin
