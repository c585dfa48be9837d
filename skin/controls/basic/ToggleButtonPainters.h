#pragma once

// The painters of radio buttons and check boxes: the control's own paint, and the
// drawing into any graphics that it rests on.

#include "base/Text.h"

#include <windows.h>

#include <string>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

// What a radio button or check box shows, besides its look flags.
struct ToggleFace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string caption;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
    COLORREF textColour = 0;
    bool checked = false;
    bool hot = false;
    bool pressed = false;
    bool disabled = false;
};

// The clip of the drawing: the face's rectangle grown by one pixel right and down
// unless the caller gives one, in which case that is written back.
RECT ToggleClip(const ToggleFace& face, RECT* clip);

void PaintRadioButton(HWND window, int state);
void DrawRadioButton(gdiplus::GraphicsWrapper& graphics, const ToggleFace& face,
                     RECT* clip = nullptr);

// A frame of the click animation: 0 no tick, 1 to 6 that cell of the toggle strip over
// the box (4 drawn scaled down).
struct ToggleAnimation {
    bool animating = false;
    int frame = 0;
};

void PaintCheckBox(HWND window, int state, ToggleAnimation animation = {});
void DrawToggleCheckBox(gdiplus::GraphicsWrapper& graphics, const ToggleFace& face,
                        ToggleAnimation animation = {}, RECT* clip = nullptr);
void DrawCheckBox(gdiplus::GraphicsWrapper& graphics, const ToggleFace& face, RECT* clip = nullptr);

// The check mark recoloured to themeColour: a new PNG.
base::Bytes TintCheckMark();

}  // namespace vendaxo::skin
