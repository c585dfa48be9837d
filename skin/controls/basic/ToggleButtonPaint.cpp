#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/ToggleButtonPainters.h"

namespace vendaxo::skin {
namespace {

// What the control and its record say about a radio button or check box now.
ToggleFace ReadToggleFace(HWND window, int state, const RECT& client) {
    ToggleFace face;
    face.checked = SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const ToggleLook look = ToggleLookOf(state);
    face.disabled = look.disabled;
    face.hot = look.hot;
    face.pressed = look.pressed;
    face.left = client.left;
    face.top = client.top;
    face.width = client.right - client.left;
    face.height = client.bottom - client.top;
    face.textColour = CaptionColourOf(window);
    if (const ButtonItem* item = ButtonItemOf(window)) {
        face.caption = item->caption;
        face.fontName = item->fontName;
        face.fontSize = item->fontSize;
        face.fontStyle = item->fontStyle;
    }
    return face;
}

// Composes the control's background, draws the face over it and copies the result
// into the owner's cache and onto the control.
template <typename Draw>
void PaintToggle(HWND window, int state, Draw draw) {
    if (!ButtonItemOf(window)) {
        return;
    }
    RECT client{};
    GetClientRect(window, &client);
    const ToggleFace face = ReadToggleFace(window, state, client);
    ControlCanvas canvas(window, client);
    if (!canvas) {
        return;
    }
    draw(canvas.graphics(), face);
    canvas.FinishOnWindow();
}

}  // namespace

RECT ToggleClip(const ToggleFace& face, RECT* clip) {
    if (clip && !IsRectEmpty(clip)) {
        return *clip;
    }
    const RECT own{face.left, face.top, face.left + face.width + 1, face.top + face.height + 1};
    if (clip) {
        *clip = own;
    }
    return own;
}

void PaintRadioButton(HWND window, int state) {
    PaintToggle(window, state, [](paint::GraphicsWrapper& g, const ToggleFace& face) {
        DrawRadioButton(g, face);
    });
}

void PaintCheckBox(HWND window, int state, ToggleAnimation animation) {
    const bool toggleLook = ReadNumberProp(window, prop::kXzkDhxg) != 0;
    PaintToggle(window, state, [&](paint::GraphicsWrapper& g, const ToggleFace& face) {
        if (toggleLook) {
            DrawToggleCheckBox(g, face, animation);
        } else {
            DrawCheckBox(g, face);
        }
    });
}

}  // namespace vendaxo::skin
