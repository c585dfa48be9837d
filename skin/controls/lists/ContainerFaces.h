#pragma once

// The faces of containers: a panel's fill and optional rounded frame, a group box's
// frame and caption, a tab control's body and tabs.

#include <windows.h>

namespace vendaxo::skin {

// Composes the container's face, puts it into the owner's background cache and onto
// the window around its children, and clears the container's repaint flags.
void PaintContainerFace(int registryIndex, int containerIndex);
// Draws a group box's frame and caption into `dc`, which holds its composed background.
void PaintGroupBox(int registryIndex, int containerIndex, HDC dc);
// Where a group box's caption starts: centred with BS_CENTER, 10 from the left with
// BS_LEFT, else 10 from the right.
int GroupBoxCaptionX(LONG style, int clientWidth, int captionWidth);

}  // namespace vendaxo::skin
