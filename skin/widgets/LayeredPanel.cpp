// The layered panel object: attaching, detaching, copying and the layer records.
#include "skin/widgets/LayeredPanel.h"

#include "skin/controls/lists/Containers.h"
#include "skin/core/ControlTable.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "skin/widgets/ControlRecords.h"

namespace vendaxo::skin {
namespace {

// These defaults are restored by every Attach, whatever the previous attachment had set.
constexpr int kDefaultGlowWidth = 6;
constexpr int kDefaultGlowAlpha = 255;
constexpr int kDefaultBorderAlpha = 150;
constexpr COLORREF kDefaultGradientColour = 0xFFFFFF;
constexpr int kDefaultGradientAlpha = 120;

// Layer indexes are 1-based: index 1 is data()[0]. An index of 0, a negative one or one past the
// end gives null, which each caller checks. The pointer's constness follows the vector's.
template <typename Layers>
auto LayerAt(Layers& layers, int index) -> decltype(layers.data()) {
    if (index < 1 || index > static_cast<int>(layers.size())) {
        return nullptr;
    }
    return layers.data() + (index - 1);
}

}  // namespace

// timer is left default, so the copy runs no timer even though timerId is copied.
AnimatedLayer::AnimatedLayer(const AnimatedLayer& other)
    : image(other.image),
      x(other.x),
      y(other.y),
      width(other.width),
      height(other.height),
      timerId(other.timerId),
      frameCount(other.frameCount),
      currentFrame(other.currentFrame),
      delays(other.delays),
      shownFrame(other.shownFrame),
      paused(other.paused),
      free(other.free) {}

AnimatedLayer& AnimatedLayer::operator=(const AnimatedLayer& other) {
    if (this != &other) {
        // The copy constructor builds the copy, and move assignment then gives *this the copy's
        // empty timer.
        AnimatedLayer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool HasChildWindows(HWND window) {
    // With null class and title, FindWindowExA returns the first child, if there is one.
    return FindWindowExA(window, nullptr, nullptr, nullptr) != nullptr;
}

LayeredPanel::LayeredPanel() = default;

LayeredPanel::~LayeredPanel() {
    // The window's procedure must not reach an object that is gone.
    if (IsAttached() && ownsAttachment_) {
        Close();
    }
}

void LayeredPanel::Initialize() {
    SkinnedControlBase::Initialize();
    ClearLayers();
}

void LayeredPanel::Destroy() {
    backgroundImage_.clear();
    ClearLayers();
    skinImage_ = NinePartImage();
}

std::unique_ptr<LayeredPanel> LayeredPanel::Copy() const {
    // pictureDc_, baseDc_ and ownsAttachment_ are not carried over, and copied animated layers
    // have no running timer.
    auto copy = std::make_unique<LayeredPanel>();
    copy->CopyBaseFields(*this);
    copy->window_ = window_;
    copy->previousProc_ = previousProc_;
    copy->shape_ = shape_;
    copy->glowEdges_ = glowEdges_;
    copy->glowColour_ = glowColour_;
    copy->glowAlpha_ = glowAlpha_;
    copy->glowWidth_ = glowWidth_;
    copy->border_ = border_;
    copy->borderColour_ = borderColour_;
    copy->borderAlpha_ = borderAlpha_;
    copy->dividerColour_ = dividerColour_;
    copy->backgroundImage_ = backgroundImage_;
    copy->imageMode_ = imageMode_;
    copy->gradientMode_ = gradientMode_;
    copy->gradientColour1_ = gradientColour1_;
    copy->gradientColour2_ = gradientColour2_;
    copy->gradientAlpha1_ = gradientAlpha1_;
    copy->gradientAlpha2_ = gradientAlpha2_;
    copy->hoverHandler_ = hoverHandler_;
    copy->leaveHandler_ = leaveHandler_;
    copy->hovering_ = hovering_;
    copy->animatedLayers_ = animatedLayers_;
    copy->imageLayers_ = imageLayers_;
    copy->textLayers_ = textLayers_;
    copy->hasSkinImage_ = hasSkinImage_;
    copy->skinImage_ = skinImage_;
    return copy;
}

void LayeredPanel::Redraw() {
    SkinnedControlBase::SetRedrawFlag(1);
    InvalidateRect(window_, nullptr, FALSE);
}

int LayeredPanel::Attach(HWND window, int shape, int glowEdges, int border, COLORREF dividerColour,
                         const base::Bytes& backgroundImage, int imageMode,
                         const NinePartImage& skinImage) {
    // ownIndex lets a panel re-attach to the window it already holds. Index 0 matches no record.
    const int ownIndex = IsAttached() ? GetControlIndex() : 0;
    if (!IsWindow(window) || IsHeldByAnotherControl(window, ownIndex)) {
        return 0;
    }
    // Detaching only after the checks leaves the current attachment in place when the call is
    // refused.
    if (IsAttached()) {
        Close();
    }
    window_ = window;
    RECT client{};
    GetClientRect(window, &client);
    ClearLayers();
    shape_ = shape;
    glowEdges_ = glowEdges;
    border_ = border;
    dividerColour_ = dividerColour;
    backgroundImage_ = backgroundImage;
    imageMode_ = imageMode;
    // The clip size is the client size at the time of attaching.
    SetClipSize(client.right - client.left, client.bottom - client.top);
    // A skin image is kept only for a kRoundedPanel shape with a loaded image. Otherwise
    // skinImage_ keeps whatever it held before.
    hasSkinImage_ = skinImage.IsLoaded() && shape == kRoundedPanel ? 1 : 0;
    if (hasSkinImage_) {
        skinImage_ = skinImage;
    }
    glowWidth_ = kDefaultGlowWidth;
    glowAlpha_ = kDefaultGlowAlpha;
    glowColour_ = 0;
    borderColour_ = 0;
    borderAlpha_ = kDefaultBorderAlpha;
    gradientColour1_ = kDefaultGradientColour;
    gradientColour2_ = kDefaultGradientColour;
    gradientAlpha1_ = kDefaultGradientAlpha;
    gradientAlpha2_ = kDefaultGradientAlpha;
    // A container first, so that the chain runs: panel, container, the window's own.
    if (HasChildWindows(window) && childSkinningEnabled) {
        SkinContainer(window, 0, 0);
        WriteProp(window, prop::kWxkZpf, 1);
        WriteHandleProp(window, prop::kMbZpf, FindBackgroundPanel(window));
    }
    const int index = AttachToWindow(window, prop::kWxkLbId, prop::kWxkHProc);
    // A 0 index means the window was not taken over. Everything set above is undone, so the panel
    // is left detached.
    if (index == 0) {
        ResetForDetach();
        return 0;
    }
    // The procedure that was in place before the panel's, for the messages the panel passes on.
    previousProc_ = PreviousProcedure(window, prop::kWxkHProc);
    ownsAttachment_ = true;
    return index;
}

void LayeredPanel::Detach() {
    // Only an attached panel unhooks, stops its animated layers and unskins the container Attach
    // made. ResetForDetach runs in either case.
    if (IsAttached()) {
        DetachFromWindow(prop::kWxkHProc);
        RemoveAnimatedLayers();
        if (HasChildWindows(window_)) {
            const int owner = ReadNumberProp(window_, prop::kHwFuId);
            // The owner comes from the window's kHwFuId prop. A container index of 0 or below
            // means none was found, so nothing is unskinned.
            if (const int container = FindContainerIndex(owner, window_); container > 0) {
                UnskinContainer(owner, container);
            }
        }
    }
    ResetForDetach();
}

void LayeredPanel::Close() {
    ReleasePictures();
    Detach();
}

void LayeredPanel::ReleasePictures() {
    // pictureDc_ holds the finished picture, and baseDc_ the same picture without animation
    // frames, which DrawAnimatedFrame restores from.
    pictureDc_.reset();
    baseDc_.reset();
    // Children compose from Wxk_Cj: it never names a DC that is gone.
    if (window_) {
        WriteProp(window_, prop::kWxkCj, 0);
    }
}

void LayeredPanel::ClearLayers() {
    imageLayers_.clear();
    textLayers_.clear();
    animatedLayers_.clear();
}

void LayeredPanel::ResetForDetach() {
    ReleasePictures();
    ClearLayers();
    // Everything goes back to its built state except the base-class fields and skinImage_, which
    // only loses its hasSkinImage_ flag.
    window_ = nullptr;
    previousProc_ = nullptr;
    ownsAttachment_ = false;
    shape_ = 0;
    glowEdges_ = 0;
    glowColour_ = 0;
    glowAlpha_ = 0;
    glowWidth_ = 0;
    border_ = 0;
    borderColour_ = 0;
    borderAlpha_ = 0;
    dividerColour_ = 0;
    backgroundImage_.clear();
    imageMode_ = 0;
    gradientMode_ = 0;
    gradientColour1_ = 0;
    gradientColour2_ = 0;
    gradientAlpha1_ = 0;
    gradientAlpha2_ = 0;
    hoverHandler_ = 0;
    leaveHandler_ = 0;
    hovering_ = 0;
    hasSkinImage_ = 0;
}

void LayeredPanel::CallPanelRoutine(RoutineAddress routine, HWND window) {
    // A routine address of 0 means no handler. The window handle is the routine's one argument.
    if (routine != 0) {
        CallRoutineWithArgs(routine, {reinterpret_cast<LONG_PTR>(window)});
    }
}

AnimatedLayer* LayeredPanel::AnimatedAt(int index) {
    return LayerAt(animatedLayers_, index);
}

ImageLayer* LayeredPanel::ImageAt(int index) {
    return LayerAt(imageLayers_, index);
}

TextLayer* LayeredPanel::TextAt(int index) {
    return LayerAt(textLayers_, index);
}

const AnimatedLayer* LayeredPanel::AnimatedAt(int index) const {
    return LayerAt(animatedLayers_, index);
}

const ImageLayer* LayeredPanel::ImageAt(int index) const {
    return LayerAt(imageLayers_, index);
}

const TextLayer* LayeredPanel::TextAt(int index) const {
    return LayerAt(textLayers_, index);
}

}  // namespace vendaxo::skin
