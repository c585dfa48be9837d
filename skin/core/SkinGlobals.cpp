#include "skin/core/SkinGlobals.h"

#include "skin/core/SkinState.h"

namespace vendaxo::skin {

OneBasedList<SkinRegistryEntry> skinRegistry;
std::vector<MemoryDcRecord> memoryDcPool;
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
    memoryDcPool.clear();
    fadeList.Clear();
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
