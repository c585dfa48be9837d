#pragma once

// Where a navigation item's parts go: its box on the bar's client area, and the place
// and size of its picture and caption.

#include <windows.h>

#include <gdiplus.h>

namespace vendaxo::skin {

// An item's box as whole pixels; `top` keeps the box's own (float) top.
struct ItemBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float top = 0;
};

// The box truncated to whole pixels, moved into the client area, and cut to end 3
// pixels above the client bottom when it reaches further below it than that.
ItemBox ItemBoxInClient(const Gdiplus::RectF& box, int clientBottom);

struct ItemContentInput {
    ItemBox box;
    int layout = 0;
    bool hasCaption = false;
    bool noPicture = false;  // a captioned item with neither a file nor bytes
    bool disabledIconFile = false;
    int zoneWidth = 0;
    int inset = 0;  // the skin image's second option, 0 without a skin image
    int captionFontSize = 0;
    float pictureWidth = 0;
    float pictureHeight = 0;
};

struct ItemContentLayout {
    bool drawsContent = false;  // false for a captioned item of an unknown layout
    Gdiplus::RectF picture;     // the square the picture is drawn into
    bool drawsCaption = false;
    Gdiplus::RectF text;
    int alignment = 0;
    int lineAlignment = 0;
};

// Pictures are brought within their limits (never below 0) and drawn square.
ItemContentLayout LayOutItemContent(const ItemContentInput& input);

}  // namespace vendaxo::skin
