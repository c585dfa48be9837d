/*
 * Hit-tests points on a skinned frame against the caption-button area, the caption buttons, the
 * status strip and its panels, all read from the frame's registry entry. It also tests them
 * against border zones computed from the client rectangle and the global sizing-border width. Each
 * sizing zone picks the cursor shown and the SC_SIZE command sent. BeginSizeOrDrag uses the zones
 * on a press, handing sizing or dragging to the system's modal loop through WM_SYSCOMMAND or
 * WM_NCLBUTTONDOWN.
 */
#include "skin/frame/FrameHitTests.h"

#include "skin/frame/CaptionButtons.h"
#include "skin/frame/FrameEntry.h"

#include "skin/core/SkinState.h"

#include <windowsx.h>

namespace vendaxo::skin {
namespace {

// Corners reach 10 pixels along each edge, further than the sizing border's width, which bounds
// the edge zones.
constexpr int kCornerZone = 10;
constexpr int kAreaLeftReach = 2;
// The top three rows above the caption buttons stay free for sizing the top edge, and the outer
// five pixels of the status bar stay free for sizing its edges.
constexpr int kButtonsFreeRows = 3;
constexpr int kStatusBarMargin = 5;

// A point on a box's edge counts as outside, so two touching boxes never both hold a point.
bool StrictlyInside(const FloatBox& box, int x, int y) {
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    return box.x < px && px < box.x + box.width && box.y < py && py < box.y + box.height;
}

bool StrictlyInside(const BoxRect& box, int x, int y) {
    return box.x < x && x < box.x + box.width && box.y < y && y < box.y + box.height;
}

void SetSystemCursor(LPCSTR cursor) {
    SetCursor(LoadCursorA(nullptr, cursor));
}

}  // namespace

POINT PointOf(LPARAM point) {
    return {GET_X_LPARAM(point), GET_Y_LPARAM(point)};
}

bool IsInCaptionButtonArea(int registryIndex, LPARAM point) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return false;
    }
    const POINT p = PointOf(point);
    // The area reaches two pixels left of buttonAreaX and is inclusive at every edge, from the top
    // row down to buttonAreaHeight.
    return entry->buttonAreaX - kAreaLeftReach <= p.x &&
           p.x <= entry->buttonAreaX + entry->buttonAreaWidth && 0 <= p.y &&
           p.y <= entry->buttonAreaHeight;
}

int HitTestCaptionButton(int registryIndex, int x, int y) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry || x < entry->buttonAreaX || y < entry->buttonAreaY ||
        y > entry->buttonAreaY + entry->buttonAreaHeight) {
        return 0;
    }
    return entry->captionButtons.FindIndex(
        [&](const CaptionButton& button) { return StrictlyInside(button.rect, x, y); });
}

int HitTestStatusPanel(int registryIndex, int x, int y) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry || entry->statusBarHeight <= 0) {
        return 0;
    }
    const BoxRect& strip = entry->statusStripRect;
    // The strip test is inclusive and the panel test strict, so a point on a panel's border inside
    // the strip gives 0.
    if (x < strip.x || x > strip.x + strip.width || y < strip.y || y > strip.y + strip.height) {
        return 0;
    }
    return entry->statusPanelRects.FindIndex(
        [&](const BoxRect& rect) { return StrictlyInside(rect, x, y); });
}

int FindMaximizeButton(int registryIndex) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return 0;
    }
    return entry->captionButtons.FindIndex(
        [](const CaptionButton& button) { return button.kind == kMaximizeButton; });
}

// Example with a client 400 by 300 and a border width of 4: (2,150) lies within 4 of the left edge
// and between rows 11 and 289, so it is the left zone. (5,5) is in no edge band but lies within 10
// of the left and the top, so it is the top-left corner. (200,150) gives nullptr.
const SizingZone* FindSizingZone(POINT point, const RECT& client) {
    static const SizingZone kLeft{0xF001, IDC_SIZEWE};
    static const SizingZone kRight{0xF002, IDC_SIZEWE};
    static const SizingZone kTop{0xF003, IDC_SIZENS};
    static const SizingZone kBottom{0xF006, IDC_SIZENS};
    static const SizingZone kTopLeft{0xF004, IDC_SIZENWSE};
    static const SizingZone kTopRight{0xF005, IDC_SIZENESW};
    static const SizingZone kBottomLeft{0xF007, IDC_SIZENESW};
    static const SizingZone kBottomRight{0xF008, IDC_SIZENWSE};
    const int b = sizingBorderWidth;
    const int x = point.x;
    const int y = point.y;
    const int right = client.right;
    const int bottom = client.bottom;
    const bool alongSide = kCornerZone + 1 <= y && y < bottom - kCornerZone;
    const bool alongTopOrBottom = kCornerZone + 1 <= x && x < right - kCornerZone;
    const bool nearLeft = x <= kCornerZone;
    const bool nearRight = x >= right - kCornerZone;
    const bool nearTop = y <= kCornerZone;
    const bool nearBottom = y >= bottom - kCornerZone;
    if (x <= b && alongSide) {
        return &kLeft;
    }
    if (x >= right - b && alongSide) {
        return &kRight;
    }
    if (alongTopOrBottom && y <= b) {
        return &kTop;
    }
    if (alongTopOrBottom && y >= bottom - b) {
        return &kBottom;
    }
    if (nearLeft && nearTop) {
        return &kTopLeft;
    }
    if (nearRight && nearTop) {
        return &kTopRight;
    }
    if (nearLeft && nearBottom) {
        return &kBottomLeft;
    }
    if (nearRight && nearBottom) {
        return &kBottomRight;
    }
    return nullptr;
}

void UpdateSizingCursor(int registryIndex, LPARAM point, const RECT& client) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry || !entry->sizable) {
        return;
    }
    if (const SizingZone* zone = FindSizingZone(PointOf(point), client)) {
        SetSystemCursor(zone->cursor);
    }
}

void BeginSizeOrDrag(int registryIndex, LPARAM point, const RECT& client) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const POINT p = PointOf(point);
    if (entry->buttonAreaX <= p.x && p.x <= entry->buttonAreaX + entry->buttonAreaWidth &&
        kButtonsFreeRows <= p.y && p.y <= entry->buttonAreaHeight) {
        return;
    }
    if (kStatusBarMargin <= p.x && p.x <= client.right - kStatusBarMargin &&
        client.bottom - entry->statusBarHeight <= p.y && p.y <= client.bottom - kStatusBarMargin) {
        return;
    }
    const HWND window = entry->window;
    if (entry->frameShown && entry->sizable) {
        if (const SizingZone* zone = FindSizingZone(p, client)) {
            // The entry is marked for a new render before the system's sizing loop starts inside
            // SendMessageA.
            entry->renderPending = 1;
            SetSystemCursor(zone->cursor);
            SendMessageA(window, WM_SYSCOMMAND, zone->command, 0);
            return;
        }
    }
    // ChildWindowFromPoint returns the window itself only where no child lies under the point;
    // HTCAPTION then makes the system move the window as if its caption had been pressed.
    if (entry->draggable && ChildWindowFromPoint(window, p) == window) {
        SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }
}

}  // namespace vendaxo::skin
