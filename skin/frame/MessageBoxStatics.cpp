/*
 * Takes over the painting of a message box's static controls. Each static found in the dialog gets
 * a record in the box's registry entry (font, kind, image placement), two window properties
 * pointing back to that record, and MessageBoxStaticProc as its procedure. Text statics are drawn
 * as black text over a white glow, and image statics are drawn by their picture, on a background
 * composed behind the control in a pooled memory DC. That picture is copied to the window with the
 * box's buttons clipped out. Blank texts and pictureless images are painted by the static's own
 * procedure into the same composed background.
 */
#include "skin/frame/MessageBoxStatics.h"

#include "skin/frame/ChildSkins.h"
#include "skin/core/DibCanvas.h"
#include "skin/frame/FrameEntry.h"

#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowRects.h"

#include "gdiplus/Wrappers.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

constexpr char kStaticClass[] = "Static";
constexpr char kButtonClass[] = "Button";
constexpr LONG kIconBits = 0x1 | 0x2;
constexpr LONG kBitmapBits = 0x2 | 0x4 | 0x8;
constexpr int kDefaultFontSize = 12;
constexpr int kGlowBlur = 4;

enum ImagePlacement { kAtCorner = 0, kAgainstBottomRight = 1, kCentred = 2, kStretched = 3 };

// The icon test runs first. A type of 0xE fails it (0xE & 0x3 is 0x2) and passes the bitmap test,
// while 0xF passes both tests and counts as an icon.
int KindOf(LONG style) {
    if ((style & kIconBits) == kIconBits) {
        return kIconStatic;
    }
    if ((style & kBitmapBits) == kBitmapBits) {
        return kBitmapStatic;
    }
    return kTextStatic;
}

// The first matching style decides, so SS_CENTERIMAGE wins over SS_REALSIZECONTROL, which wins
// over SS_RIGHTJUST.
int PlacementOf(LONG style) {
    if (style & SS_CENTERIMAGE) {
        return kCentred;
    }
    if (style & SS_REALSIZECONTROL) {
        return kStretched;
    }
    if (style & SS_RIGHTJUST) {
        return kAgainstBottomRight;
    }
    return kAtCorner;
}

struct StaticRecord {
    int registryIndex = 0;
    int itemIndex = 0;
    MessageBoxStaticItem* item = nullptr;
};

// The static's own record through its Hw_FuID and Hw_lbID; no item when they name none.
StaticRecord RecordOf(HWND window) {
    StaticRecord record{ReadNumberProp(window, prop::kHwFuId),
                        ReadNumberProp(window, prop::kHwLbId)};
    // The item counts only if its window is this static, so a slot that now holds another control
    // does not answer for it.
    if (SkinRegistryEntry* entry = SkinEntryAt(record.registryIndex)) {
        MessageBoxStaticItem* item = entry->messageBoxStatics.At(record.itemIndex);
        if (item && item->window == window) {
            record.item = item;
        }
    }
    return record;
}

HANDLE PictureOf(HWND window) {
    // The icon is preferred; the bitmap is asked for only when STM_GETICON returns none.
    const LRESULT icon = SendMessageA(window, STM_GETICON, 0, 0);
    return reinterpret_cast<HANDLE>(icon ? icon
                                         : SendMessageA(window, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

// Only spaces are removed, so a text of three spaces is blank, while a tab or a line break counts
// as text.
bool IsBlank(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text.empty();
}

// True for a blank text static and for an image static with no picture. These go through the
// static's own procedure, and everything else is drawn by PaintMessageBoxStatic.
bool PaintsItself(HWND window, const MessageBoxStaticItem& item) {
    if (item.staticKind == kTextStatic) {
        return IsBlank(ControlText(window));
    }
    return PictureOf(window) == nullptr;
}

// An icon or bitmap static without its picture: its own procedure would only fill it with
// the dialog's plain face colour, a patch on the skin.
bool HasNothingToShow(HWND window) {
    const LONG type = GetWindowLongA(window, GWL_STYLE) & SS_TYPEMASK;
    return (type == SS_ICON || type == SS_BITMAP) && PictureOf(window) == nullptr;
}

// A static of a message box never paints over the box's buttons, which the box's layout
// may let it overlap (an empty icon, a text grown for its glow).
void ExcludeButtonsAlongside(HWND window, HDC dc) {
    const HWND parent = GetParent(window);
    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != window && IsWindowVisible(sibling) &&
            GetClassNameText(sibling) == kButtonClass) {
            RECT rect = WindowRectOf(sibling);
            // Window rectangles are in screen coordinates; mapping both corners into the static's
            // client space lines them up with the DC's origin.
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
            ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
        }
    }
}

// The static's own procedure paints into the background composed behind it.
void PaintThroughOwnProcedure(HWND window) {
    const RECT client = ClientRectOf(window);
    // The background is composed before BeginPaint. The picture's DC is handed in wParam, so the
    // previous procedure draws into the picture and not onto the screen.
    const PooledMemoryDc picture = ComposeControlBackground(window, client);
    const base::PaintDc paint(window);
    if (!HasNothingToShow(window)) {
        const WPARAM dc = reinterpret_cast<WPARAM>(picture.get());
        CallWindowProcA(PreviousProcedure(window), window, WM_PAINT, dc, static_cast<LPARAM>(dc));
    }
    // The buttons are excluded just before the single copy, so the screen gets background and
    // content together in one BitBlt.
    ExcludeButtonsAlongside(window, paint.get());
    BitBlt(paint.get(), 0, 0, client.right, client.bottom, picture.get(), 0, 0, SRCCOPY);
}

void DrawStaticText(gdiplus::GraphicsWrapper& graphics, HWND window,
                    const MessageBoxStaticItem& item, const RECT& client) {
    GlowTextStyle glow;
    glow.blurFactor = kGlowBlur;
    glow.fontName = item.fontName;
    glow.fontStyle = item.fontStyle;
    glow.fontSize = static_cast<float>(item.fontSize);
    // Example: a client 200 wide with font size 12 lays out from x -2 across a width of 216, to
    // 214, so the text and its glow may run past the right edge.
    DrawGlowText(graphics, ControlText(window),
                 MakeRectF(-2, 0, static_cast<float>(client.right + item.fontSize + 4),
                           static_cast<float>(client.bottom)),
                 0x000000, 0xFFFFFF, glow);
}

// False when the static holds no picture.
bool DrawBitmap(gdiplus::GraphicsWrapper& graphics, HWND window, int placement,
                const RECT& client) {
    // The bitmap is asked for first here, the reverse of PictureOf. A handle that GDI+ cannot take
    // as an HBITMAP is disposed and retried as an HICON.
    LRESULT handle = SendMessageA(window, STM_GETIMAGE, IMAGE_BITMAP, 0);
    if (!handle) {
        handle = SendMessageA(window, STM_GETICON, 0, 0);
    }
    if (!handle) {
        return false;
    }
    gdiplus::BitmapWrapper bitmap;
    if (!bitmap.CreateBitmapFromHBITMAP(reinterpret_cast<HBITMAP>(handle))) {
        bitmap.DisposeImage();
        bitmap.CreateBitmapFromHICON(reinterpret_cast<HICON>(handle));
    }
    const float width = static_cast<float>(bitmap.GetImageWidth());
    const float height = static_cast<float>(bitmap.GetImageHeight());
    const float cw = static_cast<float>(client.right);
    const float ch = static_cast<float>(client.bottom);
    // Example with a 100 by 40 client and a 32 by 32 image: centred draws at (34, 4) and against
    // the bottom right at (68, 8). An image larger than the client gets negative offsets.
    switch (placement) {
        case kStretched:
            graphics.DrawImageRect(bitmap, 0, 0, cw, ch);
            break;
        case kCentred:
            graphics.DrawImage(bitmap, (cw - width) / 2, (ch - height) / 2);
            break;
        case kAgainstBottomRight:
            graphics.DrawImage(bitmap, cw - width, ch - height);
            break;
        default:
            graphics.DrawImage(bitmap, 0, 0);
            break;
    }
    return true;
}

void DrawStaticIcon(HDC dc, HWND window, int placement, const RECT& client) {
    const HICON icon = reinterpret_cast<HICON>(SendMessageA(window, STM_GETICON, 0, 0));
    // Only stretched icons use the client size. Every other placement, centred included, draws at
    // the corner at the icon's default size.
    if (placement == kStretched) {
        DrawIconEx(dc, 0, 0, icon, client.right, client.bottom, 0, nullptr, DI_NORMAL);
    } else {
        DrawIcon(dc, 0, 0, icon);
    }
}

LRESULT OnPaint(HWND window, const StaticRecord& record, WPARAM wParam, LPARAM lParam) {
    if (PaintsItself(window, *record.item)) {
        PaintThroughOwnProcedure(window);
    } else {
        // The paint DC only validates the update region; the drawing goes through
        // PaintMessageBoxStatic's own window DC.
        const base::PaintDc paint(window);
        PaintMessageBoxStatic(record.registryIndex, record.itemIndex);
    }
    return DefWindowProcA(window, WM_PAINT, wParam, lParam);
}

LRESULT OnEraseBackground(HWND window, HDC dc) {
    // Nothing is filled here. The DC gets transparent mode and the text colour property for the
    // enabled or disabled state, and the previous colour from SetTextColor becomes the result.
    SetBkMode(dc, TRANSPARENT);
    const char* colour = IsWindowEnabled(window) ? prop::kKjZtys : prop::kKjJzzts;
    return static_cast<LRESULT>(
        SetTextColor(dc, static_cast<COLORREF>(ReadNumberProp(window, colour))));
}

}  // namespace

void SkinMessageBoxStatics(int registryIndex, HWND dialog, int extraWidth, int extraHeight) {
    // This needs child skinning switched on and a registry entry for the box; otherwise no static
    // is recorded or subclassed.
    if (!childSkinningEnabled || !SkinEntryAt(registryIndex)) {
        return;
    }
    for (HWND control = FindWindowExA(dialog, nullptr, kStaticClass, nullptr); control;
         control = FindWindowExA(dialog, control, kStaticClass, nullptr)) {
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        // A result above zero means this static already has a record, so skinning the same dialog
        // again skips it.
        if (FindStaticItem(registryIndex, control) > 0) {
            continue;
        }
        int index = 0;
        MessageBoxStaticItem& item =
            TakeBlankOrAppend(SkinEntryAt(registryIndex)->messageBoxStatics, index);
        item.window = control;
        // The font falls back from the control to the dialog and then to kDefaultFontName, and a
        // size of 0 becomes 12.
        ChildFont font = WindowFont(control);
        if (font.name.empty()) {
            font = WindowFont(dialog);
        }
        item.fontName = font.name.empty() ? kDefaultFontName : font.name;
        item.fontSize = font.size != 0 ? font.size : kDefaultFontSize;
        item.fontStyle = font.style;
        item.staticKind = KindOf(style);
        if (item.staticKind == kTextStatic) {
            // Only text statics grow, by extraWidth and extraHeight, to make room for their glow;
            // image statics keep their size and record a placement instead.
            const RECT place = GetRectInParentClient(control);
            SetWindowPos(control, nullptr, place.left, place.top,
                         place.right - place.left + extraWidth,
                         place.bottom - place.top + extraHeight, SWP_NOZORDER | SWP_NOOWNERZORDER);
        } else {
            item.imagePlacement = PlacementOf(style);
        }
        // The properties are written before subclassing, so the first message the new procedure
        // sees already finds its record.
        WriteProp(control, prop::kHwLbId, index);
        WriteProp(control, prop::kHwFuId, registryIndex);
        SubclassWindow(control, &MessageBoxStaticProc);
        // The record is looked up again by index to store the procedure that SubclassWindow
        // replaced.
        if (SkinRegistryEntry* entry = SkinEntryAt(registryIndex)) {
            entry->messageBoxStatics.At(index)->previousProc = PreviousProcedure(control);
        }
    }
}

int FindStaticItem(int registryIndex, HWND window) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return 0;
    }
    return entry->messageBoxStatics.FindIndex(
        [window](const MessageBoxStaticItem& item) { return item.window == window; });
}

LRESULT CALLBACK MessageBoxStaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const StaticRecord record = RecordOf(window);
    // A static whose properties name no record of its own is left to its own procedure.
    if (!record.item) {
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
    // Every handled message except WM_PAINT and WM_ERASEBKGND still goes on to the previous
    // procedure afterwards.
    switch (message) {
        case WM_PAINT:
            return OnPaint(window, record, wParam, lParam);
        case WM_ERASEBKGND:
            return OnEraseBackground(window, reinterpret_cast<HDC>(wParam));
        case WM_SETTEXT:
            PaintMessageBoxStatic(record.registryIndex, record.itemIndex);
            break;
        case WM_MOVE:
            // A move invalidates the whole static, erase included, so it is painted again at its
            // new place.
            InvalidateRect(window, nullptr, TRUE);
            break;
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_DESTROY:
            FreePropertyObject(window, prop::kKjDxjb);
            FreePropertyObject(window, prop::kKjWtjb);
            break;
        default:
            break;
    }
    return CallPreviousProcedure(window, message, wParam, lParam);
}

void PaintMessageBoxStatic(int registryIndex, int itemIndex) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    const MessageBoxStaticItem* item = entry ? entry->messageBoxStatics.At(itemIndex) : nullptr;
    // Nothing is drawn when the record or its window is gone, when no background can be composed,
    // or when a bitmap static holds no picture; the window keeps what it showed.
    if (!item || !item->window) {
        return;
    }
    const HWND window = item->window;
    const RECT client = ClientRectOf(window);
    const PooledMemoryDc picture = ComposeControlBackground(window, client);
    if (!picture) {
        return;
    }
    {
        // The canvas and the graphics live only in this block, so they are released before the
        // picture is copied to the window.
        gdiplus::GraphicsWrapper graphics;
        const DibCanvas canvas(picture.get(), graphics);
        switch (item->staticKind) {
            case kTextStatic:
                DrawStaticText(graphics, window, *item, client);
                break;
            case kBitmapStatic:
                if (!DrawBitmap(graphics, window, item->imagePlacement, client)) {
                    return;
                }
                break;
            case kIconStatic:
                // Icons are drawn with GDI straight onto the picture's DC, not through GDI+.
                DrawStaticIcon(picture.get(), window, item->imagePlacement, client);
                break;
            default:
                break;
        }
    }
    // The copy uses the window DC and not a paint DC, so it also works outside WM_PAINT, as from
    // WM_SETTEXT. Children are clipped and the buttons are excluded before the copy.
    const base::WindowDc dc = ClipChildrenFromWindowDc(window);
    ExcludeButtonsAlongside(window, dc.get());
    BitBlt(dc.get(), 0, 0, client.right, client.bottom, picture.get(), 0, 0, SRCCOPY);
}

}  // namespace vendaxo::skin
