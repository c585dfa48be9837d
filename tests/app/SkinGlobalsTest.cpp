// The skin objects the program builds before its window and frees at its end,
// and the skin start-up that follows them.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/SkinObjects.h"
#include "app/SkinSteps.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/ToggleStrip.h"

namespace vendaxo::app {
namespace {

// Shared by both tests, so one list of skin containers covers the state right after the objects
// are built and the state after the skin module has stopped.
void ExpectEverySkinListEmpty() {
    EXPECT_EQ(skin::skinRegistry.Count(), 0);
    EXPECT_TRUE(skin::memoryDcPool.empty());
    EXPECT_EQ(skin::fadeList.Count(), 0);
    EXPECT_EQ(skin::treeImageSets.Count(), 0);
    EXPECT_EQ(skin::controlTable.Count(), 0);
    EXPECT_TRUE(skin::droppedListWindows.empty());
    EXPECT_EQ(skin::skinnedMenuRegistry.Count(), 0);
    EXPECT_EQ(skin::layeredWindowTable.Count(), 0);
}

TEST(SkinGlobalObjects, AreBuiltDetachedWithEmptyListsAndThreeBlankStatusPanels) {
    // Only the program's own objects are built here and the skin module is not started, so every
    // skin list and the toggle strip must still be empty.
    CreateGlobalObjects();
    ASSERT_TRUE(navigationBar);
    ASSERT_TRUE(logoPanel);
    ASSERT_TRUE(tabPanel);
    EXPECT_FALSE(navigationBar->IsAttached());
    EXPECT_EQ(navigationBar->ItemCount(), 0);
    EXPECT_EQ(navigationBar->SelectedItem(), 0);
    EXPECT_FALSE(logoPanel->IsAttached());
    EXPECT_FALSE(tabPanel->IsAttached());
    EXPECT_NE(logoPanel.get(), tabPanel.get());
    ASSERT_EQ(statusPanels.Count(), kStatusPanelCount);
    // statusPanels is one-based, so indices run from 1 through kStatusPanelCount; At(0) is never
    // read.
    for (int i = 1; i <= kStatusPanelCount; ++i) {
        const skin::StatusPanel& panel = *statusPanels.At(i);
        EXPECT_EQ(panel.width, 0) << i;
        EXPECT_TRUE(panel.text.empty()) << i;
        EXPECT_TRUE(panel.icon.empty()) << i;
        EXPECT_EQ(panel.textColour, 0u) << i;
    }
    ExpectEverySkinListEmpty();
    EXPECT_EQ(skin::ToggleImageStrip().GetCount(), 0);
    DestroyGlobalObjects();
}

TEST(SkinGlobalObjects, TheSkinStartLoadsTheToggleStripIntoTheObjectsAlreadyBuilt) {
    CreateGlobalObjects();
    // The bar pointer is kept before the skin start and compared afterwards, to show the start
    // fills the toggle strip without replacing objects already built.
    const skin::NavigationBar* const bar = navigationBar.get();
    StartSkinModule();
    EXPECT_NE(skin::gdiplusToken, 0u);
    EXPECT_EQ(skin::ToggleImageStrip().GetCount(), 6) << "the check-box toggle strip's six cells";
    EXPECT_EQ(skin::controlTable.Count(), 0);
    EXPECT_EQ(navigationBar.get(), bar) << "the start builds nothing of the program's own";
    EXPECT_EQ(statusPanels.Count(), kStatusPanelCount);

    // Objects are destroyed before the module stops, and the checks below run only after both, so
    // they cover what each of the two calls releases.
    DestroyGlobalObjects();
    StopSkinModule();
    EXPECT_FALSE(navigationBar);
    EXPECT_FALSE(logoPanel);
    EXPECT_FALSE(tabPanel);
    EXPECT_EQ(statusPanels.Count(), 0);
    ExpectEverySkinListEmpty();
    EXPECT_EQ(skin::ToggleImageStrip().GetCount(), 0);
    EXPECT_EQ(skin::gdiplusToken, 0u);
    EXPECT_EQ(skin::startupGdiplusToken, 0u);
    // A second end shuts nothing down twice.
    StopSkinModule();
    EXPECT_EQ(skin::gdiplusToken, 0u);
}

}  // namespace
}  // namespace vendaxo::app
