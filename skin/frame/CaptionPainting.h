#pragma once

// The caption of a skinned frame: icon and title, and each caption button in its normal,
// hovered and pressed looks. Inside a render they draw into the render's graphics; alone
// they bind the given (unbound) graphics to frameDc, restore their rectangle from the
// caption snapshot, draw and copy the rectangle onto the window.

#include <windows.h>

#include <optional>
#include <string>

namespace vendaxo::gdiplus {
class GraphicsPathWrapper;
class GraphicsWrapper;
}  // namespace vendaxo::gdiplus

namespace vendaxo::skin {

struct SkinRegistryEntry;

// The part of the frame picture the title and the caption buttons draw in: the caption
// band, and below it whatever the title or a button reaches. Their GDI+ drawing works
// over this area alone rather than the whole picture.
RECT CaptionPaintArea(const SkinRegistryEntry& entry);
// `text` defaults to the window's own text.
void DrawCaptionTitle(int registryIndex, gdiplus::GraphicsWrapper& graphics, bool inRender,
                      const std::optional<std::string>& text = std::nullopt);
// `glowAlpha` is the hover glow's strength, 0 for none. The pressed look shows the glyph of
// the button the latest hit test found.
void DrawCaptionButton(int registryIndex, int button, gdiplus::GraphicsWrapper& graphics,
                       bool inRender, bool pressed = false, int glowAlpha = 0);
// The close button's outline: square corners but a rounded top right one, open at the
// bottom (filling closes it).
void AddCloseButtonPath(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                        int corner);
void DrawCaptionButtonGlow(gdiplus::GraphicsWrapper& graphics, int registryIndex, int button,
                           int alpha);
// Fading dark lines at the button's left edge and at its right neighbour's.
void DrawCaptionButtonSeparators(int registryIndex, int button, gdiplus::GraphicsWrapper& graphics);
// Copy a client rectangle of the snapshot back into frameDc.
void RestoreFromCaptionCache(int registryIndex, const RECT& rect);
void RestoreFromStatusCache(int registryIndex, const RECT& rect);

}  // namespace vendaxo::skin
