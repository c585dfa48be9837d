/*
 * Keeps one process-wide GDI+ colour matrix. CreateColourMatrix replaces it with an all-zero
 * matrix, and FreeColourMatrix destroys it and leaves the pointer null.
 */
#include "gdiplus/ColourMatrix.h"

namespace vendaxo::gdiplus {

std::unique_ptr<Gdiplus::ColorMatrix> colourMatrix;

void CreateColourMatrix() {
    colourMatrix = std::make_unique<Gdiplus::ColorMatrix>();
    for (auto& row : colourMatrix->m) {
        for (float& element : row) {
            element = 0.0f;
        }
    }
}

void FreeColourMatrix() {
    colourMatrix.reset();
}

}  // namespace vendaxo::gdiplus
