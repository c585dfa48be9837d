#pragma once

// The icon and text statics of a skinned message box: recorded, text statics enlarged,
// and painted on the background behind them: text in black with a white glow, icons and
// bitmaps where their styles place them.

#include <windows.h>

namespace vendaxo::skin {

enum StaticKind { kTextStatic = 1, kBitmapStatic = 2, kIconStatic = 3 };

// Registers every Static child of the dialog not yet listed; text statics grow by the
// extra width and height.
void SkinMessageBoxStatics(int registryIndex, HWND dialog, int extraWidth = 0, int extraHeight = 0);
// The static's 1-based index in the entry's messageBoxStatics; 0 for none.
int FindStaticItem(int registryIndex, HWND window);
LRESULT CALLBACK MessageBoxStaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PaintMessageBoxStatic(int registryIndex, int itemIndex);

}  // namespace vendaxo::skin
