/*
 * Applies theme settings to every skinned window and a few per-window settings to one skinned
 * frame. SetSkinTheme updates the shared globals themeColour, themeBaseColour, themeImageMode and
 * themeImage. It then walks the skin registry so that each window drops its control brushes and is
 * rendered again or invalidated. SetCloseAnimation and SetStatusBarTextStyle look the window up
 * with FrameEntryOf, return 0 when it has no frame entry, and otherwise only overwrite fields of
 * that entry. SkinPanel hands a panel to SkinPanelContainer at most once per owner window.
 */
#include "skin/frame/SkinSettings.h"

#include "skin/frame/ChildSkins.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/ImageColours.h"
#include "skin/frame/MessageBoxProc.h"

#include "skin/core/ChildClipping.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {
namespace {

// The sample count handed to AverageImageColour when a picture is given.
constexpr int kColourSamples = 2000;
// Modes 0 and 1 both get a picture faded by MakeFadedImage and differ only in its boolean flag,
// which is true for mode 0. Every other mode keeps the picture unfaded.
constexpr int kFadedRightMode = 0;
constexpr int kFadedLeftMode = 1;

// Message boxes are subclassed with MessageBoxProc, so comparing the current window procedure
// tells them apart from other skinned frames.
bool RunsMessageBoxProc(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == &MessageBoxProc;
}

// The faded modes read themeBaseColour, so SetSkinTheme must set it before calling this. Otherwise
// a file is loaded and re-encoded as PNG, whatever its format on disk, and without a file the
// given bytes are returned as they are.
base::Bytes ThemePicture(const SkinTheme& theme) {
    switch (theme.pictureMode) {
        case kFadedRightMode:
            return MakeFadedImage(theme.pictureBytes, std::nullopt, themeBaseColour, true,
                                  theme.pictureFile);
        case kFadedLeftMode:
            return MakeFadedImage(theme.pictureBytes, std::nullopt, themeBaseColour, false,
                                  theme.pictureFile);
        default:
            break;
    }
    if (theme.pictureFile.empty()) {
        return theme.pictureBytes;
    }
    gdiplus::ImageWrapper picture;
    picture.LoadImageFromFile(theme.pictureFile);
    return picture.SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
}

// Every visible skinned window shows the new theme from its next paint. A message box
// paints its own frame picture, which a render would replace: it is only invalidated.
void RefreshSkinnedWindows() {
    // Registry indexes are 1-based. Hidden windows also drop their control brushes; only the
    // repaint is skipped for them.
    for (int index = 1; index <= skinRegistry.Count(); ++index) {
        const HWND window = skinRegistry.At(index)->window;
        ResetControlBrushes(window);
        if (!IsWindowVisible(window)) {
            continue;
        }
        if (!RunsMessageBoxProc(window)) {
            RenderFrame(index, nullptr, false);
        }
        InvalidateRect(window, nullptr, FALSE);
        // Child caches are marked dirty before the children are invalidated, so their repaint does
        // not reuse what was cached under the old theme.
        MarkChildCachesDirty(window);
        InvalidateVisibleChildren(window);
    }
}

}  // namespace

void SetSkinTheme(const SkinTheme& theme) {
    // Comparing the optional with kFollowBaseColour is true only when a theme colour was given and
    // equals 0xFFFFFFFF. An absent theme colour restores kStartupThemeColour instead.
    const bool follow = theme.themeColour == kFollowBaseColour;
    if (!follow) {
        themeColour = theme.themeColour.value_or(kStartupThemeColour);
    }
    const bool hasPicture = !theme.pictureFile.empty() || !theme.pictureBytes.empty();
    // The accent colour set above stays even when the call returns here. Background and picture
    // are then unchanged and no window is refreshed, so in follow mode nothing changes at all.
    if (!hasPicture && !theme.baseColour) {
        return;
    }
    if (hasPicture) {
        const COLORREF average = AverageImageColour(theme.pictureBytes, kColourSamples,
                                                    std::nullopt, 0, theme.pictureFile);
        // Without baseColour the picture's average colour becomes the background colour. With
        // baseColour given, that colour wins and the average goes unused.
        themeBaseColour = theme.baseColour.value_or(average);
        themeImageMode = theme.pictureMode;
        themeImage = ThemePicture(theme);
    } else {
        // themeImage is emptied so that no earlier picture survives a colour-only theme.
        themeImage.clear();
        themeBaseColour = *theme.baseColour;
    }
    // Following is applied after the base colour is settled, so the accent equals the new
    // background colour, whether it came from the picture or was given.
    if (follow) {
        themeColour = themeBaseColour;
    }
    RefreshSkinnedWindows();
}

// A window without a frame entry returns early, so its dropped combo lists are not freed either,
// even with includeDroppedLists set. Null windows in the item lists are skipped.
void ResetControlBrushes(HWND window, bool includeDroppedLists) {
    const SkinRegistryEntry* entry = FrameEntryOf(window);
    if (!entry) {
        return;
    }
    const auto freeBrush = [](HWND control) {
        if (control) {
            FreePropertyObject(control, prop::kKjDxjb);
        }
    };
    entry->listControlItems.ForEach([&](const ListControlItem& item) { freeBrush(item.window); });
    entry->editItems.ForEach([&](const EditItem& item) { freeBrush(item.window); });
    if (includeDroppedLists) {
        for (const HWND list : droppedListWindows) {
            freeBrush(list);
        }
        // Cleared after freeing, so a later call does not free these lists again.
        droppedListWindows.clear();
    }
}

int SetCloseAnimation(HWND window, int animation) {
    SkinRegistryEntry* entry = FrameEntryOf(window);
    if (!entry) {
        return 0;
    }
    entry->closeAnimation = animation;
    return 1;
}

int SetStatusBarTextStyle(HWND window, const StatusTextStyle& style) {
    SkinRegistryEntry* entry = FrameEntryOf(window);
    if (!entry) {
        return 0;
    }
    // The flags are stored as 1 or 0. Both colours are always overwritten, while the font face and
    // size change only when they are given.
    entry->statusInverseText = style.inverse ? 1 : 0;
    entry->statusHalo = style.halo ? 1 : 0;
    entry->statusTextColour = style.textColour;
    entry->statusHaloColour = style.haloColour;
    if (style.fontFace) {
        entry->statusFont = *style.fontFace;
    }
    if (style.fontSize) {
        entry->statusFontSize = *style.fontSize;
    }
    return 1;
}

void SkinPanel(HWND window, int containerMode, COLORREF fillColour, int fillAlpha, int framed) {
    const int owner = FindSkinWindowIndex(window);
    // Nothing happens for a window that belongs to no skinned window (index below 1) or is already
    // one of its containers.
    if (owner < 1 || FindContainerIndex(owner, window) > 0) {
        return;
    }
    // Only the low byte of fillAlpha is kept: 256 becomes 0, and 255 stays 255.
    SkinPanelContainer(window, containerMode, fillColour, fillAlpha & 0xFF, framed);
}

}  // namespace vendaxo::skin
