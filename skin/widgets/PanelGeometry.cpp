/*
 * Turns a panel's size, glow settings and placement numbers into drawing geometry: the content
 * area inside the glow band, the background picture's rectangle within it, and the path of the
 * panel shape.
 */
#include "skin/widgets/PanelGeometry.h"

#include "gdiplus/Paths.h"
#include "skin/core/RoundRectPath.h"

namespace vendaxo::skin {

PanelContent ContentRectangle(int w, int h, bool hasSkinImage, int glowEdges, int g) {
    if (hasSkinImage) {
        return {0, 0, w, h};
    }
    // Only no glow, a single edge or all four edges are handled. Mixes such as top and bottom (3)
    // give an all-zero rectangle. For example, 200 x 100 with a glow of 10 on all edges gives {10,
    // 10, 180, 80}.
    switch (glowEdges) {
        case 0:
            return {0, 0, w, h};
        case kGlowAll:
            return {g, g, w - 2 * g, h - 2 * g};
        case kGlowTop:
            return {0, g, w, h - g};
        case kGlowBottom:
            return {0, 0, w, h - g};
        case kGlowLeft:
            return {g, 0, w - g, h};
        case kGlowRight:
            return {0, 0, w - g, h};
        default:
            return {};
    }
}

Gdiplus::RectF PlaceBackgroundPicture(int imageMode, const PanelContent& content, float iw,
                                      float ih) {
    const float x = static_cast<float>(content.x);
    const float y = static_cast<float>(content.y);
    const float cw = static_cast<float>(content.width);
    const float ch = static_cast<float>(content.height);
    switch (imageMode) {
        case 1:
            // The picture is right-aligned only when it is narrower than the content. Content x 5
            // and width 100 with a picture 40 wide gives x 65; a wider picture starts at the left.
            return {iw < cw ? x + cw - iw : x, y, iw, ih};
        case 2:
            // Centred on the content's size, without its origin.
            return {(cw - iw) / 2, (ch - ih) / 2, iw, ih};
        // Both placements stretch the picture over the content and ignore its own size.
        case 3:
        case kTiledPlacement:
            return {x, y, cw, ch};
        case 5:
            return {x, y + ch - ih, iw, ih};
        case 6:
            return {x + cw - iw, y + ch - ih, iw, ih};
        case 7:
            return {x + (cw - iw) / 2, y + ch - ih, iw, ih};
        case 8:
            return {x + cw - iw, y + (ch - ih) / 2, iw, ih};
        case 9:
            return {x + (cw - iw) / 2, y, iw, ih};
        case 10:
            return {x, y + (ch - ih) / 2, iw, ih};
        // Placement 0, negatives and values above 10 draw at the top-left at the picture's own
        // size.
        default:
            return {x, y, iw, ih};
    }
}

void AddShapeOutline(gdiplus::GraphicsPathWrapper& path, int shape, float x, float y, float width,
                     float height, int cornerSize) {
    switch (shape) {
        case kRectanglePanel:
            path.AddPathRectangle(x, y, width, height);
            break;
        case kRoundedPanel:
            AddRoundRectPathF(path, x, y, width, height, cornerSize);
            break;
        case kEllipsePanel:
            path.AddPathEllipse(x, y, width, height);
            break;
        default:
            break;
    }
}

}  // namespace vendaxo::skin
