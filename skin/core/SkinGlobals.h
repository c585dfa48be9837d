#pragma once

// The skin's global lists and objects, built by CreateSkinGlobals (the skin's half
// of the program's start-up) and freed by DestroySkinGlobals.

#include "skin/core/ControlTable.h"
#include "skin/core/Fades.h"
#include "skin/core/ImageStrip.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/OneBasedList.h"
#include "skin/core/PopupMenuSkin.h"
#include "skin/core/SkinRecords.h"

#include <windows.h>

#include <vector>

namespace vendaxo::skin {

// A tree view's image set (filled by the tree-view skin; nothing adds one here).
struct TreeImageSet {
    HWND treeWindow = nullptr;
    int destroyed = 0;
};

struct WindowLayer {
    HWND layerWindow = nullptr;
    int parentLayer = 0;
    HDC layerDc = nullptr;
    int layerVisible = 0;
    RECT layerRect{};
};

// A layered window composed from layers (nothing fills the table in this program).
struct LayeredWindowEntry {
    HWND window = nullptr;
    OneBasedList<FollowerWindow> followers;
    OneBasedList<WindowLayer> layers;
};

extern OneBasedList<SkinRegistryEntry> skinRegistry;
extern std::vector<MemoryDcRecord> memoryDcPool;
extern std::vector<SpareBitmap> spareBitmaps;
extern OneBasedList<FadeAnimation> fadeList;
extern ImageStrip toggleImageStrip;
extern OneBasedList<TreeImageSet> treeImageSets;
extern OneBasedList<ControlTableRecord> controlTable;
extern std::vector<HWND> droppedListWindows;
extern OneBasedList<SkinnedMenu> skinnedMenuRegistry;
extern OneBasedList<LayeredWindowEntry> layeredWindowTable;

// Gives every global list its empty start form and the toggle strip no cells.
void CreateSkinGlobals();
// Removes a pending popup-menu hook, then frees every list with what its records own:
// fades end (timers killed, the DCs they took given back), pool DCs and kept bitmaps are
// deleted, tooltip windows destroyed, and windows still running a thunk of the control
// table get their procedure back before the thunks go. Then the theme picture.
void DestroySkinGlobals();

}  // namespace vendaxo::skin
