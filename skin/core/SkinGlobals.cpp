#include "skin/core/SkinGlobals.h"

#include "skin/core/AlphaFill.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/core/ToggleStrip.h"

namespace vendaxo::skin {

// The pool and its kept bitmaps come first: they are destroyed last, after every list
// whose records own pool DCs.
std::vector<SpareBitmap> spareBitmaps;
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
    DropToggleStripCutAhead();
    skinRegistry.Clear();
    fadeList.Clear();
    memoryDcPool.clear();
    DropSpareBitmapsMadeAhead();
    spareBitmaps.clear();
    toggleImageStrip = ImageStrip{};
    treeImageSets.Clear();
    controlTable.Clear();
    droppedListWindows.clear();
    skinnedMenuRegistry.Clear();
    layeredWindowTable.Clear();
}

void DestroyTooltipWindows() {
    skinRegistry.ForEach([](SkinRegistryEntry& entry) {
        entry.tooltip.Destroy();
        entry.buttonItems.ForEach([](ButtonItem& item) { item.tooltip.Destroy(); });
    });
}

// A window still running a thunk of the table gets its own procedure back before the
// thunk's memory goes.
void GiveBackThunkedWindows() {
    controlTable.ForEach([](ControlTableRecord& record) {
        if (!record.free && record.window && record.procProperty) {
            RemoveSubclass(record.window, record.procProperty);
        }
    });
}

}  // namespace

void CreateSkinGlobals() {
    ClearAll();
    toggleImageStrip.Initialize();
}

void DestroySkinGlobals() {
    menuPopupHook.reset();
    DestroyTooltipWindows();
    GiveBackThunkedWindows();
    ClearAll();
    ReleaseFillSwatch();
    themeImage.clear();
}

}  // namespace vendaxo::skin
