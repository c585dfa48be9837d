#pragma once

// The per-kind registrations of this folder: each walks the direct children of one
// window, records every control of its kinds in the owner's registry entry, links it
// there through its window properties and subclasses it. A control that already has
// a record is passed over, so a second run changes nothing. Nothing happens while
// childSkinningEnabled is 0 or when the registry index names no entry.

#include <windows.h>

namespace vendaxo::skin {

// Push buttons (kind 0, made owner-drawn).
void SkinButtons(int registryIndex, HWND parent);
// Check boxes (kind 5, with the toggle look) and auto radio buttons (kind 4).
void SkinCheckBoxesAndRadios(int registryIndex, HWND parent);
// Edit boxes, with overlays over their scroll bars, then combo boxes.
void SkinEditsAndCombos(int registryIndex, HWND parent);

}  // namespace vendaxo::skin
