/*
 * Turns a top-level window into a skinned frame. SkinWindow builds a registry entry from the
 * options, the window's original style and the current theme globals, then appends it to the skin
 * registry. With the returned 1-based index it adds caption tooltips, lays out the caption
 * buttons, sets up the status bar and skins the children. Only after that does it subclass the
 * window with FrameWindowProc. The order matters: the tooltip tools exist before the caption
 * layout places them, and the subclass goes in last, once the entry is marked registered.
 */
#include "skin/frame/SkinWindow.h"

#include "skin/frame/BackgroundPicture.h"
#include "skin/frame/CaptionButtons.h"
#include "skin/frame/ChildSkins.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameLayout.h"
#include "skin/frame/FrameWindowProc.h"

#include "skin/core/GlowText.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

namespace vendaxo::skin {
namespace {

constexpr int kMinimumCaptionHeight = 25;
constexpr int kSizingBorderWidth = 3;
constexpr int kMinTrackWidth = 200;
constexpr int kMinTrackHeight = 150;
constexpr int kButtonAreaHeight = 22;
constexpr COLORREF kTitleColour = 0xFFFFFF;
constexpr COLORREF kTitleHaloColour = 0x808080;
constexpr int kTitleFontSize = 12;
constexpr int kBoldTitle = 1;
constexpr COLORREF kStatusHaloColour = 0xFFFFFF;
constexpr int kStatusFontSize = 12;

// Uses the picture made ahead for these bytes and mode when one exists, and otherwise makes it
// now. Either way, the entry's base colour comes from the picture. Empty bytes leave the
// background fields as NewBlankSkinEntry set them.
void TakeBackgroundImage(SkinRegistryEntry& entry, const base::Bytes& picture) {
    if (picture.empty()) {
        return;
    }
    std::optional<FramePicture> made = TakeFramePictureMadeAhead(picture, entry.imageMode);
    if (!made) {
        made = MakeFramePicture(picture, entry.imageMode);
    }
    entry.baseColour = made->baseColour;
    entry.backgroundImage = std::move(made->image);
    entry.decodedBackgroundImage = std::move(made->decoded);
}

// Buttons are appended in the order help, menu, minimize, maximize, close. That is their order in
// captionButtons and in the tooltip tool ids 1..n that AddCaptionTips gives them.
void AddCaptionButtons(SkinRegistryEntry& entry) {
    const std::pair<bool, CaptionButtonKind> wanted[] = {
        {entry.hasHelpButton != 0, kHelpButton},
        {entry.hasMenuButton != 0, kMenuButton},
        {entry.hasMinimizeButton != 0, kMinimizeButton},
        {entry.hasMaximizeButton != 0, kMaximizeButton},
        {entry.hasCloseButton != 0, kCloseButton},
    };
    for (const auto& [condition, kind] : wanted) {
        if (condition) {
            entry.captionButtons.Append(NewCaptionButton(kind));
        }
    }
    // Measured after every wanted button has been appended.
    entry.buttonAreaWidth = CaptionButtonAreaWidth(entry.captionButtons);
    entry.buttonAreaHeight = kButtonAreaHeight;
    entry.buttonAreaY = 0;
}

std::unique_ptr<SkinRegistryEntry> BuildEntry(HWND window, LONG style,
                                              const SkinWindowOptions& options) {
    auto entry = NewBlankSkinEntry(window);
    entry->followerWindows.Clear();
    entry->captionButtons.Clear();
    entry->captionHeight = std::max(options.captionHeight, kMinimumCaptionHeight);
    entry->hasHelpButton = options.hasHelpButton;
    entry->hasMenuButton = options.hasMenuButton;
    // Minimize and maximize follow the window's style bits; the other buttons follow the options.
    entry->hasMinimizeButton = (style & WS_MINIMIZEBOX) != 0;
    entry->hasMaximizeButton = (style & WS_MAXIMIZEBOX) != 0;
    entry->frameShown = options.frameShown;
    entry->draggable = options.draggable;
    // The close button needs the frame shown: with frameShown false there is none, even when
    // noCloseButton is false.
    entry->hasCloseButton = !options.noCloseButton && options.frameShown;
    entry->sizable = options.sizable;
    entry->drawTitle = options.drawTitle;
    entry->noCaptionIcon = options.noCaptionIcon;
    entry->captionBand = options.captionBand;
    entry->imageMode = options.imageMode.value_or(themeImageMode);
    entry->fillColour = options.fillColour;
    entry->fillAlpha = options.fillAlpha;
    entry->minTrackWidth = kMinTrackWidth;
    entry->minTrackHeight = kMinTrackHeight;
    // The maximum track size is the primary screen size at the time the window is skinned.
    entry->maxTrackWidth = GetSystemMetrics(SM_CXSCREEN);
    entry->maxTrackHeight = GetSystemMetrics(SM_CYSCREEN);
    // Taken after imageMode is set, because the picture is made for that mode.
    TakeBackgroundImage(*entry, options.backgroundImage);
    entry->titleColour = kTitleColour;
    entry->titleHaloColour = kTitleHaloColour;
    entry->titleFont = kDefaultFontName;
    entry->titleFontSize = kTitleFontSize;
    entry->titleStyle = kBoldTitle;
    // A null or unloaded image leaves the button-image fields as the blank entry has them.
    if (options.buttonImage && options.buttonImage->IsLoaded()) {
        entry->hasButtonImage = 1;
        entry->buttonImage = *options.buttonImage;
    }
    // Comes last because it reads the has...Button flags set above.
    AddCaptionButtons(*entry);
    return entry;
}

void AddCaptionTips(SkinRegistryEntry& entry) {
    for (int i = 1; i <= entry.captionButtons.Count(); ++i) {
        CaptionButton& button = *entry.captionButtons.At(i);
        // Still empty: LayoutCaptionButtons places the tools.
        RECT tool = TruncatedRect(button.rect);
        // Tool id i is the button's 1-based position in captionButtons.
        entry.tooltip.AddTool(button.tipText.c_str(), static_cast<UINT>(i), &tool);
    }
}

void SetUpStatusBar(int index, const SkinWindowOptions& options) {
    // The status text defaults are set only for a window with a bar. When no panels are given, an
    // empty list is passed with the flag false. RelayoutStatusBar runs either way.
    if (options.statusBarHeight > 0) {
        LayoutStatusBar(index, options.statusBarHeight,
                        options.statusPanels.value_or(std::vector<StatusPanel>{}),
                        options.statusPanels.has_value());
        SkinRegistryEntry& entry = *SkinEntryAt(index);
        entry.statusTextColour = 0;
        entry.statusHaloColour = kStatusHaloColour;
        entry.statusFont = kDefaultFontName;
        entry.statusFontSize = kStatusFontSize;
    }
    RelayoutStatusBar(index);
}

}  // namespace

void SkinWindow(HWND window, const SkinWindowOptions& options) {
    if (FindSkinEntry(window) >= 1) {
        return;
    }
    // The style is read before WS_CLIPCHILDREN is cleared, and BuildEntry takes its minimize and
    // maximize flags from this original value.
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    SetWindowLongA(window, GWL_STYLE, style & ~WS_CLIPCHILDREN);
    const RECT client = ClientRectOf(window);
    // The first render draws the frame picture and copies it into the background cache,
    // both of the client's size.
    const SIZE clientSize{client.right, client.bottom};
    MakeSpareBitmapsAhead({clientSize, clientSize});
    // sizingBorderWidth is a shared global, so every call sets it to 3 for all frames.
    sizingBorderWidth = kSizingBorderWidth;
    std::unique_ptr<SkinRegistryEntry> built = BuildEntry(window, style, options);
    // The style is read again here, so WS_CLIPCHILDREN stays cleared while WS_SYSMENU is added.
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_SYSMENU);

    const int index = AppendSkinEntry(std::move(built));
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    // renderPending asks the next paint for a full render. The recorded client size is the size
    // the spare bitmaps were made for.
    entry.renderPending = 1;
    entry.renderedClientWidth = client.right;
    entry.renderedClientHeight = client.bottom;
    if (entry.frameShown) {
        entry.tooltip.Create(window);
    }
    AddCaptionTips(entry);
    LayoutCaptionButtons(index);
    SetUpStatusBar(index, options);
    SkinFrameChildren(index, window);

    // The entry is fetched again and checked against the window after the children are skinned. If
    // that lookup fails, registered stays unset and FrameWindowProc is never installed.
    SkinRegistryEntry* registered = FrameEntryAt(index, window);
    if (!registered) {
        return;
    }
    registered->registered = 1;
    SubclassWindow(window, &FrameWindowProc);
    // Read back after subclassing, so the entry holds the procedure that FrameWindowProc replaced.
    registered->previousProc = PreviousProcedure(window);
}

}  // namespace vendaxo::skin
