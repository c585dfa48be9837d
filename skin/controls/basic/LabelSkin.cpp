/*
 * Skins a label window. SkinLabel fills or updates the label's record in the owner's label list,
 * subclasses the window with LabelProc and stores the owner and item indexes as window properties.
 * LabelProc marks the record dirty on move, size and show. WM_PAINT then calls PaintLabel to draw
 * anew, or copies the picture back from the background cache while the record stays clean.
 * PaintLabel keys the picture by every record field plus the text, so the canvas can recall a kept
 * picture when nothing has changed; it then stores the picture in the cache and copies it to the
 * window DC with children clipped out.
 */
#include "skin/controls/basic/LabelSkin.h"

#include "skin/controls/basic/ControlCanvas.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/PaintKit.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/GlowText.h"
#include "skin/core/PictureMemo.h"
#include "skin/core/Subclass.h"

#include "base/GdiObjects.h"

namespace vendaxo::skin {
namespace {

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

// A window without a label record is left alone.
void MarkDirty(HWND label) {
    if (LabelItem* item = LabelItemOf(label)) {
        item->dirty = 1;
    }
}

// GDI+ breaks lines at a line feed. Under Wine it draws the carriage return before one
// as a box and leaves empty lines out, so each CR LF pair is drawn as its line feed and an
// empty line as one space, which looks the same everywhere.
std::string WithLineFeedBreaks(const std::string& text) {
    std::string drawn;
    drawn.reserve(text.size() + text.size() / 8);
    // Example: "a\r\n\r\nb" drops both CRs. The first LF follows 'a' and is kept as it is; the
    // second follows a LF and gets a space first, giving "a\n \nb". A LF at the very start also
    // gets a space, and a lone CR stays.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        if (text[i] == '\n' && (drawn.empty() || drawn.back() == '\n')) {
            drawn += ' ';
        }
        drawn += text[i];
    }
    return drawn;
}

void DrawLabelText(paint::GraphicsWrapper& g, const LabelItem& item, const std::string& shown,
                   const Gdiplus::RectF& box) {
    const std::string text = WithLineFeedBreaks(shown);
    if (item.glowEnabled) {
        GlowTextStyle style;
        style.fontName = item.fontName;
        style.fontStyle = item.fontStyle;
        style.fontSize = static_cast<float>(item.fontSize);
        style.alignment = item.alignment;
        style.lineAlignment = item.lineAlignment;
        style.wrap = item.wrap != 0;
        DrawGlowText(g, text, box, item.textColour, item.glowColour, style);
        return;
    }
    paint::TextLayout layout;
    // The line-limit flag is always set, so only whole lines are shown; wrap 0 adds the no-wrap
    // flag.
    layout.flags = item.wrap ? paint::kLineLimitFlag : paint::kLineLimitFlag | paint::kNoWrapFlag;
    layout.alignment = item.alignment;
    layout.lineAlignment = item.lineAlignment;
    paint::DrawPlainText(
        g, text,
        {item.fontName, static_cast<float>(item.fontSize), item.fontStyle, Gdiplus::UnitWorld},
        RgbToArgb(item.textColour), box, layout);
}

// Everything of the label's record and text that its picture is drawn from.
std::string LooksOf(const LabelItem& item, const std::string& shown) {
    // A change to any of these values gives a different key, so DrawOrRecall draws a new picture
    // instead of recalling the kept one.
    return Looks()
        .Add(item.alignment)
        .Add(item.lineAlignment)
        .Add(item.wrap)
        .Add(item.textColour)
        .Add(item.glowEnabled)
        .Add(item.glowColour)
        .Add(item.fontSize)
        .Add(item.fontStyle)
        .Add(item.fontName)
        .Add(shown)
        .text();
}

// The text is drawn before the label's own procedure stores it.
void OnSetText(HWND label, LPARAM lParam) {
    const auto* text = reinterpret_cast<const char*>(lParam);
    // A null text pointer paints an empty label.
    PaintLabel(label, std::string(text ? text : ""));
}

void OnEraseBackground(HWND label, WPARAM wParam) {
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    LabelItem* item = LabelItemOf(label);
    // A dirty record stays dirty. A clean one takes GetEntryDrawFlag's answer, so a nonzero answer
    // makes the next WM_PAINT draw anew instead of copying from the cache.
    if (item && item->dirty == 0) {
        item->dirty = GetEntryDrawFlag(label);
    }
}

void OnPaint(HWND label) {
    const base::PaintDc paint(label);
    const LabelItem* item = LabelItemOf(label);
    if (item && item->dirty) {
        PaintLabel(label);
    } else {
        RepaintFromBackgroundCache(label, false, false, paint.get());
    }
}

}  // namespace

int SkinLabel(HWND label, const std::string& fontName, int fontSize, int fontStyle,
              COLORREF textColour, std::optional<COLORREF> glowColour, int alignment,
              int lineAlignment, int wrap) {
    const int owner = FindSkinWindowIndex(label);
    SkinRegistryEntry* entry = SkinEntryAt(owner);
    if (!entry) {
        return 0;
    }
    int index = FindLabelItem(owner, label);
    // An index of 1 or more names an existing record, which is updated in place. Otherwise
    // TakeBlankOrAppend gives a slot, and `index` is what goes into kHwLbId below.
    LabelItem& item =
        index >= 1 ? *entry->labelItems.At(index) : TakeBlankOrAppend(entry->labelItems, index);
    item.window = label;
    item.textColour = textColour;
    item.glowEnabled = glowColour ? 1 : 0;
    item.glowColour = glowColour.value_or(kNoGlowColour);
    item.alignment = alignment;
    item.lineAlignment = lineAlignment;
    item.wrap = wrap;
    item.fontName = fontName;
    item.fontSize = fontSize;
    item.fontStyle = fontStyle;
    // Set so the first WM_PAINT draws rather than copies from the cache.
    item.dirty = 1;
    // Over another skin procedure (a transparent child) LabelProc takes its place and
    // the label's own procedure stays the one passed on to.
    SubclassWindow(label, &LabelProc);
    WriteProp(label, prop::kHwFuId, owner);
    WriteProp(label, prop::kHwLbId, index);
    return 1;
}

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows without a label record go straight to the previous procedure.
    if (!LabelItemOf(window)) {
        return PassOn(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_WINDOWPOSCHANGING:
            MarkContainerDirty(window);
            break;
        case WM_MOVE:
            MarkDirty(window);
            // Invalidated without erasing, so a WM_PAINT follows and finds the record dirty.
            InvalidateRect(window, nullptr, FALSE);
            break;
        case WM_SIZE:
            MarkDirty(window);
            break;
        case WM_SHOWWINDOW:
            // Only showing the label marks it dirty; hiding does not.
            if (wParam == TRUE) {
                MarkDirty(window);
            }
            break;
        case WM_SETTEXT:
            OnSetText(window, lParam);
            break;
        case WM_ERASEBKGND:
            OnEraseBackground(window, wParam);
            // Reporting the background as erased keeps the previous procedure from erasing it.
            return 1;
        case WM_PAINT:
            OnPaint(window);
            // WM_PAINT is handled in full and not passed on.
            return 0;
        default:
            break;
    }
    return PassOn(window, message, wParam, lParam);
}

void PaintLabel(HWND label, const std::optional<std::string>& text) {
    if (!LabelItemOf(label)) {
        return;
    }
    const std::string shown = text ? *text : ReadControlText(label);
    LabelItem* item = LabelItemOf(label);
    RECT client{};
    GetClientRect(label, &client);
    ControlCanvas canvas(label, client);
    if (!item || !canvas) {
        return;
    }
    const std::string looks = LooksOf(*item, shown);
    canvas.DrawOrRecall(item->keptPicture, looks, [&](paint::GraphicsWrapper& g) {
        DrawLabelText(g, *item, shown,
                      MakeRectF(-2, 0, client.right + 8.0f, static_cast<float>(client.bottom)));
    });
    canvas.CopyToCache();
    const base::WindowDc windowDc = ClipChildrenFromWindowDc(label);
    canvas.CopyTo(windowDc.get());
    // The record is looked up again after drawing. Clearing dirty makes later WM_PAINTs copy from
    // the cache until a change marks the record again.
    if (LabelItem* painted = LabelItemOf(label)) {
        painted->dirty = 0;
    }
}

}  // namespace vendaxo::skin
