// Painting one navigation item: its state look, picture, caption and zone parts, into
// the bar's kept picture and, when it is renewed alone, onto the window.
#include "skin/widgets/NavigationBar.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/LayeredWindows.h"
#include "skin/core/PicturesAhead.h"
#include "skin/core/SkinState.h"
#include "skin/frame/HaloText.h"
#include "skin/widgets/ClientBackground.h"
#include "skin/widgets/GreyPictures.h"
#include "skin/widgets/NavigationItemLayout.h"
#include "skin/widgets/NavigationItemLooks.h"
#include "skin/widgets/ZoneArrow.h"

namespace vendaxo::skin {
namespace {

// Each item owns a 3-pixel band below its box for its shadow. That band is restored and copied
// along with the item.
constexpr int kShadowBand = 3;
constexpr COLORREF kDisabledCaption = 0x606060;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kGlowBlur = 4;
constexpr char kIconFormat[] = "{B96B3CB5-0728-11D3-9D7B-0000F81EF32E}";

float F(int value) {
    return static_cast<float>(value);
}

// An item's picture as it is read for one paint.
struct ItemPicture {
    // The bitmap is read for every kind of picture. Its size becomes the picture's width and
    // height for layout.
    gdiplus::BitmapWrapper bitmap;
    base::UniqueIcon icon;  // set for an icon file
    float width = 0;
    float height = 0;
};

// The item's own picture, grey when it is disabled; the one decoded ahead when the bar
// was given it, once.
gdiplus::BitmapWrapper ItemImage(const base::Bytes& image, bool disabled) {
    // A disabled item never uses the picture decoded ahead; it always decodes a grey copy of its
    // bytes.
    if (!disabled) {
        if (std::optional<gdiplus::BitmapWrapper> decoded = TakePictureDecodedAhead(image)) {
            return std::move(*decoded);
        }
    }
    gdiplus::BitmapWrapper bitmap;
    bitmap.CreateBitmapFromBytes(disabled ? GreyImageBytes(image) : image);
    return bitmap;
}

ItemPicture LoadItemPicture(const NavigationItem& item, bool disabled) {
    ItemPicture picture;
    if (!item.imageFile.empty()) {
        picture.bitmap.CreateBitmapFromFile(item.imageFile);
        // A file whose raw format is the icon format also loads a GDI icon, which DrawItemContent
        // draws instead of the bitmap.
        if (picture.bitmap.GetImageRawFormat() == kIconFormat) {
            picture.icon = LoadIconFromFile(item.imageFile);
        }
    } else if (!item.image.empty()) {
        picture.bitmap = ItemImage(item.image, disabled);
    }
    picture.width = static_cast<float>(picture.bitmap.GetImageWidth());
    picture.height = static_cast<float>(picture.bitmap.GetImageHeight());
    return picture;
}

void DrawZoneArrow(gdiplus::GraphicsWrapper& graphics, const ItemBox& box, int zoneX) {
    gdiplus::BitmapWrapper arrow;
    arrow.CreateBitmapFromBytes(ZoneArrowPicture());
    // The arrow sits 2 pixels right of the zone edge and is centred on the box's float top, so it
    // keeps the box's sub-pixel position.
    graphics.DrawImageRect(arrow, F(box.x + zoneX + 2),
                           box.top + F(box.height - kZoneArrowHeight) / 2, F(kZoneArrowWidth),
                           F(kZoneArrowHeight));
}

}  // namespace

// With composing nonzero, the caller owns the graphics: no background is restored and nothing is
// copied to the window. Otherwise the item is redrawn alone into memoryDc_ and then blitted or
// blended onto targetDc or the client DC. `alpha` is the hover fade strength; without it, the
// drawn look uses 0.
void NavigationBar::DrawItem(int index, gdiplus::GraphicsWrapper& graphics, int composing,
                             bool hovered, bool pressed, std::optional<int> alpha, HDC targetDc) {
    const NavigationItem* found = ItemAt(index);
    const Gdiplus::RectF* rect = BoxAt(index);
    if (!found || !rect || found->hidden) {
        return;
    }
    const NavigationItem& item = *found;
    RECT client{};
    GetClientRect(window_, &client);
    const ItemBox box = ItemBoxInClient(*rect, client.bottom);
    // A box trimmed to nothing near the client bottom is not drawn.
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    const HDC picture = memoryDc_.get();
    if (!composing) {
        // The item and the shadow band under it get their background back.
        const RECT area{box.x, box.y, box.x + box.width, box.y + box.height + kShadowBand};
        PaintClientBackgroundBehind(window_, picture, area);
        graphics.CreateFromHDC(picture);
        // Only the low byte of backgroundAlpha_ is used as the fill's alpha.
        if (backgroundColour_ != 0) {
            gdiplus::SolidBrushWrapper brush;
            brush.CreateSolidFill(RgbToArgb(backgroundColour_, LOBYTE(backgroundAlpha_)));
            graphics.FillRectangle(brush, F(area.left), F(area.top), F(box.width),
                                   F(box.height + kShadowBand));
        }
    }
    graphics.SetClipRect(F(box.x), F(box.y), F(box.width), F(box.height),
                         Gdiplus::CombineModeReplace);

    const bool selected = item.selected != 0;
    const bool disabled = item.disabled != 0;
    // The divider shows only for an enabled item with a zone that is hovered, pressed or selected.
    const bool divider = item.zoneWidth >= 1 && (hovered || pressed || selected) && !disabled;
    int inset = 0;
    bool clippedToBox = true;
    if (hasSkinImage_) {
        if (divider) {
            DrawZoneDivider(graphics, box, item.zoneX);
        }
        skinImage_.SetRect(box.x, box.y, box.width, box.height);
        // With a skin image, hover or press wins over selection, a disabled item gets no state
        // look, and the content stays clipped to the box.
        inset = skinImage_.GetOption2();
        if ((hovered || pressed) && !disabled) {
            skinImage_.DrawState2(graphics);
        } else if (selected && !disabled) {
            skinImage_.DrawState3(graphics);
        }
    } else if (!disabled) {
        // DrawItemLook reports whether the box clip is still set. The content layer uses that to
        // decide whether its cached picture is clipped too.
        clippedToBox = DrawItemLook(graphics, item, box, pressed, alpha.value_or(0), divider);
    }
    DrawItemContentLayer(graphics, item, box, inset, clippedToBox);
    if (composing) {
        return;
    }

    // Deleting the graphics flushes its drawing into memoryDc_ before GDI copies from it.
    graphics.DeleteGraphics();
    base::WindowDc windowDc;
    HDC target = targetDc;
    if (!target) {
        windowDc = base::WindowDc::OfClient(window_);
        target = windowDc.get();
    }
    // Only a skin-image look in an active state with a fade alpha is blended at constant alpha. If
    // the blend fails, the plain copy is used. The blend covers the box alone, while the copy also
    // takes the shadow band.
    const bool blendsLook = hasSkinImage_ && (hovered || selected || pressed) && alpha.has_value();
    if (!blendsLook ||
        !AlphaBlendConstant(target, box.x, box.y, box.width, box.height, picture, box.x, box.y,
                            box.width, box.height, static_cast<BYTE>(*alpha))) {
        BitBlt(target, box.x, box.y, box.width, box.height + kShadowBand, picture, box.x, box.y,
               SRCCOPY);
    }
}

// The look is drawn once at the origin into a picture cached under a key of size, smoothing mode,
// divider and state. It is then blended onto memoryDc_ at the box. The result is true only for a
// selected or pressed look without shadow band or checkable inner shadow, the one case whose
// painters leave the box clip in place.
bool NavigationBar::DrawItemLook(gdiplus::GraphicsWrapper& graphics, const NavigationItem& item,
                                 const ItemBox& box, bool pressed, int alpha, bool divider) {
    const bool selected = item.selected != 0;
    const bool marked = selected || pressed;
    const SelectedLook selectedLook{pressed, orientation_ == kRowBar && !item.checkable,
                                    item.checkable != 0};
    ItemLookKey key;
    key.width = box.width;
    key.height = box.height;
    key.smoothingMode = graphics.GetSmoothingMode();
    // −1 stands for "no divider", so items with and without one get different pictures.
    key.dividerX = divider ? item.zoneX : -1;
    // Marked looks ignore layout and alpha. Hover looks are keyed by layout and alpha, which gives
    // one picture per fade step.
    if (marked) {
        key.look = pressed ? ItemLook::kPressed : ItemLook::kSelected;
        key.shadowBand = selectedLook.shadowBand;
        key.checkable = selectedLook.checkable;
    } else {
        key.layout = item.layout;
        key.alpha = alpha;
    }
    const auto drawLook = [&](gdiplus::GraphicsWrapper& target, const ItemBox& at) {
        if (divider) {
            DrawZoneDivider(target, at, item.zoneX);
        }
        if (marked) {
            DrawSelectedLook(target, at, selectedLook);
        } else {
            DrawHoverLook(target, at, item.layout, alpha);
        }
    };
    // With no state, no fade strength and no divider, nothing is drawn or cached. Only the
    // graphics state below is set, as DrawHoverLook would leave it.
    if (marked || alpha > 0 || divider) {
        const ItemBox origin{0, 0, box.width, box.height, 0};
        const BlendPicture* look = pictures_.looks.Get(
            key, box.width, box.height + kShadowBand, [&](gdiplus::GraphicsWrapper& target) {
                target.SetSmoothingMode(key.smoothingMode);
                target.SetClipRect(0, 0, F(box.width), F(box.height));
                drawLook(target, origin);
            });
        // Without a cached picture the look is drawn straight onto the graphics, and the painters
        // leave the same state the return value describes.
        if (!look) {
            drawLook(graphics, box);
            return marked && !selectedLook.shadowBand && !selectedLook.checkable;
        }
        // The flush puts pending GDI+ drawing on the DC before the GDI blend lays the look over
        // it.
        graphics.Flush();
        look->BlendOnto(memoryDc_.get(), box.x, box.y);
    }
    // What the look leaves on the graphics: its clip, and anti-aliasing after a hover
    // gloss of layout 1.
    if (!marked && item.layout == 1) {
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
    const bool clipStays = marked && !selectedLook.shadowBand && !selectedLook.checkable;
    // The clip is reset here as the painters would have done, so later content is not confined
    // unless the look kept it.
    if (!clipStays) {
        graphics.ResetClip();
    }
    return clipStays;
}

void NavigationBar::DrawItemContentLayer(gdiplus::GraphicsWrapper& graphics,
                                         const NavigationItem& item, const ItemBox& box, int inset,
                                         bool clippedToBox) {
    const bool drawsSomething = !item.caption.empty() || !item.image.empty() ||
                                !item.imageFile.empty() || item.zoneWidth > 0;
    if (!drawsSomething) {
        return;
    }
    // A file picture is read from its file at every paint.
    if (item.imageFile.empty()) {
        ItemContentKey key;
        key.width = box.width;
        key.height = box.height;
        // topFraction is the part of the float top lost by truncation: a top of 12.6 gives y 12
        // and 0.6. The origin box keeps it so the cached arrow lands where a direct draw would.
        key.topFraction = box.top - F(box.y);
        key.clippedToBox = clippedToBox;
        key.layout = item.layout;
        // The key holds every input the content depends on, so a change of caption, picture bytes,
        // font, colours or caption style makes a new picture.
        key.caption = item.caption;
        key.image = item.image;
        key.disabled = item.disabled;
        key.zoneX = item.zoneX;
        key.zoneWidth = item.zoneWidth;
        key.inset = inset;
        key.font = captionFont_;
        key.fontSize = captionFontSize_;
        key.plainColour = PlainCaptionColour(item);
        key.textColour = glowTextColour_;
        key.haloColour = glowColour_;
        key.haloCaptions = haloCaptions_;
        key.glowCaptions = glowCaptions_;
        const ItemBox origin{0, 0, box.width, box.height, key.topFraction};
        const BlendPicture* content = pictures_.contents.Get(
            key, box.width, box.height + kShadowBand, [&](gdiplus::GraphicsWrapper& target) {
                // The cached content is clipped only when the look left the box clip set, which
                // matches what a direct draw would see.
                if (clippedToBox) {
                    target.SetClipRect(0, 0, F(box.width), F(box.height));
                }
                DrawItemContent(target, item, origin, inset);
                if (item.zoneWidth > 0) {
                    DrawZoneArrow(target, origin, item.zoneX);
                }
            });
        // If no picture could be had, drawing falls through to the direct path below.
        if (content) {
            graphics.Flush();
            content->BlendOnto(memoryDc_.get(), box.x, box.y);
            return;
        }
    }
    DrawItemContent(graphics, item, box, inset);
    if (item.zoneWidth > 0) {
        DrawZoneArrow(graphics, box, item.zoneX);
    }
}

void NavigationBar::DrawItemContent(gdiplus::GraphicsWrapper& graphics, const NavigationItem& item,
                                    const ItemBox& box, int inset) {
    const bool disabled = item.disabled != 0;
    const bool hasFile = !item.imageFile.empty();
    const bool hasBytes = !hasFile && !item.image.empty();
    const bool hasCaption = !item.caption.empty();
    if (!hasCaption && !hasFile && !hasBytes) {
        return;
    }
    ItemPicture picture = LoadItemPicture(item, disabled);
    ItemContentInput input;
    input.box = box;
    input.layout = item.layout;
    input.hasCaption = hasCaption;
    input.noPicture = hasCaption && !hasFile && !hasBytes;
    // A disabled icon file moves a layout-1 picture left by the inset.
    input.disabledIconFile = disabled && picture.icon;
    input.zoneWidth = item.zoneWidth;
    input.inset = inset;
    input.captionFontSize = captionFontSize_;
    input.pictureWidth = picture.width;
    input.pictureHeight = picture.height;
    const ItemContentLayout layout = LayOutItemContent(input);
    if (!layout.drawsContent) {
        return;
    }

    const Gdiplus::RectF& place = layout.picture;
    // A flush is needed first so GDI+ drawing already on the picture lies under the icon. Place
    // coordinates are truncated to whole pixels for GDI.
    if (picture.icon && !disabled) {
        // Enabled icons keep their own look: drawn by GDI onto the picture.
        graphics.Flush();
        DrawIconEx(memoryDc_.get(), static_cast<int>(place.X), static_cast<int>(place.Y),
                   picture.icon.get(), static_cast<int>(place.Width),
                   static_cast<int>(place.Height), 0, nullptr, DI_NORMAL);
    } else if (picture.icon) {
        gdiplus::BitmapWrapper grey;
        // A disabled icon is drawn as a grey PNG made from the icon.
        grey.CreateBitmapFromBytes(GreyIconToPng(picture.icon.get(), true));
        graphics.DrawImageRect(grey, place.X, place.Y, place.Width, place.Height);
    } else if (!input.noPicture) {
        // Only file pictures are greyed here; pictures from bytes come back grey from ItemImage
        // already.
        if (hasFile && disabled) {
            GreyImageInPlace(picture.bitmap);
        }
        graphics.DrawImageRect(picture.bitmap, place.X, place.Y, place.Width, place.Height,
                               Gdiplus::UnitPixel);
    }
    if (layout.drawsCaption) {
        DrawItemCaption(graphics, item, layout.text, layout.alignment, layout.lineAlignment);
    }
}

COLORREF NavigationBar::PlainCaptionColour(const NavigationItem& item) const {
    if (item.disabled) {
        return kDisabledCaption;
    }
    // With theme captions the colour is the bitwise inverse of themeBaseColour; otherwise it is
    // captionColour_.
    return themeCaptions_ ? ~themeBaseColour : captionColour_;
}

void NavigationBar::DrawItemCaption(gdiplus::GraphicsWrapper& graphics, const NavigationItem& item,
                                    const Gdiplus::RectF& layout, int alignment,
                                    int lineAlignment) {
    const bool disabled = item.disabled != 0;
    // Halo and glow captions use the glow colours, or fixed grey text on a white halo when
    // disabled. Only plain captions use PlainCaptionColour.
    const COLORREF textColour = disabled ? kDisabledCaption : glowTextColour_;
    const COLORREF haloColour = disabled ? kWhite : glowColour_;
    const float size = static_cast<float>(captionFontSize_);
    // Halo captions take precedence over glow captions when both flags are set.
    if (haloCaptions_) {
        DrawHaloText(graphics, item.caption, layout, textColour, haloColour, 1, captionFont_, 0,
                     size, alignment, lineAlignment);
        return;
    }
    if (glowCaptions_) {
        GlowTextStyle style;
        style.blurFactor = kGlowBlur;
        style.fontName = captionFont_;
        style.fontSize = size;
        style.alignment = alignment;
        style.lineAlignment = lineAlignment;
        DrawGlowText(graphics, item.caption, layout, textColour, haloColour, style);
        return;
    }
    gdiplus::SolidBrushWrapper brush;
    brush.CreateSolidFill(RgbToArgb(PlainCaptionColour(item)));
    gdiplus::FontWrapper font;
    font.CreateFontFromFamilyName(captionFont_, size);
    gdiplus::StringFormatWrapper format;
    // Plain captions use a default string format with only the two alignments from the layout.
    format.CreateStringFormat(0, 0);
    format.SetStringFormatAlign(alignment);
    format.SetStringFormatLineAlign(lineAlignment);
    graphics.DrawString(item.caption, font, brush, layout, format);
}

}  // namespace vendaxo::skin
