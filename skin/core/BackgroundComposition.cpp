/*
 * Builds the picture behind a control from one of four sources chosen by FindBackgroundOwner.
 * These are a window-owned container's frame picture, the layered source of a panel that is the
 * control itself, the picture of an enclosing panel, or the skin window's frame picture. Over that
 * copy it fills the control's own container face, or the face of the container that encloses it,
 * with an alpha fill. Group boxes, tab pages and given shapes get rounded faces through GDI+
 * paths. ComposeControlBackground returns a new pool DC of the control's size, while
 * PaintBackgroundBehind draws into a caller's DC at a given rectangle and uses only rectangular
 * faces.
 */
#include "skin/core/BackgroundComposition.h"

#include "skin/core/DibCanvas.h"
#include "skin/core/EdgeBands.h"

#include "skin/core/AlphaFill.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/RoundRectPath.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowProps.h"
#include "skin/core/WindowRects.h"

#include "gdiplus/Wrappers.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

// Compared with the window's class name to decide whether the face takes the tab page shape.
constexpr char kTabControlClass[] = "SysTabControl32";
// The corner size used for group box and tab page faces.
constexpr int kFaceCorner = 5;
// The group box's rounded path starts 5 rows down, while the flat face in PaintBackgroundBehind
// starts 4 rows down (kGroupBoxFillTop).
constexpr int kGroupBoxFaceTop = 5;
constexpr int kGroupBoxFillTop = 4;

struct Area {
    int width;
    int height;
};

Area AreaOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The panel's picture is a DC stored as a window property.
HDC PanelPicture(HWND panel) {
    return ReadHandleProp<HDC>(panel, prop::kWxkCj);
}

// Copies the source picture of the window's place (`origin`) plus the rectangle's
// offset to `destination` in `dc`.
void CopyFrom(HDC dc, POINT destination, const RECT& rect, HDC source, const RECT& origin) {
    const Area area = AreaOf(rect);
    BitBlt(dc, destination.x, destination.y, area.width, area.height, source,
           origin.left + rect.left, origin.top + rect.top, SRCCOPY);
}

struct Fill {
    COLORREF colour = 0;
    BYTE alpha = 0;
};

class Painter {
public:
    // canvas_ is built from graphics_, which is constructed first because it is declared first.
    explicit Painter(HDC dc) : canvas_(dc, graphics_) {}

    void FillPath(const gdiplus::GraphicsPathWrapper& path, Fill fill) {
        gdiplus::SolidBrushWrapper brush;
        brush.CreateSolidFill(RgbToArgb(fill.colour, fill.alpha));
        graphics_.FillPath(brush, path);
    }

    gdiplus::GraphicsWrapper& graphics() { return graphics_; }

private:
    gdiplus::GraphicsWrapper graphics_;
    // Declared after the graphics it binds: it goes first.
    DibCanvas canvas_;
};

Fill FillOf(const ContainerItem& container) {
    return {container.fillColour, container.fillAlpha};
}

const ContainerItem* ContainerOf(int registryIndex, HWND window) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    // Null when there is no registry entry; otherwise it is whatever At yields for the window's
    // container index.
    return entry ? entry->containerItems.At(FindContainerIndex(registryIndex, window)) : nullptr;
}

// A positive property marks a window whose face colour and alpha come from its parent's container.
bool TakesFaceFromParent(HWND window) {
    return ReadNumberProp(window, prop::kZqkLbId) > 0;
}

// The container that is a group box's parent and whose face shows around it.
const ContainerItem* FacedParentOfGroupBox(int registryIndex, HWND window,
                                           const ContainerItem& container) {
    // Only group boxes show a parent's face around them.
    if (container.kind != kGroupBoxContainer) {
        return nullptr;
    }
    const HWND parent = GetParent(window);
    const ContainerItem* outer = ContainerOf(registryIndex, parent);
    // The parent must have a container with a non-zero fill and a zero kWxkZpf property. A colour
    // of 0 counts as no face throughout this file, so a pure black face is never drawn.
    if (!outer || outer->fillColour == 0 || ReadNumberProp(parent, prop::kWxkZpf) != 0) {
        return nullptr;
    }
    return outer;
}

void AddGroupBoxShape(gdiplus::GraphicsPathWrapper& path, const RECT& rect) {
    // The path uses rect.right and rect.bottom as its extents. For rect {0,0,100,40} it spans x 0
    // to 100 and y 5 to 39 (a height of 34).
    AddRoundRectPathF(path, 0, kGroupBoxFaceTop, static_cast<float>(rect.right),
                      static_cast<float>(rect.bottom - kGroupBoxFaceTop - 1), kFaceCorner);
}

void FillFace(HDC dc, const RECT& rect, Fill fill) {
    FillWithAlpha(dc, rect, fill.colour, fill.alpha);
}

// A rounded face whose outline lies within `corner` of the edges of `outline`: its inside
// as one alpha fill, only the bands along the edges through GDI+, which fills over the
// path's whole bounds.
void FillRoundFace(HDC dc, const gdiplus::GraphicsPathWrapper& path, const RECT& outline,
                   int corner, Fill fill) {
    // The band covers the corner plus 2 pixels. With corner 5 and outline {0,0,100,60}, the inside
    // {7,7,93,53} is one flat fill and only the 7-pixel edge bands go through GDI+.
    const int band = corner + 2;
    const RECT inside{outline.left + band, outline.top + band, outline.right - band,
                      outline.bottom - band};
    // A face too small to have an inside is drawn only through the bands.
    if (inside.right > inside.left && inside.bottom > inside.top) {
        FillFace(dc, inside, fill);
    }
    // Each band fills the whole path, so the rounded edges come out of GDI+.
    DrawInEdgeBands(dc, outline, band, [&](gdiplus::GraphicsWrapper& graphics) {
        gdiplus::SolidBrushWrapper brush;
        brush.CreateSolidFill(RgbToArgb(fill.colour, fill.alpha));
        graphics.FillPath(brush, path);
    });
}

// A container's own face over a composed background.
void DrawOwnFace(HDC dc, HWND window, int registryIndex, const ContainerItem& container,
                 const RECT& rect, std::optional<PanelFaceShape> shape, bool tabShapeAllowed) {
    Fill fill = FillOf(container);
    // A window that takes its parent's face uses the parent container's colour and alpha; without
    // a parent container it draws no face at all.
    if (TakesFaceFromParent(window)) {
        const ContainerItem* parent = ContainerOf(registryIndex, GetParent(window));
        if (!parent) {
            return;
        }
        fill = FillOf(*parent);
    }
    const Area area = AreaOf(rect);
    // The tab shape applies only when the caller allows it; the last branch of
    // ComposeControlBackground passes false.
    const bool tabPage = tabShapeAllowed && GetClassNameText(window) == kTabControlClass;
    // A plain container, with no tab page and no shape, gets a flat fill over the whole area.
    if (container.kind != kGroupBoxContainer && !tabPage && !shape) {
        FillFace(dc, {0, 0, area.width, area.height}, fill);
        return;
    }
    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    if (container.kind == kGroupBoxContainer) {
        AddGroupBoxShape(path, rect);
        // A group box face is filled wholly through GDI+, with no split into bands.
        Painter(dc).FillPath(path, fill);
        return;
    }
    RECT outline{};
    int corner = 0;
    if (tabPage) {
        // The path is one pixel narrower and shorter than the tab page outline, so its right and
        // bottom edges fall inside it.
        outline = GetTabPageRect(window);
        corner = kFaceCorner;
        AddRoundRectPathF(path, static_cast<float>(outline.left), static_cast<float>(outline.top),
                          static_cast<float>(outline.right - outline.left - 1),
                          static_cast<float>(outline.bottom - outline.top - 1), corner);
    } else {
        // The shape insets the face evenly: an inset of 2 on a 100x50 area gives outline
        // {2,2,98,48} and a 96x46 path.
        const int q = shape->inset;
        outline = {q, q, area.width - q, area.height - q};
        corner = shape->cornerSize;
        AddRoundRectPath(path, static_cast<float>(q), static_cast<float>(q),
                         static_cast<float>(area.width - 2 * q),
                         static_cast<float>(area.height - 2 * q), corner);
    }
    FillRoundFace(dc, path, outline, corner, fill);
}

bool HasFace(HWND window, const ContainerItem& container) {
    // A face exists when the container has a non-zero colour or takes its parent's colour.
    return container.fillColour != 0 || TakesFaceFromParent(window);
}

void FillWhole(HDC dc, const RECT& rect, const ContainerItem* container) {
    if (container && container->fillColour != 0) {
        const Area area = AreaOf(rect);
        FillFace(dc, {0, 0, area.width, area.height}, FillOf(*container));
    }
}

// The parent's face around a group box: everywhere outside the group box's outline.
void DrawParentFaceAround(HDC dc, const RECT& rect, const ContainerItem& parent) {
    Painter painter(dc);
    gdiplus::GraphicsPathWrapper outline;
    outline.CreatePath();
    AddGroupBoxShape(outline, rect);
    const float right = static_cast<float>(rect.right);
    const float bottom = static_cast<float>(rect.bottom);
    // The clip is the rectangle minus the group box outline, so filling the full rectangle colours
    // only the top strip and the corners outside the rounded face.
    painter.graphics().SetClipRect(0, 0, right, bottom);
    painter.graphics().SetClipPath(outline, Gdiplus::CombineModeExclude);
    gdiplus::GraphicsPathWrapper all;
    all.CreatePath();
    all.AddPathRectangle(0, 0, right, bottom);
    painter.FillPath(all, FillOf(parent));
    // The clip is reset before the painter's canvas goes out of scope.
    painter.graphics().ResetClip();
}

// The pool DC is sized to the rectangle but starts at the origin, so everything drawn into it uses
// 0-based coordinates.
PooledMemoryDc NewPoolDc(const RECT& rect) {
    const Area area = AreaOf(rect);
    return CreateMemoryDcForRect({0, 0, area.width, area.height});
}

}  // namespace

PooledMemoryDc ComposeControlBackground(HWND control, const RECT& rect,
                                        std::optional<PanelFaceShape> shape) {
    PooledMemoryDc dc = NewPoolDc(rect);
    if (!dc) {
        // When the pool cannot make a DC, the empty one is handed back as it is.
        return dc;
    }
    int registryIndex = 0;
    int containerIndex = 0;
    HWND panel = nullptr;
    // FindBackgroundOwner fills in registryIndex, containerIndex and panel. The branches are then
    // tried in this order: window-owned, the control is its own panel, the control is inside a
    // panel, and otherwise the skin window's frame.
    const bool ownedByWindow =
        FindBackgroundOwner(control, registryIndex, containerIndex, panel, true);
    constexpr POINT kOrigin{0, 0};

    if (ownedByWindow) {
        const SkinRegistryEntry& entry = *SkinEntryAt(registryIndex);
        // The frame picture is read at the control's place in its container rather than in the
        // skin window.
        CopyFrom(dc.get(), kOrigin, rect, entry.frameDc.get(), GetRectInContainer(control));
        const ContainerItem* own = ContainerOf(registryIndex, control);
        if (own && HasFace(control, *own)) {
            DrawOwnFace(dc.get(), control, registryIndex, *own, rect, shape, true);
        }
        return dc;
    }

    if (panel == control) {
        // A control that is its own panel copies from the source window held in kMbZpf when that
        // is set, otherwise from the skin window's frame. No face is drawn over it.
        if (const HWND source = ReadHandleProp<HWND>(control, prop::kMbZpf)) {
            CopyFrom(dc.get(), kOrigin, rect, PanelPicture(source),
                     GetRectRelativeTo(source, control));
        } else if (const SkinRegistryEntry* entry = SkinEntryAt(FindSkinWindowIndex(control))) {
            CopyFrom(dc.get(), kOrigin, rect, entry->frameDc.get(), GetRectInSkinWindow(control));
        }
        return dc;
    }

    if (panel) {
        CopyFrom(dc.get(), kOrigin, rect, PanelPicture(panel), GetRectRelativeTo(panel, control));
        // A zero registry index falls back to the skin window found from the control.
        const int owner = registryIndex ? registryIndex : FindSkinWindowIndex(control);
        const SkinRegistryEntry* entry = SkinEntryAt(owner);
        if (!entry) {
            return dc;
        }
        if (const ContainerItem* own = ContainerOf(owner, control)) {
            if (HasFace(control, *own)) {
                DrawOwnFace(dc.get(), control, owner, *own, rect, shape, true);
            }
            return dc;
        }
        // A control that is not a container takes the face of the container enclosing it within
        // the panel. FillWhole draws nothing when that container is null or its colour is 0.
        FillWhole(dc.get(), rect,
                  entry->containerItems.At(FindEnclosingContainer(owner, control, panel)));
        return dc;
    }

    const int owner = registryIndex ? registryIndex : FindSkinWindowIndex(control);
    const SkinRegistryEntry* entry = SkinEntryAt(owner);
    if (!entry) {
        return {};  // the DC goes back to the pool
    }
    // The frame picture is read at the control's place in the skin window.
    CopyFrom(dc.get(), kOrigin, rect, entry->frameDc.get(), GetRectInSkinWindow(control));
    if (const ContainerItem* own = ContainerOf(owner, control)) {
        if (HasFace(control, *own)) {
            if (const ContainerItem* outer = FacedParentOfGroupBox(owner, control, *own)) {
                // The parent's colour goes down first around the group box, so the group box's own
                // face is drawn over corners that already carry it.
                DrawParentFaceAround(dc.get(), rect, *outer);
            }
            DrawOwnFace(dc.get(), control, owner, *own, rect, shape, false);
        }
        return dc;
    }
    FillWhole(dc.get(), rect,
              entry->containerItems.At(FindEnclosingContainer(owner, control, nullptr)));
    return dc;
}

// Follows the same branches as ComposeControlBackground but draws into target at rect's own
// position. Every face is a plain rectangle: there is no GDI+ path, no tab or shape rounding, and
// no colour taken from a parent.
void PaintBackgroundBehind(HWND window, HDC target, const RECT& rect) {
    int registryIndex = 0;
    int containerIndex = 0;
    HWND panel = nullptr;
    const bool ownedByWindow =
        FindBackgroundOwner(window, registryIndex, containerIndex, panel, true);
    // rect is both where the picture lands and how far into the window's place it is read. For
    // rect {10,4,50,20}, a 40x16 block is read at origin + (10,4) and written to target at (10,4).
    const POINT place{rect.left, rect.top};
    // A container's own face, as a rectangle; a group box's starts 4 pixels lower.
    const auto ownFace = [&](const ContainerItem& container) {
        if (container.fillColour == 0) {
            return;
        }
        RECT face = rect;
        if (container.kind == kGroupBoxContainer) {
            // The group box face starts 4 rows below the rectangle's top.
            face.top += kGroupBoxFillTop;
        }
        FillFace(target, face, FillOf(container));
    };

    if (ownedByWindow) {
        CopyFrom(target, place, rect, SkinEntryAt(registryIndex)->frameDc.get(),
                 GetRectInContainer(window));
        if (const ContainerItem* own = ContainerOf(registryIndex, window)) {
            ownFace(*own);
        }
        return;
    }

    if (panel == window) {
        if (const HWND source = ReadHandleProp<HWND>(window, prop::kMbZpf)) {
            CopyFrom(target, place, rect, PanelPicture(source), GetRectRelativeTo(source, window));
        } else if (const SkinRegistryEntry* entry = SkinEntryAt(FindSkinWindowIndex(window))) {
            CopyFrom(target, place, rect, entry->frameDc.get(), GetRectInSkinWindow(window));
        }
        return;
    }

    if (panel) {
        CopyFrom(target, place, rect, PanelPicture(panel), GetRectRelativeTo(panel, window));
        const int owner = registryIndex ? registryIndex : FindSkinWindowIndex(window);
        const SkinRegistryEntry* entry = SkinEntryAt(owner);
        if (!entry) {
            return;
        }
        if (const ContainerItem* own = ContainerOf(owner, window)) {
            ownFace(*own);
            return;
        }
        const ContainerItem* enclosing =
            entry->containerItems.At(FindEnclosingContainer(owner, window, panel));
        if (enclosing && enclosing->fillColour != 0) {
            FillFace(target, rect, FillOf(*enclosing));
        }
        return;
    }

    const int owner = registryIndex ? registryIndex : FindSkinWindowIndex(window);
    const SkinRegistryEntry* entry = SkinEntryAt(owner);
    if (!entry) {
        return;
    }
    CopyFrom(target, place, rect, entry->frameDc.get(), GetRectInSkinWindow(window));
    const ContainerItem* own = ContainerOf(owner, window);
    if (!own) {
        // Unlike the panel branch, a window with no container of its own uses the containerIndex
        // from FindBackgroundOwner rather than FindEnclosingContainer.
        const ContainerItem* found = entry->containerItems.At(containerIndex);
        if (found && found->fillColour != 0) {
            FillFace(target, rect, FillOf(*found));
        }
        return;
    }
    if (const ContainerItem* outer = FacedParentOfGroupBox(owner, window, *own)) {
        // The parent's colour over the rows above the group box's own face.
        const LONG faceTop = std::min<LONG>(rect.top + kGroupBoxFillTop, rect.bottom);
        FillFace(target, {rect.left, rect.top, rect.right, faceTop}, FillOf(*outer));
    }
    // The window's own face then fills from 4 rows down, so it meets the parent's strip without
    // overlapping it.
    ownFace(*own);
}

}  // namespace vendaxo::skin
