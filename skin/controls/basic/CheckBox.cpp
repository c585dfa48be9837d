/*
 * Paints check boxes in two ways: DrawToggleCheckBox stacks cells of the toggle image strip, while
 * DrawCheckBox builds the box from paths and gradients and lays the tinted check mark on it.
 * DrawToggleCheckBox picks a box cell by the disabled and hot flags, then adds a tick cell or an
 * animation frame. Both set the clip from ToggleClip before drawing and finish with the caption to
 * the right of the box. ToggleCells keeps references to the graphics and the face, so it lives
 * only for one paint.
 */
#include "skin/controls/basic/ButtonFaces.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/ToggleStrip.h"

namespace vendaxo::skin {
namespace {

using paint::FillGradient;
using paint::FillSolid;
using paint::Stroke;

// Cells of the toggle strip.
enum ToggleCell {
    // The numbers go unchanged to GetCellBytes. An animation frame is drawn as the cell of the
    // same number, so frame 0 draws no tick.
    kLargeTickCell = 1,
    kHotBoxCell = 2,
    kTickCell = 3,
    kShrinkingTickCell = 4,
    kBoxCell = 5,
    kDisabledBoxCell = 6,
};

// Cells are drawn at their own size, flush left and centred vertically.
class ToggleCells {
public:
    // Holds references only, so it must not outlive `g` or `face`.
    ToggleCells(paint::GraphicsWrapper& g, const ToggleFace& face) : g_(g), face_(face) {}

    void Draw(int cell) {
        // The cell's bytes are read again at each call. The cell keeps its natural size; for
        // example, a 13-high cell in a 21-high face is drawn 4 below the top.
        const paint::Picture picture(ToggleImageStrip().GetCellBytes(cell));
        const paint::PictureSize size = picture.size();
        picture.Draw(g_, static_cast<float>(face_.left),
                     face_.top + (face_.height - size.height) / 2, size.width, size.height);
    }

    // The cell shrunk to `scale`, centred on the place a cell takes.
    void DrawScaled(int cell, float scale) {
        const paint::Picture picture(ToggleImageStrip().GetCellBytes(cell));
        const paint::PictureSize size = picture.size();
        // The scaled cell is centred within the cell's own width. A 13-wide cell at scale 0.5 is
        // 6.5 wide and starts at left + 3.25.
        picture.Draw(g_, face_.left + (size.width - scale * size.width) / 2,
                     face_.top + (face_.height - scale * size.height) / 2, scale * size.width,
                     scale * size.height);
    }

private:
    paint::GraphicsWrapper& g_;
    const ToggleFace& face_;
};

// Disabled wins over hot: a disabled hot box gets the disabled cell.
int BaseCellOf(const ToggleFace& face) {
    if (face.disabled) {
        return kDisabledBoxCell;
    }
    return face.hot ? kHotBoxCell : kBoxCell;
}

}  // namespace

void DrawToggleCheckBox(gdiplus::GraphicsWrapper& g, const ToggleFace& face,
                        ToggleAnimation animation, RECT* clipRecord) {
    const RECT clip = ToggleClip(face, clipRecord);
    SetClipToRect(g, clip);
    ToggleCells cells(g, face);
    // While animating, the plain box cell is drawn whatever the hot and disabled flags say. Frame
    // 4 is shrunk to 0.6 when checked and 0.5 when not, and frame 0 leaves only the box.
    if (animation.animating) {
        cells.Draw(kBoxCell);
        if (animation.frame == kShrinkingTickCell) {
            cells.DrawScaled(kShrinkingTickCell, face.checked ? 0.6f : 0.5f);
        } else if (animation.frame != 0) {
            cells.Draw(animation.frame);
        }
    } else {
        cells.Draw(BaseCellOf(face));
        if (face.checked) {
            cells.Draw(kTickCell);
        }
    }
    SetClipToRect(g, clip);
    // The caption starts 17 to the right of the face, 2 down, and is one unit taller than the
    // face.
    DrawToggleCaption(g, face, face.textColour,
                      MakeRectF(face.left + 17.0f, face.top + 2.0f, static_cast<float>(face.width),
                                face.height + 1.0f));
}

void DrawCheckBox(gdiplus::GraphicsWrapper& g, const ToggleFace& face, RECT* clipRecord) {
    const RECT clip = ToggleClip(face, clipRecord);
    const float left = static_cast<float>(face.left);
    const float top = static_cast<float>(face.top);
    // This centres a 12-high box vertically; for a face 20 high, cy is top + 4.
    const float cy = top + (face.height - 12.0f) / 2;
    SetClipToRect(g, clip);

    // The ground lies one unit inside the 12 by 12 box. It is filled white, then shaded from
    // Black(40) to White(254) over the box's 12 rows.
    const paint::GraphicsPathWrapper ground = paint::Rectangle(left + 3, cy + 1, 11, 11);
    FillSolid(g, ground, White(254));
    FillGradient(g, ground, Vertical(left, cy, cy + 12, Black(40), White(254)));
    const paint::GraphicsPathWrapper box = paint::Rectangle(left + 2, cy, 12, 12);

    if (face.hot && !face.disabled) {
        // Intersecting with the box and then XOR-ing with the larger ring leaves the ring minus
        // the box, so the hot ring's fill does not cover the box.
        g.SetClipPath(box, Gdiplus::CombineModeIntersect);
        const paint::GraphicsPathWrapper ring = paint::RoundRectF(left - 1, cy - 3, 18, 18, 6);
        g.SetClipPath(ring, Gdiplus::CombineModeXor);
        FillHotRing(g, ring);
        g.ResetClip();
        // Centred on an 11-unit height, so the tint starts half a unit below cy.
        const float tintTop = top + (face.height - 11.0f) / 2;
        FillGradient(
            g, box,
            {{left, tintTop}, {left + 12, tintTop + 12}, RgbToArgb(themeColour, 90), White(30)});
    }
    Stroke(g, box, Black(150));
    Stroke(g, paint::Rectangle(left + 4, cy + 1, 9, 10), White(254));
    if (face.checked) {
        // TintCheckMark decodes, tints and re-encodes the picture at every call.
        paint::Picture(TintCheckMark()).Draw(g, left + 2, cy, 13, 12);
    }
    DrawToggleCaption(
        g, face, face.textColour,
        MakeRectF(left + 13, top + 1, face.width - 11.0f, static_cast<float>(face.height)));
}

}  // namespace vendaxo::skin
