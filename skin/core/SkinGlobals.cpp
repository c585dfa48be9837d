#include "skin/core/SkinGlobals.h"

#include "skin/core/SkinState.h"

namespace vendaxo::skin {

// The pool comes first: it is destroyed last, after every list whose records own its DCs.
std::vector<MemoryDcRecord> memoryDcPool;
OneBasedList<SkinRegistryEntry> skinRegistry;
OneBasedList<FadeAnimation> fadeList;
ImageStrip toggleImageStrip;
OneBasedList<TreeImageSet> treeImageSets;
OneBasedList<ControlTableRecord> controlTable;
std::vector<HWND> droppedListWindows;
OneBasedList<SkinnedMenu> skinnedMenuRegistry;
OneBasedList<LayeredWindowEntry> layeredWindowTable;

namespace {

void ClearAll() {
    skinRegistry.Clear();
    fadeList.Clear();
    memoryDcPool.clear();
    toggleImageStrip = ImageStrip{};
    treeImageSets.Clear();
    controlTable.Clear();
    droppedListWindows.clear();
    skinnedMenuRegistry.Clear();
    layeredWindowTable.Clear();
}

}  // namespace

void CreateSkinGlobals() {
    ClearAll();
    toggleImageStrip.Initialize();
}

void DestroySkinGlobals() {
    ClearAll();
    themeImage.clear();
}

}  // namespace vendaxo::skin
