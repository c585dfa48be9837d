/*
 * Paints a tree view into a composed background picture, then copies it to the background cache
 * and the screen. PaintTreeView reads the look first, which also refreshes the list record's text
 * colour and font from the control. It then walks the visible items from the first visible one,
 * reading each into a TreeItemView and handing it to TreePainter. The painter draws highlight,
 * icon, text, check box, dotted lines and expand button, in that order. It holds its GDI+ objects
 * for the whole walk and carries the flag buttonsShown_ from one item to the next, so items are
 * painted top to bottom.
 */
#include "skin/controls/lists/TreeViewPainter.h"

#include "resources/pictures/CheckMark.h"
#include "resources/pictures/TreeMixed.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/controls/lists/ListRecords.h"
#include "skin/controls/lists/PaintTools.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"

#include <commctrl.h>

#include <string>

namespace vendaxo::skin {
namespace {

// This size includes the terminator; the control truncates longer item texts to fit.
constexpr int kTextCapacity = 513;
constexpr int kCheckBoxSize = 11;
constexpr int kButtonSize = 8;

// What the painter takes from the tree view's record and style.
struct TreeLook {
    COLORREF textColour = 0;
    COLORREF selectedTextColour = 0xFFFFFF;
    COLORREF hoverHighlightColour = 0;
    COLORREF selectionHighlightColour = 0;
    std::string fontName;
    int fontSize = 12;
    int fontStyle = 0;
    int mouseX = -1;
    int mouseY = -1;
    bool hasButtons = false;
    bool hasLines = false;
    bool linesAtRoot = false;
    bool checkBoxes = false;
    bool fullRowSelect = false;
    bool trackSelect = false;
    int indent = 0;
    HIMAGELIST images = nullptr;
    int iconWidth = 0;
    int iconHeight = 0;
    COLORREF lineColour = 0;
};

// `row` is the item's whole line and `label` only its text, both in client coordinates as
// TVM_GETITEMRECT reports them.
struct TreeItemView {
    HTREEITEM handle = nullptr;
    RECT row{};
    RECT label{};
    std::string text;
    int image = 0;
    int selectedImage = 0;
    int state = 0;
    bool hasChildren = false;
};

// A text colour of -1 means the system's window-text colour.
COLORREF ResolvedTextColour(COLORREF colour) {
    return colour == CLR_NONE ? GetSysColor(COLOR_WINDOWTEXT) : colour;
}

// Refreshes the record's text colour and font from the tree view and reads its look.
bool ReadLook(HWND tree, TreeLook& look) {
    // The colour is read before the record is looked up, so on every paint the control's current
    // colour replaces the stored one.
    const COLORREF textColour = static_cast<COLORREF>(SendMessageA(tree, TVM_GETTEXTCOLOR, 0, 0));
    const WindowFontInfo font = GetWindowFontInfo(tree);
    const RecordRef<ListControlItem> list = OwnRecord(tree, &SkinRegistryEntry::listControlItems);
    if (!list) {
        return false;
    }
    ListControlItem& item = *list.item;
    item.textColour = textColour;
    // An empty font name or a zero size keeps the stored value, while the style is always copied.
    if (!font.name.empty()) {
        item.fontName = font.name;
    }
    if (font.size != 0) {
        item.fontSize = font.size;
    }
    item.fontStyle = font.style;
    look.textColour = ResolvedTextColour(item.textColour);
    look.selectedTextColour = item.selectedTextColour;
    look.hoverHighlightColour = item.hoverHighlightColour;
    look.selectionHighlightColour = item.selectionHighlightColour;
    look.fontName = item.fontName;
    look.fontSize = item.fontSize;
    look.fontStyle = item.fontStyle;
    look.mouseX = item.mouseX;
    look.mouseY = item.mouseY;

    const LONG style = GetWindowLongA(tree, GWL_STYLE);
    look.hasButtons = (style & TVS_HASBUTTONS) != 0;
    look.hasLines = (style & TVS_HASLINES) != 0;
    look.linesAtRoot = (style & TVS_LINESATROOT) != 0;
    look.checkBoxes = (style & TVS_CHECKBOXES) != 0;
    // Full-row select and track select are both turned off whenever lines are shown.
    look.fullRowSelect = !look.hasLines && (style & TVS_FULLROWSELECT) != 0;
    look.trackSelect = !look.hasLines && (style & TVS_TRACKSELECT) != 0;
    look.indent = static_cast<int>(SendMessageA(tree, TVM_GETINDENT, 0, 0));
    look.images = TreeView_GetImageList(tree, TVSIL_NORMAL);
    if (look.images) {
        ImageList_GetIconSize(look.images, &look.iconWidth, &look.iconHeight);
    }
    look.lineColour = static_cast<COLORREF>(SendMessageA(tree, TVM_GETLINECOLOR, 0, 0));
    return true;
}

// Fails only when the control gives no rectangles for the item; the caller treats that as the end
// of the visible items. FALSE asks for the full row, TRUE for the text label only.
bool ReadItem(HWND tree, HTREEITEM handle, TreeItemView& view) {
    view.handle = handle;
    if (!TreeView_GetItemRect(tree, handle, &view.row, FALSE) ||
        !TreeView_GetItemRect(tree, handle, &view.label, TRUE)) {
        return false;
    }
    char text[kTextCapacity] = {};
    TVITEMA item{};
    item.mask =
        TVIF_TEXT | TVIF_IMAGE | TVIF_STATE | TVIF_HANDLE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    item.hItem = handle;
    // 0xFFFF covers both the TVIS_ flags and the state-image bits that TreeStateImageBits reads.
    item.stateMask = 0xFFFF;
    item.pszText = text;
    item.cchTextMax = kTextCapacity;
    // The buffer starts zeroed, so the text is empty if nothing is copied into it.
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    view.text = text;
    view.image = item.iImage;
    view.selectedImage = item.iSelectedImage;
    view.state = static_cast<int>(item.state);
    view.hasChildren = item.cChildren != 0;
    return true;
}

float F(int value) {
    return static_cast<float>(value);
}

// The path is one pixel narrower and shorter than the area, so the outline stays inside it: a row
// 100 wide and 18 high gives a 99x17 rectangle from its top-left corner.
void DrawHighlight(gdiplus::GraphicsWrapper& graphics, const RECT& area, Argb fill, Argb outline) {
    const gdiplus::GraphicsPathWrapper path = paint::Rectangle(
        F(area.left), F(area.top), F(area.right - area.left - 1), F(area.bottom - area.top - 1));
    paint::FillSolid(graphics, path, fill);
    paint::Stroke(graphics, path, outline);
}

// Draws an 11-pixel box with a translucent white fill, a gradient from faint black at the top to
// white at the bottom, and a near-opaque outline. State image 4 adds the check mark, and 6 adds
// the smaller mixed mark inset by 2.5 pixels. Any other value, such as 2, draws no mark.
void DrawCheckBox(gdiplus::GraphicsWrapper& graphics, float x, float y, int state) {
    const gdiplus::GraphicsPathWrapper box = paint::Rectangle(x, y, kCheckBoxSize, kCheckBoxSize);
    paint::FillSolid(graphics, box, RgbToArgb(0xFFFFFF, 180));
    paint::FillGradient(graphics, box,
                        {MakePointF(x, y), MakePointF(x, y + kCheckBoxSize), RgbToArgb(0, 20),
                         RgbToArgb(0xFFFFFF, 100)});
    paint::Stroke(graphics, box, RgbToArgb(0, 254));
    const int stateImage = TreeStateImageBits(state);
    if (stateImage == 4) {
        LibraryPicture(pictures::checkMarkPng, pictures::checkMarkPngSize)
            .Draw(graphics, x, y, 12, 12);
    } else if (stateImage == 6) {
        LibraryPicture(pictures::treeMixedPng, pictures::treeMixedPngSize)
            .Draw(graphics, x + 2.5f, y + 2.5f, 6, 6);
    }
}

// The horizontal bar runs from x+2 to x+6 at y+4. A collapsed item adds the vertical bar at x+4,
// which makes a plus; an expanded item shows only the minus.
void DrawExpandButton(gdiplus::GraphicsWrapper& graphics, float x, float y, bool expanded,
                      COLORREF textColour) {
    const gdiplus::GraphicsPathWrapper box = paint::Rectangle(x, y, kButtonSize, kButtonSize);
    paint::FillSolid(graphics, box, RgbToArgb(0xFFFFFF, 100));
    paint::FillGradient(graphics, box,
                        {MakePointF(x, y), MakePointF(x, y + kButtonSize), RgbToArgb(0xFFFFFF, 245),
                         RgbToArgb(0, 10)});
    paint::Stroke(graphics, box, RgbToArgb(0, 120));
    const Argb bar = RgbToArgb(textColour, 254);
    DrawLineOnePixel(graphics, bar, x + 2, y + 4, x + 6, y + 4);
    if (!expanded) {
        DrawLineOnePixel(graphics, bar, x + 4, y + 2, x + 4, y + 6);
    }
}

// Holds one Graphics over the picture DC for a whole paint, plus the font, string format and
// dotted pen built once from the look. It keeps a reference to the look, so the look must outlive
// the painter. dc_ is kept for ImageList_Draw, which draws through GDI rather than GDI+.
class TreePainter {
public:
    TreePainter(HWND tree, HDC dc, const TreeLook& look) : tree_(tree), look_(look) {
        graphics_.CreateFromHDC(dc);
        format_.StringFormatGetGenericTypographic();
        format_.SetStringFormatFlags(Gdiplus::StringFormatFlagsNoWrap |
                                     Gdiplus::StringFormatFlagsLineLimit);
        // In GDI+, line alignment 1 is centre, so the text is centred vertically in its label
        // rectangle.
        format_.SetStringFormatLineAlign(1);
        font_.CreateFontFromFamilyName(look.fontName, F(look.fontSize), look.fontStyle);
        dashed_.CreatePen1(RgbToArgb(look.lineColour, 254), 1);
        dashed_.SetPenDashStyle(Gdiplus::DashStyleDot);
        dc_ = dc;
    }

    void PaintItem(const TreeItemView& item, bool caret) {
        // With full-row select the highlight covers the whole row; otherwise it covers only the
        // label.
        const RECT& area = look_.fullRowSelect ? item.row : item.label;
        if (caret) {
            // The caret item always gets the selection highlight; hover is drawn only on other
            // items.
            DrawHighlight(graphics_, area, RgbToArgb(look_.selectionHighlightColour, 120),
                          RgbToArgb(0, 80));
        } else if (look_.trackSelect && UnderMouse(item.row)) {
            DrawHighlight(graphics_, area, RgbToArgb(look_.hoverHighlightColour, 60),
                          RgbToArgb(0, 30));
        }
        // The icon sits left of the label with a 2-pixel gap: a label left of 60 and an icon width
        // of 16 give an iconX of 42.
        const int iconX = item.label.left - look_.iconWidth - 2;
        if (look_.images) {
            // Pending GDI+ drawing is flushed so the highlight is already on the DC before the
            // icon is drawn over it through GDI.
            graphics_.Flush();
            ImageList_Draw(look_.images, caret ? item.selectedImage : item.image, dc_, iconX,
                           item.label.top, ILD_TRANSPARENT);
        }
        DrawItemText(item, caret);
        const float rowMiddle = F(item.row.top + item.row.bottom) / 2;
        int boxesLeft = iconX;
        if (look_.checkBoxes) {
            // The check box goes left of the icon, with a 2-pixel gap only when there is an icon:
            // an iconX of 42 gives a boxesLeft of 29. Without an image list, iconX is label.left -
            // 2 and the box starts 11 pixels further left.
            boxesLeft = iconX - kCheckBoxSize - (look_.iconWidth > 0 ? 2 : 0);
            DrawCheckBox(graphics_, F(boxesLeft), rowMiddle - kCheckBoxSize / 2.0f, item.state);
        }
        // The button is centred half an indent left of the boxes, or of the icon: a boxesLeft of
        // 29 and an indent of 19 give 29 - 9 - 4 = 16.
        const float buttonX = F(boxesLeft - look_.indent / 2 - kButtonSize / 2);
        const float buttonY = rowMiddle - kButtonSize / 2.0f;
        const bool hasParent = TreeView_GetParent(tree_, item.handle) != nullptr;
        // Once set, this flag stays set. Every later item with children in this paint gets a
        // button too, even a root item when linesAtRoot is off.
        buttonsShown_ = buttonsShown_ ||
                        (item.hasChildren && look_.hasButtons && (hasParent || look_.linesAtRoot));
        const bool drawButton = buttonsShown_ && item.hasChildren;
        if (look_.hasLines) {
            // The line column is the button's centre, buttonX + 4.
            DrawLines(item, buttonX + kButtonSize / 2.0f, rowMiddle, F(iconX), drawButton, buttonX,
                      buttonY);
        }
        if (drawButton) {
            DrawExpandButton(graphics_, buttonX, buttonY,
                             (TreeStateBits(item.state) & TVIS_EXPANDED) != 0, look_.textColour);
        }
    }

private:
    // The mouse position comes from the record, so hover follows the last position stored there.
    bool UnderMouse(const RECT& row) const {
        return row.left <= look_.mouseX && look_.mouseX <= row.right && row.top <= look_.mouseY &&
               look_.mouseY < row.bottom;
    }

    void DrawItemText(const TreeItemView& item, bool caret) {
        gdiplus::SolidBrushWrapper brush;
        brush.CreateSolidFill(RgbToArgb(caret ? look_.selectedTextColour : look_.textColour, 254));
        const RECT& label = item.label;
        // The no-wrap and line-limit flags keep the text on one line inside the label.
        graphics_.DrawString(item.text, font_, brush,
                             MakeRectF(F(label.left), F(label.top), F(label.right - label.left),
                                       F(label.bottom - label.top + 1)),
                             format_);
    }

    // Draws the dotted connectors. A horizontal stub runs from the button column to the icon. A
    // lower half-line is added if a next sibling follows, and an upper half-line if there is a
    // sibling above or a parent. Each ancestor with a next sibling gets a full-height line, one
    // indent further left per level. When a button is shown, its square plus one pixel is clipped
    // out so no line crosses it; ResetClip ends that clip.
    void DrawLines(const TreeItemView& item, float column, float middle, float iconX,
                   bool buttonShown, float buttonX, float buttonY) {
        if (buttonShown) {
            graphics_.SetClipRect(buttonX, buttonY, kButtonSize + 1, kButtonSize + 1,
                                  Gdiplus::CombineModeExclude);
        }
        const float top = F(item.row.top);
        const float bottom = F(item.row.bottom);
        graphics_.DrawLine(dashed_, column, middle, iconX, middle);
        if (TreeView_GetNextSibling(tree_, item.handle)) {
            graphics_.DrawLine(dashed_, column, middle, column, bottom);
        }
        if (TreeView_GetPrevSibling(tree_, item.handle) || TreeView_GetParent(tree_, item.handle)) {
            graphics_.DrawLine(dashed_, column, top, column, middle);
        }
        float ancestorColumn = column;
        for (HTREEITEM ancestor = TreeView_GetParent(tree_, item.handle); ancestor;
             ancestor = TreeView_GetParent(tree_, ancestor)) {
            // For example, with a column of 20 and an indent of 19, the parent's line is at 1 and
            // the grandparent's at -18.
            ancestorColumn -= F(look_.indent);
            if (TreeView_GetNextSibling(tree_, ancestor)) {
                graphics_.DrawLine(dashed_, ancestorColumn, top, ancestorColumn, bottom);
            }
        }
        graphics_.ResetClip();
    }

    HWND tree_;
    HDC dc_ = nullptr;
    const TreeLook& look_;
    gdiplus::GraphicsWrapper graphics_;
    gdiplus::StringFormatWrapper format_;
    gdiplus::FontWrapper font_;
    gdiplus::PenWrapper dashed_;
    bool buttonsShown_ = false;
};

}  // namespace

// For example, a state of 0x2000 gives (0x2000 & 0x7800) >> 11 = 4, which DrawCheckBox draws as
// checked.
int TreeStateImageBits(int state) {
    return (state & 0x7800) >> 11;
}

int TreeStateBits(int state) {
    // 0x7F keeps the low TVIS_ flags, among them TVIS_SELECTED and TVIS_EXPANDED.
    return state & 0x7F;
}

void PaintTreeView(HWND tree) {
    TreeLook look;
    if (!ReadLook(tree, look)) {
        return;
    }
    RECT client{};
    GetClientRect(tree, &client);
    // Nothing is painted if no background picture comes back.
    const PooledMemoryDc picture = ComposeControlBackground(tree, client);
    if (!picture) {
        return;
    }
    {
        // The painter lives only inside this block, so its GDI+ objects are gone before the
        // picture is copied out.
        TreePainter painter(tree, picture.get(), look);
        const HTREEITEM caret = TreeView_GetSelection(tree);
        for (HTREEITEM handle = TreeView_GetFirstVisible(tree); handle;
             handle = TreeView_GetNextVisible(tree, handle)) {
            TreeItemView item;
            if (!ReadItem(tree, handle, item)) {
                // A failed read ends the walk instead of skipping that item.
                break;
            }
            painter.PaintItem(item, handle == caret);
        }
    }
    BlitToBackgroundCache(tree, picture.get());
    const base::WindowDc screen = ClipChildrenFromWindowDc(tree);
    // Copying from the origin with client.right by client.bottom covers the whole client area,
    // since GetClientRect reports left and top as zero.
    BitBlt(screen.get(), 0, 0, client.right, client.bottom, picture.get(), 0, 0, SRCCOPY);
}

}  // namespace vendaxo::skin
