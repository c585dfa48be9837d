#pragma once

// Small drawing steps the painters of this folder share: fills, strokes, rounded
// shapes, pictures and plain text, each with GDI+ objects made for the one call.

#include "skin/controls/basic/DecodedPictures.h"
#include "skin/core/ColourGeometry.h"

#include "base/Text.h"
#include "gdiplus/Wrappers.h"

#include <memory>
#include <optional>
#include <string>

namespace vendaxo::skin::paint {

using gdiplus::GraphicsPathWrapper;
using gdiplus::GraphicsWrapper;

struct Gradient {
    Gdiplus::PointF from;
    Gdiplus::PointF to;
    Argb fromColour = 0;
    Argb toColour = 0;
};

// A new path holding one figure.
GraphicsPathWrapper RoundRectF(float x, float y, float width, float height, int corner);
GraphicsPathWrapper RoundRect(float x, float y, float width, float height, int corner);
GraphicsPathWrapper Rectangle(float x, float y, float width, float height);
GraphicsPathWrapper Ellipse(float x, float y, float width, float height);

void FillSolid(GraphicsWrapper& graphics, const GraphicsPathWrapper& path, Argb colour);
void FillGradient(GraphicsWrapper& graphics, const GraphicsPathWrapper& path,
                  const Gradient& gradient);
void FillRectSolid(GraphicsWrapper& graphics, float x, float y, float width, float height,
                   Argb colour);
void Stroke(GraphicsWrapper& graphics, const GraphicsPathWrapper& path, Argb colour,
            float width = 1);

// The picture's size in pixels; 0 by 0 for bytes GDI+ cannot load.
struct PictureSize {
    float width = 0;
    float height = 0;
};

// A picture from bytes, as a GDI+ bitmap for the length of a paint.
class Picture {
public:
    explicit Picture(const base::Bytes& bytes);
    PictureSize size() const;
    bool loaded() const;
    // At its own size, or at the given one.
    void Draw(GraphicsWrapper& graphics, float x, float y) const;
    void Draw(GraphicsWrapper& graphics, float x, float y, float width, float height) const;

private:
    // The bitmap draws from these pixels: they must live as long as it.
    std::shared_ptr<const DecodedPicture> pixels_;
    gdiplus::BitmapWrapper image_;
};

struct FontSpec {
    std::string name;
    float size = 12;
    int style = 0;
    int unit = Gdiplus::UnitWorld;
};

struct TextLayout {
    int flags = 0;
    int alignment = 0;
    int lineAlignment = 0;
    std::optional<int> hotkeyPrefix;
    std::optional<int> trimming;
};

// StringFormat values the painters use.
inline constexpr int kNearAlignment = 0;
inline constexpr int kCentreAlignment = 1;
inline constexpr int kFarAlignment = 2;
inline constexpr int kNoWrapFlag = 0x1000;
inline constexpr int kLineLimitFlag = 0x2000;
inline constexpr int kShowHotkeyPrefix = 1;
inline constexpr int kEllipsisCharacterTrimming = 3;

void DrawPlainText(GraphicsWrapper& graphics, const std::string& text, const FontSpec& font,
                   Argb colour, const Gdiplus::RectF& box, const TextLayout& layout);

}  // namespace vendaxo::skin::paint
