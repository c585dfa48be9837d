#pragma once

// Pictures of navigation items kept between paints, so that a hover-fade step, a press
// or a repaint lays finished pictures over the background instead of drawing gradients,
// pictures and text again: each state look by its size and strength, and each item's
// picture, caption and zone arrow by everything they are drawn from.

#include "base/Text.h"
#include "skin/widgets/BlendPicture.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vendaxo::gdiplus {
class GraphicsWrapper;
}

namespace vendaxo::skin {

enum class ItemLook { kHover, kSelected, kPressed };

struct ItemLookKey {
    ItemLook look = ItemLook::kHover;
    int width = 0;
    int height = 0;
    int layout = 0;
    int alpha = 0;
    bool shadowBand = false;
    bool checkable = false;
    int smoothingMode = 0;
    int dividerX = -1;  // the zone divider's x in the item, -1 for none

    bool operator==(const ItemLookKey& other) const;
};

struct ItemContentKey {
    int width = 0;
    int height = 0;
    float topFraction = 0;
    bool clippedToBox = false;
    int layout = 0;
    std::string caption;
    base::Bytes image;
    int disabled = 0;
    int zoneX = 0;
    int zoneWidth = 0;
    int inset = 0;
    std::string font;
    int fontSize = 0;
    COLORREF plainColour = 0;
    COLORREF textColour = 0;
    COLORREF haloColour = 0;
    int haloCaptions = 0;
    int glowCaptions = 0;

    bool operator==(const ItemContentKey& other) const;
};

// A bounded set of pictures by key; when it is full it starts again empty.
template <typename Key>
class BlendPictureCache {
public:
    explicit BlendPictureCache(size_t capacity) : capacity_(capacity) {}

    // The picture kept for the key; a new one of the size, drawn by `draw` on a graphics
    // of its own, when there is none. Null when no picture can be made.
    const BlendPicture* Get(const Key& key, int width, int height,
                            const std::function<void(gdiplus::GraphicsWrapper&)>& draw);
    void Clear() { entries_.clear(); }

private:
    size_t capacity_;
    std::vector<std::pair<Key, std::unique_ptr<BlendPicture>>> entries_;
};

struct ItemPictureCaches {
    BlendPictureCache<ItemLookKey> looks{32};
    BlendPictureCache<ItemContentKey> contents{32};

    void Clear() {
        looks.Clear();
        contents.Clear();
    }
};

}  // namespace vendaxo::skin
