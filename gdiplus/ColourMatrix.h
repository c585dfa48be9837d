#pragma once

// The process-wide colour matrix that GraphicsWrapper::DrawImageWithOpacity
// writes (only its diagonal) and applies.

#include <windows.h>

#include <gdiplus.h>

#include <memory>

namespace vendaxo::gdiplus {

// Made by CreateColourMatrix at program start and freed by FreeColourMatrix at
// its end; null outside that span. UI thread only.
extern std::unique_ptr<Gdiplus::ColorMatrix> colourMatrix;

// Makes the matrix with all 25 elements 0.0, in place of any earlier one.
void CreateColourMatrix();
void FreeColourMatrix();

}  // namespace vendaxo::gdiplus
