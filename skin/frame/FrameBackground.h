#pragma once

// The background of a skinned frame's picture: base colour, background picture in one
// of its placement modes, client fill, caption band.

#include <windows.h>

#include <optional>

namespace vendaxo::gdiplus {
class BitmapWrapper;
class GraphicsWrapper;
}  // namespace vendaxo::gdiplus

namespace vendaxo::skin {

// Where a picture of w x h pixels goes in a client area of W x H by placement mode.
struct PicturePlacement {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
// Nothing for a mode outside 0 to 10.
std::optional<PicturePlacement> PlacePicture(int mode, float clientWidth, float clientHeight,
                                             float pictureWidth, float pictureHeight);

// Fills the entry's frameDc: `graphics` is bound to it. The entry keeps the painted pixels
// and copies them again while what they were painted from stays the same.
void PaintFrameBackground(gdiplus::GraphicsWrapper& graphics, int registryIndex);
// The window's own picture, else the theme picture, in `bitmap`; mode 4 tiled across the
// client width with every second copy mirrored.
void PrepareBackgroundImage(int registryIndex, gdiplus::BitmapWrapper& bitmap);

}  // namespace vendaxo::skin
