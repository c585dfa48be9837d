/*
 * Defines the process-wide skin settings declared in SkinState.h; each starts at zero, or empty
 * for themeImage, until the start-up code assigns it.
 */
#include "skin/core/SkinState.h"

namespace vendaxo::skin {

ULONG_PTR gdiplusToken = 0;
ULONG_PTR startupGdiplusToken = 0;
HICON skinIcon = nullptr;
COLORREF themeColour = 0;
COLORREF themeBaseColour = 0;
base::Bytes themeImage;
int themeImageMode = 0;
int defaultBackgroundAlpha = 0;
int childSkinningEnabled = 0;
int childSkinOption = 0;
int hoverEffectsEnabled = 0;
int trackbarFramed = 0;
int firstSizePending = 0;
int trimmerDisabled = 0;
int sizingBorderWidth = 0;

}  // namespace vendaxo::skin
