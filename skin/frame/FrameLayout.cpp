/*
 * Computes client-coordinate boxes for a skinned frame's caption buttons and status bar and stores
 * them in the registry entry, where the hit tests and painters read them. The caption buttons sit
 * in a right-aligned area and keep their tooltip tools in step. LayoutStatusBar records the panels
 * and their heights, and RelayoutStatusBar then sets the strip, every panel's x and the share
 * widths from the current client size.
 */
#include "skin/frame/FrameLayout.h"

#include "skin/frame/CaptionButtons.h"
#include "skin/frame/FrameEntry.h"

#include "skin/core/SkinState.h"

namespace vendaxo::skin {
namespace {

constexpr int kButtonAreaHeight = 22;
constexpr int kButtonPitch = 27;
constexpr int kButtonBoxWidth = 26;
constexpr int kCloseButtonBoxWidth = 40;
constexpr int kButtonBoxHeight = 18;
constexpr int kFirstButtonX = 2;
constexpr int kFirstButtonY = 1;
constexpr int kShareWidth = -1;

}  // namespace

int FrameInset(const SkinRegistryEntry& entry) {
    return entry.frameShown ? sizingBorderWidth : 0;
}

void LayoutCaptionButtons(int registryIndex) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    if (entry->window) {
        // The area's right edge meets the client's: a client 500 wide and an area 100 wide give
        // buttonAreaX 401.
        entry->buttonAreaX = ClientRectOf(entry->window).right - entry->buttonAreaWidth + 1;
        entry->buttonAreaHeight = kButtonAreaHeight;
    }
    const float x0 = static_cast<float>(entry->buttonAreaX + kFirstButtonX);
    const float y0 = static_cast<float>(entry->buttonAreaY + kFirstButtonY);
    for (int i = 1; i <= entry->captionButtons.Count(); ++i) {
        CaptionButton& button = *entry->captionButtons.At(i);
        const int width = button.kind == kCloseButton ? kCloseButtonBoxWidth : kButtonBoxWidth;
        // Button 2 in an area at (401,0) starts at x 430, y 1; the close button's box is 40 wide
        // and the others are 26.
        button.rect = {x0 + static_cast<float>(kButtonPitch * (i - 1)), y0,
                       static_cast<float>(width), static_cast<float>(kButtonBoxHeight)};
        // Tooltip tool ids are the 1-based button positions.
        const UINT tool = static_cast<UINT>(i);
        entry->tooltip.SetToolRect(tool, TruncatedRect(button.rect));
        entry->tooltip.UpdateToolText(tool, button.tipText.c_str());
    }
}

void LayoutStatusBar(int registryIndex, int height, const std::vector<StatusPanel>& panels,
                     bool panelsGiven) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    entry->statusBarHeight = height;
    const int b = FrameInset(*entry);
    const RECT client = ClientRectOf(entry->window);
    // A client 300 high with a border of 4 and a bar 20 high puts the strip at y 275.
    entry->statusStripRect = {b, client.bottom - b - height - 1, client.right - 2 * b,
                              entry->statusBarHeight};
    entry->statusPanels.Clear();
    entry->statusPanelRects.Clear();
    if (!panelsGiven) {
        StatusPanel& whole = entry->statusPanels.AppendNew();
        whole.width = kShareWidth;
        entry->statusPanelRects.AppendNew() = entry->statusStripRect;
        return;
    }
    for (const StatusPanel& panel : panels) {
        entry->statusPanels.AppendNew() = panel;
        BoxRect& rect = entry->statusPanelRects.AppendNew();
        rect.y = entry->statusStripRect.y;
        rect.height = entry->statusBarHeight;
        // The widths of share panels, and the x of every panel, are left for RelayoutStatusBar.
        if (panel.width != kShareWidth) {
            rect.width = panel.width;
        }
    }
}

void RelayoutStatusBar(int registryIndex) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const int b = FrameInset(*entry);
    const RECT client = ClientRectOf(entry->window);
    BoxRect& strip = entry->statusStripRect;
    strip.x = b;
    strip.y = client.bottom - entry->statusBarHeight - b - 1;
    strip.width = client.right - 2 * b;

    const auto isShare = [&](int i) {
        const StatusPanel* panel = entry->statusPanels.At(i);
        return panel && panel->width == kShareWidth;
    };
    const int count = entry->statusPanelRects.Count();
    int fixed = 0;
    int shares = 0;
    for (int i = 1; i <= count; ++i) {
        if (isShare(i)) {
            ++shares;
        } else if (const StatusPanel* panel = entry->statusPanels.At(i)) {
            fixed += panel->width;
        }
    }
    // Example: a client 408 wide, a border of 4, fixed widths totalling 150 and two share panels
    // give each share (400 - 150) / 2 = 125, truncated toward zero.
    const int share =
        shares > 0 ? static_cast<int>(static_cast<double>(client.right - 2 * b - fixed) / shares)
                   : 0;
    int x = b;
    // Panels are placed left to right from the border; fixed panels keep the width LayoutStatusBar
    // gave them.
    for (int i = 1; i <= count; ++i) {
        BoxRect& rect = *entry->statusPanelRects.At(i);
        rect.y = strip.y;
        rect.x = x;
        if (isShare(i)) {
            rect.width = share;
        }
        x += rect.width;
    }
}

}  // namespace vendaxo::skin
