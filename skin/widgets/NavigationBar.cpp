// The navigation bar object: attaching, detaching, copying and the simple settings.
#include "skin/widgets/NavigationBar.h"

#include "skin/core/ControlTable.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "skin/widgets/ControlRecords.h"

namespace vendaxo::skin {
namespace {

// The caption font size that Attach sets on every attachment. It replaces whatever an earlier
// SetCaptionFont chose, whose own default is 13.
constexpr int kAttachCaptionFontSize = 12;

}  // namespace

NavigationBar::NavigationBar() = default;

// A copy made by Copy has ownsAttachment_ false and shares the window, so its destruction leaves
// the subclassing in place. Only the object whose Attach succeeded detaches here.
NavigationBar::~NavigationBar() {
    // The window's procedure must not reach an object that is gone.
    if (IsAttached() && ownsAttachment_) {
        Detach();
    }
}

// Runs the base set-up first, then empties the three lists. Every other setting keeps its member
// default until Attach.
void NavigationBar::Initialize() {
    SkinnedControlBase::Initialize();
    ClearContents();
}

// Unlike ResetForDetach, this calls no DestroyWindow on the tooltip's window and leaves window_,
// previousProc_, memoryDc_ and the attachment itself as they are.
void NavigationBar::Destroy() {
    ClearContents();
    pictures_.Clear();
    tooltip_ = TooltipWindow();
    captionFont_.clear();
    fadeIn_ = {};
    fadeOut_ = {};
    skinImage_ = NinePartImage();
}

// Copies field by field. ownsAttachment_ stays false, and memoryDc_, hoverTimer_ and pictures_ are
// not copied. attachGeneration_ is copied, so StillAttached on the copy accepts the same
// generation as the original.
std::unique_ptr<NavigationBar> NavigationBar::Copy() const {
    auto copy = std::make_unique<NavigationBar>();
    copy->CopyBaseFields(*this);
    copy->window_ = window_;
    copy->previousProc_ = previousProc_;
    copy->itemWidth_ = itemWidth_;
    copy->itemHeight_ = itemHeight_;
    copy->captionColour_ = captionColour_;
    copy->themeCaptions_ = themeCaptions_;
    copy->backgroundColour_ = backgroundColour_;
    copy->backgroundAlpha_ = backgroundAlpha_;
    copy->items_ = items_;
    copy->separators_ = separators_;
    copy->itemUnderMouse_ = itemUnderMouse_;
    copy->itemRects_ = itemRects_;
    copy->hoveredItem_ = hoveredItem_;
    copy->clickHandler_ = clickHandler_;
    copy->zoneClickHandler_ = zoneClickHandler_;
    copy->zoneWidth_ = zoneWidth_;
    copy->tabMode_ = tabMode_;
    copy->lastSelected_ = lastSelected_;
    copy->selectedItem_ = selectedItem_;
    copy->tooltip_ = tooltip_;
    copy->haloCaptions_ = haloCaptions_;
    copy->glowCaptions_ = glowCaptions_;
    copy->glowTextColour_ = glowTextColour_;
    copy->glowColour_ = glowColour_;
    copy->captionFont_ = captionFont_;
    copy->captionFontSize_ = captionFontSize_;
    copy->orientation_ = orientation_;
    copy->fadeIn_ = fadeIn_;
    copy->fadeOut_ = fadeOut_;
    copy->hoverArmed_ = hoverArmed_;
    copy->buttonDown_ = buttonDown_;
    copy->hasSkinImage_ = hasSkinImage_;
    copy->separatorGradientColour_ = separatorGradientColour_;
    copy->separatorGradient_ = separatorGradient_;
    copy->skinImage_ = skinImage_;
    copy->attachGeneration_ = attachGeneration_;
    return copy;
}

void NavigationBar::Close() {
    StopHoverTimer();
    Detach();
}

// Stores the routine as given; 0 means none, because CallItemRoutine skips 0. Always returns 1, as
// SetZoneClickHandler does.
int NavigationBar::SetClickHandler(RoutineAddress routine) {
    clickHandler_ = routine;
    return 1;
}

int NavigationBar::SetZoneClickHandler(RoutineAddress routine) {
    zoneClickHandler_ = routine;
    return 1;
}

int NavigationBar::Attach(HWND window, int itemWidth, int itemHeight, COLORREF captionColour,
                          COLORREF backgroundColour, int backgroundAlpha, int tabMode,
                          int orientation, const NinePartImage& skinImage) {
    // When already attached, the bar's own control index goes to the check, so the bar's own
    // record can be told apart from another control's; 0 when unattached.
    const int ownIndex = IsAttached() ? GetControlIndex() : 0;
    if (!IsWindow(window) || IsHeldByAnotherControl(window, ownIndex)) {
        return 0;
    }
    // Detach runs before any field is set, because its ResetForDetach clears window_ and every
    // setting; the other way round would wipe the new values.
    if (IsAttached()) {
        Detach();
    }
    window_ = window;
    ClearContents();
    // A new tooltip window belongs to this attachment; ResetForDetach destroys it.
    tooltip_.Create(window);
    captionFont_ = kDefaultFontName;
    captionFontSize_ = kAttachCaptionFontSize;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    // A skin image that is not loaded leaves skinImage_ unchanged, with hasSkinImage_ at 0 marking
    // it unused.
    hasSkinImage_ = skinImage.IsLoaded() ? 1 : 0;
    if (hasSkinImage_) {
        skinImage_ = skinImage;
    }
    orientation_ = orientation;
    captionColour_ = captionColour;
    backgroundColour_ = backgroundColour;
    backgroundAlpha_ = backgroundAlpha;
    tabMode_ = tabMode;
    // Reset on every attach; AddItem uses it to place a zone at the right edge of each box.
    zoneWidth_ = kDefaultZoneWidth;
    // Raises the window to the top of the z-order without moving, sizing or activating it.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    // The record, the properties, the thunks and the subclassing, in that order.
    const int index = AttachToWindow(window, prop::kHwLbId, prop::kHwHProc);
    // On failure ResetForDetach destroys the tooltip just made and clears window_, so the bar is
    // left unattached and returns 0.
    if (index == 0) {
        ResetForDetach();
        return 0;
    }
    // Read only after AttachToWindow has subclassed the window. The generation is then bumped, so
    // StillAttached fails for any generation taken before this attachment.
    previousProc_ = PreviousProcedure(window, prop::kHwHProc);
    ownsAttachment_ = true;
    ++attachGeneration_;
    return index;
}

// Also runs when not attached: it still releases the picture DC and resets every setting. Returns
// 1 in every case.
int NavigationBar::Detach() {
    StopHoverTimer();
    if (IsAttached()) {
        DetachFromWindow(prop::kHwHProc);
    }
    memoryDc_.reset();
    ResetForDetach();
    return 1;
}

void NavigationBar::ClearContents() {
    items_.clear();
    itemRects_.clear();
    separators_.clear();
}

// Shared by Detach and by a failed Attach. It leaves separatorGradient_, separatorGradientColour_,
// skinImage_ and attachGeneration_ alone, and clears only the item of each fade, not its step.
void NavigationBar::ResetForDetach() {
    // Each attachment makes its own tooltip window: this one goes with the attachment.
    if (tooltip_.GetWindow()) {
        DestroyWindow(tooltip_.GetWindow());
    }
    tooltip_ = TooltipWindow();
    window_ = nullptr;
    previousProc_ = nullptr;
    ownsAttachment_ = false;
    itemWidth_ = 0;
    itemHeight_ = 0;
    captionColour_ = 0;
    themeCaptions_ = 0;
    backgroundColour_ = 0;
    backgroundAlpha_ = 0;
    ClearContents();
    pictures_.Clear();
    itemUnderMouse_ = 0;
    hoveredItem_ = 0;
    clickHandler_ = 0;
    zoneClickHandler_ = 0;
    zoneWidth_ = 0;
    tabMode_ = 0;
    lastSelected_ = 0;
    selectedItem_ = 0;
    haloCaptions_ = 0;
    glowCaptions_ = 0;
    glowTextColour_ = 0;
    glowColour_ = 0;
    captionFont_.clear();
    captionFontSize_ = 0;
    orientation_ = 0;
    fadeIn_.item = 0;
    fadeOut_.item = 0;
    hoverArmed_ = 0;
    buttonDown_ = 0;
    hasSkinImage_ = 0;
}

// Both the window and the generation must match. Detaching and attaching again to the same window
// bumps the generation, so a check holding the older number returns false.
bool NavigationBar::StillAttached(HWND window, unsigned generation) const {
    return window_ == window && window_ != nullptr && attachGeneration_ == generation;
}

// A routine of 0 is skipped; otherwise the item number is its only argument.
void NavigationBar::CallItemRoutine(RoutineAddress routine, int item) {
    if (routine != 0) {
        CallRoutineWithArgs(routine, {item});
    }
}

// Always turns glow captions on, whatever the colours; nothing is redrawn here.
int NavigationBar::SetCaptionFont(const std::string& font, int size, COLORREF textColour,
                                  COLORREF glowColour, int halo) {
    captionFont_ = font;
    captionFontSize_ = size;
    glowTextColour_ = textColour;
    glowColour_ = glowColour;
    glowCaptions_ = 1;
    haloCaptions_ = halo;
    return 1;
}

int NavigationBar::SetThemeCaptions(int on) {
    themeCaptions_ = on;
    return 1;
}

const NavigationItem* NavigationBar::Item(int n) const {
    return ItemAt(n);
}

NavigationItem* NavigationBar::ItemAt(int n) {
    // Items are numbered from 1: n = 1 gives items_[0]. An n of 0 or above the count gives
    // nullptr.
    return IsItemNumber(n) ? &items_[static_cast<size_t>(n - 1)] : nullptr;
}

const NavigationItem* NavigationBar::ItemAt(int n) const {
    return IsItemNumber(n) ? &items_[static_cast<size_t>(n - 1)] : nullptr;
}

// Checked against itemRects_, not items_. AddItem and RemoveItem keep the two lists the same
// length.
const Gdiplus::RectF* NavigationBar::BoxAt(int n) const {
    if (n < 1 || n > static_cast<int>(itemRects_.size())) {
        return nullptr;
    }
    return &itemRects_[static_cast<size_t>(n - 1)];
}

int NavigationBar::IsItemSelected(int n) const {
    const NavigationItem* item = ItemAt(n);
    // Only a stored value of exactly 1 counts as selected. The hidden and disabled queries below
    // return the stored value itself.
    return item && item->selected == 1 ? 1 : 0;
}

int NavigationBar::IsItemHidden(int n) const {
    const NavigationItem* item = ItemAt(n);
    return item ? item->hidden : 0;
}

int NavigationBar::IsItemDisabled(int n) const {
    const NavigationItem* item = ItemAt(n);
    return item ? item->disabled : 0;
}

std::string NavigationBar::GetItemCaption(int n) const {
    const NavigationItem* item = ItemAt(n);
    return item ? item->caption : std::string();
}

RECT NavigationBar::GetItemRect(int n) const {
    const Gdiplus::RectF* box = BoxAt(n);
    if (!box) {
        return {};
    }
    return {static_cast<LONG>(box->X), static_cast<LONG>(box->Y),
            static_cast<LONG>(box->X + box->Width), static_cast<LONG>(box->Y + box->Height)};
}

}  // namespace vendaxo::skin
