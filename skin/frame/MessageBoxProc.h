#pragma once

// The procedure of a skinned message box: it keeps the region and close button with the
// box's size, replaces its non-client behaviour, paints it from its own frame picture,
// fades it in at its first paint, keeps its shadow with it, plays the shrinking close
// animation when the box ends and un-skins it when it is destroyed.

#include "base/KernelHandles.h"

#include <windows.h>

namespace vendaxo::skin {

// The fade-in thread of the current box, closed when the box is destroyed.
extern base::UniqueKernelHandle fadeInThread;
// Set by a box's first paint, cleared when the box is destroyed.
extern int fadeInStarted;

LRESULT CALLBACK MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
// Raises the box's layered alpha in ten steps to 240, magenta staying see-through.
void FadeInMessageBox(HWND box);
DWORD WINAPI FadeInThreadStub(LPVOID box);

}  // namespace vendaxo::skin
