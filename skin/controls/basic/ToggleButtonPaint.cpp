#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/PictureMemo.h"
#include "skin/core/SkinState.h"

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

// Everything the face is drawn from, besides the background; `drawing` names the way
// it is drawn.
std::string LooksOf(const ToggleFace& face, const Looks& drawing) {
    return Looks(drawing)
        .Add(themeColour)
        .Add(face.left)
        .Add(face.top)
        .Add(face.width)
        .Add(face.height)
        .Add(face.caption)
        .Add(face.fontName)
        .Add(face.fontSize)
        .Add(face.fontStyle)
        .Add(face.textColour)
        .Add(face.checked)
        .Add(face.hot)
        .Add(face.pressed)
        .Add(face.disabled)
        .text();
}

// Composes the control's background, draws the face over it (or takes back the picture
// drawn over the same background) and copies the result into the owner's cache and onto
// the control.
template <typename Draw>
void PaintToggle(HWND window, int state, const Looks& drawing, Draw draw) {
    if (!ButtonItemOf(window)) {
        return;
    }
    RECT client{};
    GetClientRect(window, &client);
    const ToggleFace face = ReadToggleFace(window, state, client);
    ControlCanvas canvas(window, client);
    ButtonItem* item = ButtonItemOf(window);
    if (!canvas || !item) {
        return;
    }
    const std::string looks = LooksOf(face, drawing);
    canvas.DrawOrRecall(item->keptPicture, looks,
                        [&](paint::GraphicsWrapper& g) { draw(g, face); });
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
    PaintToggle(
        window, state, Looks().Add("radio"),
        [](paint::GraphicsWrapper& g, const ToggleFace& face) { DrawRadioButton(g, face); });
}

void PaintCheckBox(HWND window, int state, ToggleAnimation animation) {
    const bool toggleLook = ReadNumberProp(window, prop::kXzkDhxg) != 0;
    const Looks drawing =
        Looks().Add("check box").Add(toggleLook).Add(animation.animating).Add(animation.frame);
    PaintToggle(window, state, drawing, [&](paint::GraphicsWrapper& g, const ToggleFace& face) {
        if (toggleLook) {
            DrawToggleCheckBox(g, face, animation);
        } else {
            DrawCheckBox(g, face);
        }
    });
}

}  // namespace vendaxo::skin
