/*
 * Paints image buttons and picture buttons. For image buttons, ChooseImage picks a picture by
 * state (disabled, then hot, then pressed), falling back to the normal image inside a rounded
 * frame in state colours when the state's own picture is empty. PaintImageButton then sizes the
 * picture (its own size or stretched), draws the frame, the picture at (2, 2) and the caption, and
 * copies the result to the owner's cache and the caller's DC. Picture buttons choose between two
 * pictures by their check state and show only a grey veil when disabled.
 */
#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/ImageButtonPainters.h"
#include "skin/core/SkinState.h"

namespace vendaxo::skin {
namespace {

// Drawn at alpha 120 over a disabled picture button.
constexpr COLORREF kVeilColour = 0xC0C0C0;

// The rounded frame of the fallback looks, drawn around `image` when a state has no
// picture of its own.
struct FallbackFrame {
    // The pen colour outlines the path; the corner is its radius, grow is added to the picture's
    // width and height, and top and bottom are the ends of the fill gradient.
    Argb pen = 0;
    int corner = 0;
    float grow = 0;
    Argb top = 0;
    Argb bottom = 0;
};

struct ImageChoice {
    const base::Bytes* picture = nullptr;
    std::optional<FallbackFrame> frame;
};

ImageChoice ChooseImage(const ButtonItem& item, int state) {
    // Example: a hot state with an empty hotImage gives the normal image with a theme-coloured
    // frame, corner 3, grown by 3.
    const auto ownOrFramed = [&](const base::Bytes& own, FallbackFrame frame) {
        return own.empty() ? ImageChoice{&item.image, frame} : ImageChoice{&own, std::nullopt};
    };
    // Disabled wins over hot and hot over pressed; any other state uses the normal image unframed.
    if (HasState(state, kDisabledState)) {
        return ownOrFramed(item.disabledImage, {Black(80), 5, 2, White(60), Black(100)});
    }
    if (HasState(state, kHotState)) {
        return ownOrFramed(item.hotImage, {RgbToArgb(themeColour, 250), 3, 3, White(120),
                                           RgbToArgb(themeColour, 100)});
    }
    if (HasState(state, kPressedState)) {
        return ownOrFramed(item.pressedImage,
                           {RgbToArgb(themeColour, 250), 3, 3, Black(60), White(100)});
    }
    return {&item.image, std::nullopt};
}

void DrawImageCaption(paint::GraphicsWrapper& g, HWND window, const ButtonItem& item, float w,
                      float h) {
    if (item.caption.empty()) {
        return;
    }
    const COLORREF colour = CaptionColourOf(window);
    // Both caption boxes start at (2, 2) at the picture's size, and the second is two pixels
    // shorter.
    DrawButtonCaption(g, item, colour, colour, MakeRectF(2, 2, w, h), MakeRectF(2, 2, w, h - 2));
}

}  // namespace

void PaintImageButton(HWND window, HDC dc, int state, const RECT& rect) {
    const ButtonItem* item = ButtonItemOf(window);
    if (!item) {
        return;
    }
    ControlCanvas canvas(window, rect);
    if (!canvas) {
        return;
    }
    paint::GraphicsWrapper& g = canvas.graphics();
    const ImageChoice choice = ChooseImage(*item, state);
    const paint::Picture picture(*choice.picture);
    paint::PictureSize size = picture.size();
    // Stretching uses the canvas less one pixel each way, in place of the picture's own size.
    if (item->stretchImages) {
        size = {canvas.width() - 1.0f, canvas.height() - 1.0f};
    }
    if (choice.frame) {
        const FallbackFrame& frame = *choice.frame;
        // Example: a 32 by 32 picture with a hot frame gives a 35 by 35 path at (0, 0) with corner
        // 3, stroked and then filled, around the picture drawn at (2, 2).
        const float frameHeight = size.height + frame.grow;
        const paint::GraphicsPathWrapper path =
            paint::RoundRectF(0, 0, size.width + frame.grow, frameHeight, frame.corner);
        paint::Stroke(g, path, frame.pen);
        paint::FillGradient(g, path, Vertical(0, 0, frameHeight, frame.top, frame.bottom));
    }
    picture.Draw(g, 2, 2, size.width, size.height);
    DrawImageCaption(g, window, *item, size.width, size.height);
    canvas.CopyToCache();
    canvas.CopyTo(dc);
}

void PaintPictureButton(HWND window, int state) {
    const ButtonItem* item = ButtonItemOf(window);
    if (!item) {
        return;
    }
    // The check state is read before the canvas is made; the record is looked up again after the
    // canvas, and nothing is drawn without it.
    const bool checked = SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
    RECT client{};
    GetClientRect(window, &client);
    ControlCanvas canvas(window, client);
    if (!canvas || !(item = ButtonItemOf(window))) {
        return;
    }
    paint::GraphicsWrapper& g = canvas.graphics();
    if (HasState(state, kDisabledState)) {
        // Only a grey veil over the background.
        paint::FillRectSolid(g, static_cast<float>(client.left), static_cast<float>(client.top),
                             static_cast<float>(canvas.width()),
                             static_cast<float>(canvas.height()), RgbToArgb(kVeilColour, 120));
    } else {
        // The checked picture is pressedImage, drawn at its own size at the top-left.
        paint::Picture(checked ? item->pressedImage : item->image).Draw(g, 0, 0);
    }
    canvas.FinishOnWindow();
}

}  // namespace vendaxo::skin
