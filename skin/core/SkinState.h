#pragma once

// Process-wide skin settings that every skinned window and control reads; zero
// before StartSkinModule puts them into their start-up state.

#include "base/Text.h"

#include <windows.h>

namespace vendaxo::skin {

extern ULONG_PTR gdiplusToken;
extern ULONG_PTR startupGdiplusToken;
extern HICON skinIcon;
extern COLORREF themeColour;
extern COLORREF themeBaseColour;
extern base::Bytes themeImage;
extern int themeImageMode;
extern int defaultBackgroundAlpha;
extern int childSkinningEnabled;
extern int childSkinOption;
extern int hoverEffectsEnabled;
extern int trackbarFramed;
extern int firstSizePending;
extern int trimmerDisabled;
extern int sizingBorderWidth;

}  // namespace vendaxo::skin
