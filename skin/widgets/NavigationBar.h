#pragma once

// A bar of picture-and-caption items that takes over an existing child window: it paints
// itself into a picture it keeps, fades items in and out under the mouse, shows a
// pressed look, and reports clicks to a routine of the caller. In tab mode one item is
// selected at a time and an item may own a page window, shown while it is selected.

#include "base/Text.h"
#include "base/UserObjects.h"
#include "skin/core/GlowText.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/NinePartImage.h"
#include "skin/core/SkinRecords.h"
#include "skin/core/SkinnedControlBase.h"
#include "skin/core/TooltipWindow.h"
#include "skin/widgets/NavigationItemPictures.h"

#include <windows.h>

#include <gdiplus.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

struct ItemBox;

struct NavigationItem {
    base::Bytes image;
    std::string imageFile;  // when not empty, used instead of `image`
    std::string caption;
    int layout = 0;
    std::string tooltipText;
    int hasZone = 0;
    int checkable = 0;
    int selected = 0;
    int zoneX = 0;
    int zoneWidth = 0;
    HWND page = nullptr;
    int disabled = 0;
    int hidden = 0;
    int savedWidth = 0;
    int savedHeight = 0;
};

// A running hover fade: the item it draws (0 for none) and its step, 0 to 8.
struct HoverFade {
    int item = 0;
    int step = 0;
};

enum NavigationOrientation { kRowBar = 0, kColumnBar = 1 };

class NavigationBar : public SkinnedControlBase {
public:
    static constexpr int kFadeSteps = 8;
    static constexpr UINT kHoverTickMs = 20;
    static constexpr int kItemGap = 5;
    static constexpr int kDefaultZoneWidth = 13;

    NavigationBar();
    ~NavigationBar() override;

    // Empties the item, box and separator lists of a newly built object.
    void Initialize();
    // Frees what the object owns: items, lists, fades, caption font and skin image.
    void Destroy();
    // A new object with the same settings, items and lists; both drive the same tooltip
    // window. The copy holds no picture: a pool DC has one owner.
    std::unique_ptr<NavigationBar> Copy() const;

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    // Stops the hover timer and detaches.
    void Close();
    int SetClickHandler(RoutineAddress routine);
    int SetZoneClickHandler(RoutineAddress routine);
    // Takes over `window` and returns the bar's control-table index. Attaching again first
    // detaches; a window another live control holds is refused with 0.
    int Attach(HWND window, int itemWidth, int itemHeight, COLORREF captionColour = 0,
               COLORREF backgroundColour = 0, int backgroundAlpha = 255, int tabMode = 0,
               int orientation = kRowBar, const NinePartImage& skinImage = NinePartImage());
    // 1, or 0 for an insert position outside 1 to the item count.
    int AddItem(const base::Bytes& image, const std::string& caption, int layout = 0,
                const std::string& tooltipText = {}, int hasZone = 0, int checkable = 0,
                int selected = 0, std::optional<int> width = std::nullopt,
                std::optional<int> height = std::nullopt, HWND page = nullptr,
                std::optional<int> position = std::nullopt, const std::string& imageFile = {});
    int AddSeparator(int itemNumber, int gradient = 0, COLORREF gradientColour = 0);
    int RemoveItem(int n);
    int SetCaptionFont(const std::string& font = kDefaultFontName, int size = 13,
                       COLORREF textColour = 0, COLORREF glowColour = 0xFFFFFF, int halo = 0);
    int SelectItem(int n, int on);
    int IsItemSelected(int n) const;
    int IsItemHidden(int n) const;
    int IsItemDisabled(int n) const;
    RECT GetItemRect(int n) const;
    int SetThemeCaptions(int on = 1);
    int UpdateItem(int n, const std::optional<std::string>& caption = std::nullopt,
                   const std::optional<base::Bytes>& image = std::nullopt,
                   const std::optional<std::string>& tooltipText = std::nullopt,
                   const std::string& imageFile = {});
    std::string GetItemCaption(int n) const;
    int SetItemDisabled(int n, int on = 1);
    int SetItemHidden(int n, int on = 1);
    HDC GetMemoryDc() const { return memoryDc_.get(); }

    // Places every box again and updates every tooltip tool.
    void Layout();
    // Paints item `index`: into the kept picture (composing 1, on the caller's graphics),
    // or renewed alone and shown (composing 0, on an empty graphics it creates).
    void DrawItem(int index, gdiplus::GraphicsWrapper& graphics, int composing,
                  bool hovered = false, bool pressed = false,
                  std::optional<int> alpha = std::nullopt, HDC targetDc = nullptr);
    void DrawSeparators(gdiplus::GraphicsWrapper& graphics);
    // The enabled item under a point packed as in a mouse message; 0 for none.
    int HitTest(LPARAM point) const;
    void TrackHover(LPARAM point);
    void Click(LPARAM point);
    void RedrawItem(int n, bool hovered = false);
    void BlitToWindow(HDC dc = nullptr);
    void Repaint(HDC dc = nullptr);
    void LayoutPages();
    int Detach();

    // What the bar shows and tracks, for its owner.
    bool IsAttached() const { return window_ != nullptr; }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    const NavigationItem* Item(int n) const;
    const std::vector<int>& Separators() const { return separators_; }
    int SelectedItem() const { return selectedItem_; }
    int LastSelected() const { return lastSelected_; }
    int HoveredItem() const { return hoveredItem_; }
    int ItemUnderMouse() const { return itemUnderMouse_; }
    HoverFade FadeIn() const { return fadeIn_; }
    HoverFade FadeOut() const { return fadeOut_; }
    bool HoverArmed() const { return hoverArmed_ != 0; }
    const TooltipWindow& Tooltip() const { return tooltip_; }

private:
    NavigationItem* ItemAt(int n);
    const NavigationItem* ItemAt(int n) const;
    const Gdiplus::RectF* BoxAt(int n) const;
    bool IsItemNumber(int n) const { return n >= 1 && n <= ItemCount(); }
    // Whether the bar is still on `window` in the attachment that `generation` names:
    // a routine the bar calls may detach or destroy it.
    bool StillAttached(HWND window, unsigned generation) const;
    void CallItemRoutine(RoutineAddress routine, int item);
    void ClearContents();
    void ResetForDetach();
    Gdiplus::RectF NextBox(float width, float height) const;
    void DockPage(NavigationItem& item, HWND page);
    void ShowPage(int n, int command);
    void StartFadeOut(int item);
    void ClearSelectionMarks(std::vector<int>* cleared);
    void StopHoverTimer() { hoverTimer_.reset(); }
    // The zone divider and state look of drawn mode, from a kept picture where there is
    // one. Returns whether the item's clip still holds afterwards.
    bool DrawItemLook(gdiplus::GraphicsWrapper& graphics, const NavigationItem& item,
                      const ItemBox& box, bool pressed, int alpha, bool divider);
    // Picture, caption and zone arrow, from a kept picture unless the picture is a file.
    void DrawItemContentLayer(gdiplus::GraphicsWrapper& graphics, const NavigationItem& item,
                              const ItemBox& box, int inset, bool clippedToBox);
    void DrawItemContent(gdiplus::GraphicsWrapper& graphics, const NavigationItem& item,
                         const ItemBox& box, int inset);
    COLORREF PlainCaptionColour(const NavigationItem& item) const;
    void DrawItemCaption(gdiplus::GraphicsWrapper& graphics, const NavigationItem& item,
                         const Gdiplus::RectF& layout, int alignment, int lineAlignment);

    void OnPaint();
    void OnMouseMove(LPARAM point);
    void OnMouseHover();
    void OnMouseLeave();
    void OnHoverTimer();
    void OnLeftButtonDown(LPARAM point);
    void OnLeftButtonUp(LPARAM point);

    HWND window_ = nullptr;
    WNDPROC previousProc_ = nullptr;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    COLORREF captionColour_ = 0;
    int themeCaptions_ = 0;
    COLORREF backgroundColour_ = 0;
    int backgroundAlpha_ = 0;
    std::vector<NavigationItem> items_;
    std::vector<int> separators_;
    int itemUnderMouse_ = 0;
    std::vector<Gdiplus::RectF> itemRects_;
    int hoveredItem_ = 0;
    RoutineAddress clickHandler_ = 0;
    RoutineAddress zoneClickHandler_ = 0;
    int zoneWidth_ = 0;
    int tabMode_ = 0;
    int lastSelected_ = 0;
    int selectedItem_ = 0;
    PooledMemoryDc memoryDc_;
    TooltipWindow tooltip_;
    int haloCaptions_ = 0;
    int glowCaptions_ = 0;
    COLORREF glowTextColour_ = 0;
    COLORREF glowColour_ = 0;
    std::string captionFont_;
    int captionFontSize_ = 0;
    int orientation_ = 0;
    HoverFade fadeIn_;
    HoverFade fadeOut_;
    int hoverArmed_ = 0;
    int buttonDown_ = 0;
    int hasSkinImage_ = 0;
    COLORREF separatorGradientColour_ = 0;
    int separatorGradient_ = 0;
    NinePartImage skinImage_;
    // Set by Attach, whose thunks lead to this object; a copy shares the window only.
    bool ownsAttachment_ = false;
    base::UniqueTimer hoverTimer_;
    ItemPictureCaches pictures_;
    unsigned attachGeneration_ = 0;
};

// Makes a page window a child of `parent`: a popup loses WS_POPUP and WS_CLIPCHILDREN.
void NavSetPageChild(HWND page, HWND parent);

}  // namespace vendaxo::skin
