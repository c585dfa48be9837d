/*
 * Places a navigation item's parts in whole pixels. ItemBoxInClient truncates the float box, keeps
 * it from going above or left of the client area, and trims its height so the 3-pixel shadow band
 * below stays inside the client bottom. LayOutItemContent then takes that box, the zone width and
 * the picture size, and returns a square for the picture and a rectangle and alignments for the
 * caption. An uncaptioned item always gets a centred picture. A captioned item gets layout 0
 * (picture above caption) or layout 1 (picture left of caption), and any other layout draws
 * nothing.
 */
#include "skin/widgets/NavigationItemLayout.h"

#include <algorithm>

namespace vendaxo::skin {
namespace {

constexpr int kShadowBand = 3;
constexpr int kPictureMargin = 4;
constexpr int kCaptionSpace = 10;
constexpr int kPictureTop = 2;
constexpr int kCaptionGap = 5;
constexpr int kSideMargin = 3;
constexpr int kSideTextGap = 2;
constexpr int kSideTextRight = 7;
constexpr int kCentre = 1;

// The limit is raised to 0 first, so a negative room yields 0. With size 48, limit −3 gives 0 and
// limit 30 gives 30.
float Limited(float size, float limit) {
    return std::min(size, std::max(limit, 0.0f));
}

}  // namespace

ItemBox ItemBoxInClient(const Gdiplus::RectF& box, int clientBottom) {
    ItemBox result;
    result.x = std::max(static_cast<int>(box.X), 0);
    result.y = std::max(static_cast<int>(box.Y), 0);
    result.width = static_cast<int>(box.Width);
    result.height = static_cast<int>(box.Height);
    result.top = box.Y;
    // With clientBottom 100, y 80 and height 30, the sum 80 + 30 − 3 = 107 exceeds 100, so height
    // becomes 100 − 80 − 3 = 17.
    if (result.y + result.height - kShadowBand > clientBottom) {
        result.height = clientBottom - result.y - kShadowBand;
    }
    return result;
}

ItemContentLayout LayOutItemContent(const ItemContentInput& in) {
    const float x = static_cast<float>(in.box.x);
    const float y = static_cast<float>(in.box.y);
    const float w = static_cast<float>(in.box.width);
    const float h = static_cast<float>(in.box.height);
    const float zone = static_cast<float>(in.zoneWidth);
    const float m = static_cast<float>(in.inset);
    float pw = in.pictureWidth;
    float ph = in.pictureHeight;
    ItemContentLayout out;

    // For w 60, zone 0, h 40 and a 48×48 picture, pw stays 48, ph becomes 36 and the side is 36.
    // The square then sits at x + 12, y + 2.
    if (!in.hasCaption) {
        pw = Limited(pw, w - zone - kPictureMargin);
        ph = Limited(ph, h - kPictureMargin);
        const float side = std::min(pw, ph);
        out.drawsContent = true;
        out.picture = {x + (w - zone - side) / 2, y + (h - side) / 2, side, side};
        return out;
    }
    if (in.layout == 0) {
        pw = Limited(pw, w - zone - kPictureMargin);
        // The height left for the picture is what remains after the caption's font size, a
        // 10-pixel caption space and the inset above and below.
        ph = Limited(ph, h - static_cast<float>(in.captionFontSize) - kCaptionSpace - 2 * m);
        const float side = std::min(pw, ph);
        out.drawsContent = true;
        out.drawsCaption = true;
        out.picture = {x + (w - side - zone) / 2, y + m + kPictureTop, side, side};
        if (in.noPicture) {
            out.text = {x + m, y, w - zone - 2 * m, h};
            out.alignment = kCentre;
            out.lineAlignment = kCentre;
        } else {
            out.text = {x + m, y + m + side + kCaptionGap, w - zone - 2 * m, h - side - m};
            out.alignment = kCentre;
            out.lineAlignment = 0;
        }
        return out;
    }
    if (in.layout == 1) {
        ph = Limited(ph, h - kPictureMargin - 2 * m);
        // The picture square is 0 wide without a picture. The text still starts at x + side + 2
        // and ends 7 pixels short of the zone.
        const float side = in.noPicture ? 0 : std::min(pw, ph);
        const float left = in.disabledIconFile ? x + kSideMargin : x + m + kSideMargin;
        out.drawsContent = true;
        out.drawsCaption = true;
        out.picture = {left, y + (h - side) / 2, side, side};
        out.text = {x + side + kSideTextGap, y + m + kPictureTop, w - zone - side - kSideTextRight,
                    h - m - kPictureTop};
        out.alignment = in.noPicture ? kCentre : 0;
        out.lineAlignment = kCentre;
        return out;
    }
    return out;
}

}  // namespace vendaxo::skin
