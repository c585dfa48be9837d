#pragma once

// A window painted from layers, bottom to top: the background behind it, an edge glow, a
// background picture clipped to the panel's shape or a divider line, a two-colour
// gradient, a border or nine-part skin image, still pictures, texts and animated
// pictures. The finished picture is published in the window's Wxk_Cj property; a window
// with children becomes a container of the skin and the background source of its
// children.

#include "base/Text.h"
#include "base/UserObjects.h"
#include "skin/core/GlowText.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/NinePartImage.h"
#include "skin/core/SkinRecords.h"
#include "skin/core/SkinnedControlBase.h"
#include "skin/widgets/PanelGeometry.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vendaxo::gdiplus {
class GraphicsPathWrapper;
class GraphicsWrapper;
}  // namespace vendaxo::gdiplus

namespace vendaxo::skin {

struct ImageLayer {
    base::Bytes image;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct AnimatedLayer {
    AnimatedLayer() = default;
    // A copy has the same numbers but no running timer.
    AnimatedLayer(const AnimatedLayer& other);
    AnimatedLayer& operator=(const AnimatedLayer& other);
    AnimatedLayer(AnimatedLayer&&) noexcept = default;
    AnimatedLayer& operator=(AnimatedLayer&&) noexcept = default;

    base::Bytes image;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int timerId = 0;  // the layer's index in the high word
    int frameCount = 0;
    int currentFrame = 0;      // 1-based: the frame the next tick draws
    std::vector<UINT> delays;  // hundredths of a second per frame
    int shownFrame = 0;        // 0-based: the frame last selected
    int paused = 0;
    int free = 0;
    base::UniqueTimer timer;
};

struct TextLayer {
    std::string text;
    std::string fontName;
    int fontSize = 0;
    int fontStyle = 0;
    COLORREF colour = 0;
    int glow = 0;
    int halo = 0;
    COLORREF glowColour = 0;
    int alignment = 0;
    int lineAlignment = 0;
    RECT rect{};
    int wrap = 1;
    int trimming = 0;
};

// How a text layer is added: every argument after the text, with its default.
struct TextLayerOptions {
    int x = 0;
    int y = 0;
    std::optional<int> width;   // default: the measured width of the text
    std::optional<int> height;  // default: font size + 5
    std::string fontName = kDefaultFontName;
    int fontSize = 12;
    COLORREF colour = 0;
    int fontStyle = 0;
    int alignment = 0;
    int lineAlignment = 0;
    int glow = 0;
    COLORREF glowColour = 0xFFFFFF;
    int halo = 0;
    int wrap = 1;
    int trimming = 0;
};

// What an update changes; whatever is not given is kept, but for the width and the
// height, which are measured again when not given.
struct TextLayerUpdate {
    std::optional<std::string> text;
    std::optional<int> x;
    std::optional<int> y;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<std::string> fontName;
    std::optional<int> fontSize;
    std::optional<COLORREF> colour;
    std::optional<int> fontStyle;
    std::optional<int> alignment;
    std::optional<int> lineAlignment;
    std::optional<int> glow;
    std::optional<COLORREF> glowColour;
    std::optional<int> halo;
};

class LayeredPanel : public SkinnedControlBase {
public:
    LayeredPanel();
    ~LayeredPanel() override;

    // Empties the three layer lists of a newly built object.
    void Initialize();
    // Frees what the object owns: the background picture, the layers and the skin image.
    void Destroy();
    // A new object with the same settings and layers. The copy holds no pictures: a pool
    // DC has one owner.
    std::unique_ptr<LayeredPanel> Copy() const;

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

    // Takes over `window` and returns the panel's control-table index. Attaching again
    // first detaches; a window another live control holds is refused with 0.
    int Attach(HWND window, int shape = kRoundedPanel, int glowEdges = 0, int border = 0,
               COLORREF dividerColour = 0, const base::Bytes& backgroundImage = {},
               int imageMode = 0, const NinePartImage& skinImage = NinePartImage());
    bool SetGradient(std::optional<int> mode = std::nullopt,
                     std::optional<COLORREF> colour1 = std::nullopt,
                     std::optional<int> alpha1 = std::nullopt,
                     std::optional<COLORREF> colour2 = std::nullopt,
                     std::optional<int> alpha2 = std::nullopt);
    bool SetGlow(int edges, int width, COLORREF colour, int alpha);
    bool SetBorder(std::optional<COLORREF> colour = std::nullopt,
                   std::optional<int> alpha = std::nullopt);
    bool SetHoverHandler(RoutineAddress routine);
    bool SetLeaveHandler(RoutineAddress routine);
    bool SetBackground(const base::Bytes& picture, int placement = 0);
    // The layer's index, or -1 when nothing was added.
    int AddAnimatedLayer(const base::Bytes& picture, int x, int y,
                         std::optional<int> width = std::nullopt,
                         std::optional<int> height = std::nullopt,
                         std::optional<int> index = std::nullopt);
    bool SetAnimatedLayerRect(std::optional<int> x = std::nullopt,
                              std::optional<int> y = std::nullopt,
                              std::optional<int> width = std::nullopt,
                              std::optional<int> height = std::nullopt, int index = 1);
    bool PauseAnimation(int index = 1);
    bool ResumeAnimation(int index = 1);
    // The layer's index, 0 for empty bytes.
    int AddImageLayer(const base::Bytes& picture, int x, int y,
                      std::optional<int> width = std::nullopt,
                      std::optional<int> height = std::nullopt, bool draw = false);
    bool RedrawImageLayer(int index);
    bool UpdateImageLayer(int index, const std::optional<base::Bytes>& picture = std::nullopt,
                          std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                          std::optional<int> width = std::nullopt,
                          std::optional<int> height = std::nullopt);
    int ImageLayerCount() const { return static_cast<int>(imageLayers_.size()); }
    int AddTextLayer(const std::string& text, const TextLayerOptions& options = {});
    int TextLayerCount() const { return static_cast<int>(textLayers_.size()); }
    std::string GetTextLayerText(int index = 1) const;
    bool RedrawTextLayer(int index);
    bool UpdateTextLayer(int index, const TextLayerUpdate& update);
    int GetImageLayerX(int index) const;
    int GetImageLayerY(int index) const;
    int GetImageLayerWidth(int index) const;
    int GetImageLayerHeight(int index) const;
    HDC GetPictureDc() const { return pictureDc_.get(); }
    bool SetSkinImage(const NinePartImage& image, bool redraw = true);

    // Painting (the DC arguments default to the window's DC, children clipped out).
    void BlitCache(HDC dc = nullptr);
    void Repaint(HDC dc = nullptr);
    // Repairs the background and background picture of one rectangle of the picture. With
    // `ready` the caller's graphics is already on the picture.
    void PaintBackground(const RECT& rect, gdiplus::GraphicsWrapper& graphics, bool ready,
                         bool blit = false);
    void PaintGlow(gdiplus::GraphicsWrapper& graphics, int edges);
    void PaintGradient(gdiplus::GraphicsWrapper& graphics,
                       const gdiplus::GraphicsPathWrapper& path);
    bool RemoveAnimatedLayer(int index);
    void RemoveAnimatedLayers();
    // Copies a rectangle of the picture without animation frames into `dc`.
    void BlitRect(HDC dc, const RECT& rect);
    void DrawImageLayer(int index, gdiplus::GraphicsWrapper& graphics, bool inFullRepaint);
    void DrawTextLayer(int index, gdiplus::GraphicsWrapper& graphics, bool inFullRepaint);
    void Detach();
    // Releases the pictures, then detaches.
    void Close();
    // One tick of an animated layer: draws its current frame and arms the next.
    void AnimationTimer(UINT_PTR timerId);
    void DrawAnimatedFrame(int index, bool blit = true);

    bool IsAttached() const { return window_ != nullptr; }
    HDC GetBaseDc() const { return baseDc_.get(); }
    const AnimatedLayer* AnimatedLayerAt(int index) const { return AnimatedAt(index); }
    int AnimatedLayerCount() const { return static_cast<int>(animatedLayers_.size()); }
    const TextLayer* TextLayerAt(int index) const { return TextAt(index); }
    bool HasSkinImage() const { return hasSkinImage_ != 0; }
    int Shape() const { return shape_; }
    int GradientMode() const { return gradientMode_; }
    COLORREF GradientColour1() const { return gradientColour1_; }
    COLORREF GradientColour2() const { return gradientColour2_; }
    int GradientAlpha1() const { return gradientAlpha1_; }
    int GradientAlpha2() const { return gradientAlpha2_; }

private:
    AnimatedLayer* AnimatedAt(int index);
    const AnimatedLayer* AnimatedAt(int index) const;
    ImageLayer* ImageAt(int index);
    const ImageLayer* ImageAt(int index) const;
    TextLayer* TextAt(int index);
    const TextLayer* TextAt(int index) const;
    void ClearLayers();
    void ResetForDetach();
    void ReleasePictures();
    void ArmTimer(AnimatedLayer& layer);
    PanelContent ContentOf(int width, int height) const;
    // With a skin image: its target rectangle and the drawing quality it is composed with.
    void ApplySkinImageOptions(gdiplus::GraphicsWrapper& graphics, int width, int height);
    void DrawBackgroundPicture(gdiplus::GraphicsWrapper& graphics, const PanelContent& content);
    void DrawEdge(gdiplus::GraphicsWrapper& graphics, const PanelContent& content);
    void DrawLayersInFullRepaint(gdiplus::GraphicsWrapper& graphics);
    // After one layer was drawn outside a full repaint: the base picture and the window.
    void FinishLayerRect(gdiplus::GraphicsWrapper& graphics, const RECT& rect);
    void BlitToWindow(const RECT& rect);

    void OnPaint();
    void OnShowWindow(bool shown);
    void OnTimer(WPARAM timerId);
    void CallPanelRoutine(RoutineAddress routine, HWND window);

    HWND window_ = nullptr;
    WNDPROC previousProc_ = nullptr;
    PooledMemoryDc pictureDc_;
    PooledMemoryDc baseDc_;
    int shape_ = 0;
    int glowEdges_ = 0;
    COLORREF glowColour_ = 0;
    int glowAlpha_ = 0;
    int glowWidth_ = 0;
    int border_ = 0;
    COLORREF borderColour_ = 0;
    int borderAlpha_ = 0;
    COLORREF dividerColour_ = 0;
    base::Bytes backgroundImage_;
    int imageMode_ = 0;
    int gradientMode_ = 0;
    COLORREF gradientColour1_ = 0;
    COLORREF gradientColour2_ = 0;
    int gradientAlpha1_ = 0;
    int gradientAlpha2_ = 0;
    RoutineAddress hoverHandler_ = 0;
    RoutineAddress leaveHandler_ = 0;
    int hovering_ = 0;
    std::vector<AnimatedLayer> animatedLayers_;
    std::vector<ImageLayer> imageLayers_;
    std::vector<TextLayer> textLayers_;
    int hasSkinImage_ = 0;
    NinePartImage skinImage_;
    // Set by Attach, whose thunks lead to this object; a copy shares the window only.
    bool ownsAttachment_ = false;
};

// How long frame `frame` (from 1) of an animated layer shows; a frame past the layer's
// delays takes its last one.
UINT FrameDelayMs(const AnimatedLayer& layer, int frame);
// Whether the window has at least one child window.
bool HasChildWindows(HWND window);
// Excludes every visible, non-transparent child of the window from the graphics' clip.
void ClipChildWindows(HWND window, gdiplus::GraphicsWrapper& graphics);

}  // namespace vendaxo::skin
