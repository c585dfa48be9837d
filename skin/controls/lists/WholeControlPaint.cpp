/*
 * Sends a skinned control's paint messages to one painter callback and answers them here, so the
 * control's own procedure does not paint them. A move is the only answered message that still goes
 * on to the previous procedure.
 */
#include "skin/controls/lists/WholeControlPaint.h"

#include "base/GdiObjects.h"
#include "skin/controls/lists/NonClientArea.h"
#include "skin/core/Subclass.h"

namespace vendaxo::skin {

std::optional<LRESULT> AnswerPaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          const WholeControlPainter& painter) {
    switch (message) {
        case WM_MOVE:
            painter.paint(painter.owner, painter.index);
            // A move is repainted at once and then still passed on, so the previous procedure sees
            // it as well.
            return CallPreviousProcedure(window, message, wParam, lParam);
        case WM_ERASEBKGND:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return 1;
        case WM_PAINT: {
            // The paint DC is held only while the repaint runs; the painter is not given it and
            // works from its own arguments.
            const base::PaintDc paint(window);
            painter.paint(painter.owner, painter.index);
            return 0;
        }
        case WM_NCPAINT:
            if (!painter.paintsFrame) {
                return std::nullopt;
            }
            if (HasNonClientArea(window)) {
                painter.paint(painter.owner, painter.index);
            }
            // Returning 1 keeps the previous procedure from drawing the frame, whether or not the
            // window had a non-client area to repaint.
            return 1;
        default:
            return std::nullopt;
    }
}

}  // namespace vendaxo::skin
