/*
 * Paints a themed push button into an off-screen ControlCanvas and then onto the screen. A
 * ThemeFace draws the face, either the disabled look or the look chosen from the state flags, with
 * an optional nine-part picture, and DrawThemeCaption adds the text. The result is copied into the
 * owner's cache, every running fade is stopped, and a hot button then starts a fade from the
 * canvas DC while any other button is copied straight onto the given DC. With a nine-part picture
 * the face fills stay clipped to an inner rounded rectangle, and the picture is drawn with the
 * clip lifted.
 */
#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/core/Fades.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {
namespace {

using paint::FillGradient;
using paint::FillSolid;
using paint::RoundRect;
using paint::RoundRectF;
using paint::Stroke;

// The focus glow keeps this colour whatever the theme.
constexpr COLORREF kFocusGlowColour = 0xDDCA22;
// Fill of a disabled face, lightened by a white gradient drawn over it.
constexpr COLORREF kDisabledFaceColour = 0xC0C0C0;

// The button's own nine-part picture, else its window's, else none.
NinePartImage* ChosenNinePartImage(ButtonItem& item, SkinRegistryEntry& entry) {
    // The button's own picture takes precedence over its window's.
    if (item.hasNinePartImage) {
        return &item.ninePartImage;
    }
    if (entry.hasButtonImage) {
        return &entry.buttonImage;
    }
    return nullptr;
}

class ThemeFace {
public:
    // The constructor prepares the graphics and lays a translucent white base, so it must run
    // before any Draw call. With a nine-part face it clips to an inner rectangle shrunk by the
    // inset on each side and grown one pixel. Example: box 0,0 80x24 with inset 3 gives x = y = 2,
    // w = 75, h = 19. Without one, no clip is set.
    ThemeFace(paint::GraphicsWrapper& g, const FaceBox& b, const NinePartFace* nine)
        : g_(g), b_(b), nine_(nine) {
        if (nine_) {
            g_.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
            g_.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
            inner_ =
                RoundRect(b.x + nine->inset - 1, b.y + nine->inset - 1, b.w - 2 * nine->inset + 1,
                          b.h - 2 * nine->inset + 1, nine->cornerSize);
            g_.SetClipPath(inner_);
            FillSolid(g_, inner_, White(160));
        } else {
            FillSolid(g_, Outline(), White(160));
        }
    }

    void DrawDisabled() {
        const paint::GraphicsPathWrapper path = Outline();
        FillSolid(g_, path, RgbToArgb(kDisabledFaceColour));
        FillGradient(g_, path, Vertical(b_.x, b_.y, b_.y + b_.h, White(10), White(50)));
        if (nine_) {
            // The clip is lifted so the picture's frame, outside the inner rectangle, shows; it
            // stays lifted afterwards.
            g_.ResetClip();
            nine_->image->DrawState4(g_);
        } else {
            Stroke(g_, path, Black(80));
        }
    }

    void DrawEnabled(int state) {
        // For nine-part faces the inner clip still applies, so this gradient covers only the inner
        // area.
        const paint::GraphicsPathWrapper face =
            RoundRectF(b_.x, b_.y, b_.w - 1, b_.h - 1, nine_ ? nine_->cornerSize : 5);
        FillGradient(g_, face, Downward(White(30), RgbToArgb(0x808080, 60)));
        // Hot takes precedence over focus, so a hot, focused button shows only the hot look.
        if (HasState(state, kHotState)) {
            DrawHot(face);
        } else if (HasState(state, kFocusState)) {
            DrawFocused(face);
        } else {
            DrawNormal(face);
        }
        // The pressed layer, inset by 2 pixels, goes on top of whichever look was just drawn.
        if (HasState(state, kPressedState)) {
            FillGradient(g_, RoundRectF(b_.x + 2, b_.y + 2, b_.w - 3, b_.h - 3, 5),
                         Vertical(2, 2, b_.h - 2, RgbToArgb(themeColour, 60), White(100)));
        }
    }

private:
    paint::GraphicsPathWrapper Outline() const {
        return RoundRectF(b_.x, b_.y, b_.w - 1, b_.h - 1, 5);
    }

    paint::Gradient Downward(Argb from, Argb to) const {
        return Vertical(b_.x, b_.y, b_.y + b_.h - 1, from, to);
    }

    // Draws one state of the nine-part picture outside the inner clip.
    template <typename Draw>
    void DrawNinePart(Draw draw) {
        // The inner clip is restored afterwards, so a pressed layer drawn later stays inside the
        // frame.
        g_.ResetClip();
        draw(*nine_->image);
        g_.SetClipPath(inner_);
    }

    void DrawHot(const paint::GraphicsPathWrapper& face) {
        if (nine_) {
            FillGradient(g_, face, Downward(RgbToArgb(themeColour, 30), Black(10)));
            DrawNinePart([&](const NinePartImage& image) { image.DrawState2(g_); });
            return;
        }
        // Two gradient layers, then a black stroke overdrawn by a theme-coloured stroke on the
        // same path.
        FillGradient(g_, face, Downward(RgbToArgb(themeColour, 60), White(80)));
        FillGradient(g_, face, Downward(White(100), RgbToArgb(themeColour, 30)));
        Stroke(g_, face, Black(150));
        Stroke(g_, face, RgbToArgb(themeColour, 100));
    }

    void DrawFocused(const paint::GraphicsPathWrapper& face) {
        if (nine_) {
            DrawNinePart([&](const NinePartImage& image) { image.DrawState3(g_); });
            return;
        }
        // Clipped to the face, so only the inner halves of the widening glow strokes show.
        g_.SetClipPath(face);
        DrawGlowStrokes(g_, face, 3, kFocusGlowColour, 120);
        g_.ResetClip();
        Stroke(g_, face, Black(80));
    }

    void DrawNormal(const paint::GraphicsPathWrapper& face) {
        if (nine_) {
            DrawNinePart([&](const NinePartImage& image) { image.DrawState1(g_); });
            return;
        }
        Stroke(g_, face, Black(120));
    }

    // A reference: the face must not outlive the canvas graphics it draws on.
    paint::GraphicsWrapper& g_;
    FaceBox b_;
    const NinePartFace* nine_;
    // Set only when a nine-part face is given.
    paint::GraphicsPathWrapper inner_;
};

void DrawThemeCaption(paint::GraphicsWrapper& g, HWND window, const FaceBox& b,
                      const ButtonItem& item, bool disabled) {
    CaptionLook look;
    look.hotkeyPrefix = paint::kShowHotkeyPrefix;
    const COLORREF colour = CaptionColourOf(window);
    DrawButtonCaption(g, item, colour, disabled ? DisabledCaptionColourOf(window) : colour,
                      MakeRectF(0, 2, b.w, b.h), MakeRectF(0, 0, b.w, b.h + 2), look);
}

}  // namespace

void DrawGlowStrokes(gdiplus::GraphicsWrapper& graphics, const gdiplus::GraphicsPathWrapper& path,
                     int count, COLORREF colour, BYTE alpha) {
    gdiplus::PenWrapper pen;
    pen.CreatePen1(RgbToArgb(colour, alpha), 1);
    // Strokes the same path once per width from 1 to count. With count 3 the centre line is
    // covered three times and the outer edge once, so the translucent colour is densest at the
    // path.
    for (int width = 1; width <= count; ++width) {
        pen.SetPenWidth(static_cast<float>(width));
        graphics.DrawPath(pen, path);
    }
}

void PaintThemeButton(HWND window, HDC dc, int state, const RECT& rect) {
    // Nothing is painted without a button record or a usable canvas.
    ButtonItem* item = ButtonItemOf(window);
    if (!item) {
        return;
    }
    ControlCanvas canvas(window, rect);
    if (!canvas) {
        return;
    }
    const FaceBox b = FaceBoxOf(rect);
    std::optional<NinePartFace> nine;
    if (NinePartImage* image = ChosenNinePartImage(*item, *OwnerEntryOf(window))) {
        nine = PrepareNinePartFace(*image, b);
    }
    {
        ThemeFace face(canvas.graphics(), b, nine ? &*nine : nullptr);
        if (HasState(state, kDisabledState)) {
            face.DrawDisabled();
        } else {
            face.DrawEnabled(state);
        }
    }
    DrawThemeCaption(canvas.graphics(), window, b, *item, HasState(state, kDisabledState));
    // The cache gets the final picture before any fade takes the canvas DC.
    canvas.CopyToCache();

    // Every running fade stops where it is: at most the last painted button fades.
    const bool fadesStopped = !fadeList.Empty();
    StopAllFades();
    // A stopped fade may have released this very window DC.
    base::WindowDc ownDc;
    // A DC whose HORZRES reads 0 is treated as released and replaced by the window's client DC.
    // ownDc is declared outside the test so it lives through the copy below.
    if (fadesStopped && GetDeviceCaps(dc, HORZRES) == 0) {
        ownDc = base::WindowDc::OfClient(window);
        dc = ownDc.get();
    }
    if (HasState(state, kHotState)) {
        // The canvas gives up its DC, which is handed on to the fade.
        StartFade(window, 0, 0, canvas.width(), canvas.height(), canvas.TakeDc().release(), 0, 0);
    } else {
        canvas.CopyTo(dc);
    }
}

}  // namespace vendaxo::skin
