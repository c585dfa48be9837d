/*
 * Renders a skinned frame's client-area picture into a fresh pool memory DC: background and border
 * first, then snapshots of the bare caption band and status strip, then the caption title and
 * buttons and the status panels. The finished picture is copied into a background cache whose DC
 * is published as a window property. When presenting, the picture is copied onto the window with
 * children clipped out, the rounded window region is renewed if needed, and the skinned child
 * controls are told to repaint. RenderFrame is the entry point, and the helpers rely on its check
 * of the registry index.
 */
#include "skin/frame/FrameRenderer.h"

#include "skin/frame/CaptionPainting.h"
#include "skin/core/DibCanvas.h"
#include "skin/frame/FrameBackground.h"
#include "skin/frame/FrameBorder.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/StatusPanelPainting.h"

#include "skin/core/ChildClipping.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {
namespace {

// The width and height of the ellipse that rounds each corner of the window region.
constexpr int kRegionCorner = 5;

// Copies a part of the frame picture into a snapshot made to its size.
PooledMemoryDc Snapshot(HDC frame, int x, int y, int width, int height) {
    PooledMemoryDc snapshot = CreateMemoryDcForRect({0, 0, width, height});
    BitBlt(snapshot.get(), 0, 0, width, height, frame, x, y, SRCCOPY);
    return snapshot;
}

void DrawBackgroundAndBorder(int registryIndex, HDC frame) {
    // Only RenderFrame reaches here, after checking that the entry exists.
    const SkinRegistryEntry& entry = *SkinEntryAt(registryIndex);
    gdiplus::GraphicsWrapper graphics;
    const DibCanvas canvas(frame, graphics);
    PaintFrameBackground(graphics, registryIndex);
    if (entry.frameShown) {
        DrawFrameBorder(registryIndex, graphics);
    }
}

// The drawing modes a painter may leave set (the glow text sets them all), which the
// next painter of the same render draws with.
struct DrawingModes {
    // The defaults stand when no caption was drawn, as on a frame that is not shown.
    int smoothing = Gdiplus::SmoothingModeDefault;
    int interpolation = Gdiplus::InterpolationModeDefault;
    int compositingQuality = Gdiplus::CompositingQualityDefault;
    int pixelOffset = Gdiplus::PixelOffsetModeDefault;
};

DrawingModes ModesOf(const gdiplus::GraphicsWrapper& graphics) {
    return {graphics.GetSmoothingMode(), graphics.GetInterpolationMode(),
            graphics.GetCompositingQuality(), graphics.GetPixelOffsetMode()};
}

void SetModes(gdiplus::GraphicsWrapper& graphics, const DrawingModes& modes) {
    graphics.SetSmoothingMode(modes.smoothing);
    graphics.SetInterpolationMode(modes.interpolation);
    graphics.SetCompositingQuality(modes.compositingQuality);
    graphics.SetPixelOffsetMode(modes.pixelOffset);
}

// The title and the buttons draw over the caption band alone, the panels over the
// status strip: GDI+ works over the whole bitmap it is given for some figures.
DrawingModes DrawCaption(int registryIndex, HDC frame) {
    const SkinRegistryEntry& entry = *SkinEntryAt(registryIndex);
    gdiplus::GraphicsWrapper graphics;
    const DibCanvas canvas(frame, graphics, CaptionPaintArea(entry));
    if (entry.drawTitle) {
        DrawCaptionTitle(registryIndex, graphics, true);
    }
    for (int i = 1; i <= entry.captionButtons.Count(); ++i) {
        DrawCaptionButton(registryIndex, i, graphics, true);
    }
    // The modes are read before `graphics` goes out of scope at the end of this function.
    return ModesOf(graphics);
}

void DrawStatusBar(int registryIndex, HDC frame, const DrawingModes& modes) {
    const SkinRegistryEntry& entry = *SkinEntryAt(registryIndex);
    gdiplus::GraphicsWrapper graphics;
    const DibCanvas canvas(frame, graphics, StatusStripArea(entry));
    SetModes(graphics, modes);
    for (int i = 1; i <= entry.statusPanels.Count(); ++i) {
        DrawStatusPanel(registryIndex, graphics, true, i);
    }
}

void DrawFrameParts(int registryIndex, int width) {
    SkinRegistryEntry& entry = *SkinEntryAt(registryIndex);
    const HDC frame = entry.frameDc.get();
    DrawBackgroundAndBorder(registryIndex, frame);
    // The snapshots are taken after the background and border but before the title, buttons and
    // panels, so they hold the bare backdrop those parts are drawn over; taking them later would
    // copy the parts into them.
    if (entry.frameShown) {
        entry.captionSnapshotDc = Snapshot(frame, 0, 0, width, entry.captionHeight);
    }
    if (entry.statusBarHeight > 0) {
        const BoxRect& strip = entry.statusStripRect;
        entry.statusSnapshotDc = Snapshot(frame, strip.x, strip.y, strip.width, strip.height);
    }
    DrawingModes modes;
    if (entry.frameShown) {
        modes = DrawCaption(registryIndex, frame);
    }
    if (entry.statusBarHeight > 0) {
        DrawStatusBar(registryIndex, frame, modes);
    }
}

template <typename Item>
void ForEachDirectChild(const OneBasedList<Item>& items, HWND parent, void (*action)(HWND window)) {
    items.ForEach([&](const Item& item) {
        if (item.window && GetParent(item.window) == parent) {
            action(item.window);
        }
    });
}

void InvalidateWithErase(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
}

void InvalidateWithoutErase(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

void InvalidateListControl(HWND window) {
    InvalidateControlAndChildren(window, true);
}

template <typename Item, typename Mark>
bool MarkIfListed(const OneBasedList<Item>& items, HWND window, Mark mark) {
    // FindIndex gives a 1-based position, or 0 when no item holds the window.
    const int index = items.FindIndex([window](const Item& item) { return item.window == window; });
    if (index < 1) {
        return false;
    }
    mark(*items.At(index));
    return true;
}

bool HasWindowRegion(HWND window) {
    RECT box{};
    // GetWindowRgnBox returns ERROR when the window has no region.
    return GetWindowRgnBox(window, &box) != ERROR;
}

// Setting a region costs a round of window messages and a repaint of what it uncovers:
// it is made again only for a new size, or when the window lost it.
bool RegionOutdated(const SkinRegistryEntry& entry, int width, int height) {
    return entry.regionWidth != width || entry.regionHeight != height ||
           !HasWindowRegion(entry.window);
}

}  // namespace

void RenderFrame(int registryIndex, HDC target, bool present) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const HWND window = entry->window;
    const RECT client = ClientRectOf(window);
    const int width = client.right;
    const int height = client.bottom;
    // The region is only handled when presenting a shown frame.
    if (entry->frameShown && present && RegionOutdated(*entry, width, height)) {
        ApplyRoundRegion(window);
        // Setting the region sends the window messages.
        entry = FrameEntryAt(registryIndex, window);
        // If those messages removed or reassigned the window's entry, the render stops here.
        if (!entry) {
            return;
        }
        entry->regionWidth = width;
        entry->regionHeight = height;
    }
    // Each render starts on a new DC of the current client size, which replaces the previous
    // picture.
    entry->frameDc = CreateMemoryDcForRect({0, 0, width, height});
    DrawFrameParts(registryIndex, width);
    entry->backgroundCacheDc = CreateMemoryDcForRect({0, 0, width, height});
    BitBlt(entry->backgroundCacheDc.get(), 0, 0, width, height, entry->frameDc.get(), 0, 0,
           SRCCOPY);
    // The generation counts each new background cache; the cache's DC handle is also stored in the
    // kCkGgcj window property.
    ++entry->cacheGeneration;
    WriteHandleProp(window, prop::kCkGgcj, entry->backgroundCacheDc.get());
    if (present) {
        const auto copyOnto = [&](HDC dc) {
            BitBlt(dc, 0, 0, width, height, entry->frameDc.get(), 0, 0, SRCCOPY);
        };
        // A caller's DC is first clipped against the children; without one, a client DC that
        // leaves out the children is used, so neither path paints over child controls.
        if (target) {
            ClipChildrenFromDc(window, target);
            copyOnto(target);
        } else {
            copyOnto(ClientDcWithoutChildren(window).get());
        }
    }
    // The sizes rendered are recorded whether or not the picture was presented.
    entry->renderPending = 0;
    entry->renderedClientWidth = width;
    entry->renderedClientHeight = height;
    if (present) {
        // The children repaint over the newly presented frame.
        InvalidateSkinnedChildren(registryIndex);
    }
}

void ApplyRoundRegion(HWND window) {
    // Clearing a region the window does not have would cost the same round of messages
    // and display updates as setting one, for nothing.
    if (HasWindowRegion(window)) {
        // Passing no region removes the current one.
        SetWindowRgn(window, nullptr, TRUE);
    }
    // Without SWP_NOACTIVATE every render would take the activation for its window.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT client = ClientRectOf(window);
    // The box reaches one past the client's right and bottom, so a client 400 by 300 gets a region
    // from (0,0) to (401,301), with 5 by 5 corners.
    base::UniqueRegion region(CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1,
                                                 kRegionCorner, kRegionCorner));
    // The system owns the region from here on.
    SetWindowRgn(window, region.release(), TRUE);
}

// List controls are invalidated together with their visible children, and combo boxes and edits
// are invalidated with erase. Buttons, trackbars, progress bars and up-down controls are
// invalidated without erase. Only direct children of the frame count.
void InvalidateSkinnedChildren(int registryIndex) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const HWND window = entry->window;
    ForEachDirectChild(entry->listControlItems, window, &InvalidateListControl);
    ForEachDirectChild(entry->comboItems, window, &InvalidateWithErase);
    ForEachDirectChild(entry->editItems, window, &InvalidateWithErase);
    ForEachDirectChild(entry->buttonItems, window, &InvalidateWithoutErase);
    ForEachDirectChild(entry->trackbarItems, window, &InvalidateWithoutErase);
    ForEachDirectChild(entry->progressBarItems, window, &InvalidateWithoutErase);
    ForEachDirectChild(entry->upDownItems, window, &InvalidateWithoutErase);
}

void InvalidateControlAndChildren(HWND window, bool withChildren) {
    const int owner = ReadNumberProp(window, prop::kHwFuId);
    if (SkinRegistryEntry* entry = owner > 0 ? SkinEntryAt(owner) : nullptr) {
        // The lists are searched in order, and || stops at the first list that holds the window,
        // so only one item is marked.
        MarkIfListed(entry->containerItems, window,
                     [](ContainerItem& item) { item.faceDirty = item.faceInvalidated = 1; }) ||
            MarkIfListed(entry->genericControlItems, window,
                         [](GenericControlItem& item) { item.repaintDue = 1; }) ||
            MarkIfListed(entry->labelItems, window, [](LabelItem& item) { item.dirty = 1; }) ||
            MarkIfListed(entry->listControlItems, window,
                         [](ListControlItem& item) { item.repaintDue = 1; });
    }
    InvalidateRect(window, nullptr, TRUE);
    // Children are enumerated one level deep, and hidden ones are skipped.
    if (!withChildren) {
        return;
    }
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(window, child, nullptr, nullptr)) {
        if (IsWindowVisible(child)) {
            InvalidateRect(child, nullptr, TRUE);
        }
    }
}

}  // namespace vendaxo::skin
