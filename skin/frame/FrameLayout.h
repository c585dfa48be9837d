#pragma once

// Places a skinned frame's caption buttons and status bar in client coordinates.

#include "skin/core/SkinRecords.h"

#include <vector>

namespace vendaxo::skin {

// The caption-button area at the top right of the client area and each button in it,
// at a pitch of 27; the buttons' tooltip tools follow them.
void LayoutCaptionButtons(int registryIndex);
// Sets up a status bar of `height` from the given panels (one panel over the whole strip
// when none are given). RelayoutStatusBar gives the panels their places.
void LayoutStatusBar(int registryIndex, int height, const std::vector<StatusPanel>& panels,
                     bool panelsGiven);
// The status strip at the bottom of the client area and its panels side by side; the
// panels of width -1 share what the fixed ones leave.
void RelayoutStatusBar(int registryIndex);

// The sizing border's width, which the status bar keeps clear of on a shown frame.
int FrameInset(const SkinRegistryEntry& entry);

}  // namespace vendaxo::skin
