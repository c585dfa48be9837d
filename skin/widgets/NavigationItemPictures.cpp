/*
 * Keeps drawn BlendPictures for reuse, found by keys that are equal only when every listed field
 * is. Get scans the list for an equal key and returns its picture. On a miss it makes a picture of
 * the given size, lets the callback draw into it and keeps it. Pointers from earlier calls last
 * only until a miss empties the full cache, or until Clear.
 */
#include "skin/widgets/NavigationItemPictures.h"

#include "gdiplus/Graphics.h"

#include <tuple>

namespace vendaxo::skin {

bool ItemLookKey::operator==(const ItemLookKey& other) const {
    const auto fields = [](const ItemLookKey& key) {
        return std::tie(key.look, key.width, key.height, key.layout, key.alpha, key.shadowBand,
                        key.checkable, key.smoothingMode, key.dividerX);
    };
    return fields(*this) == fields(other);
}

bool ItemContentKey::operator==(const ItemContentKey& other) const {
    const auto fields = [](const ItemContentKey& key) {
        return std::tie(key.width, key.height, key.topFraction, key.clippedToBox, key.layout,
                        key.caption, key.image, key.disabled, key.zoneX, key.zoneWidth, key.inset,
                        key.font, key.fontSize, key.plainColour, key.textColour, key.haloColour,
                        key.haloCaptions, key.glowCaptions);
    };
    return fields(*this) == fields(other);
}

template <typename Key>
const BlendPicture* BlendPictureCache<Key>::Get(
    const Key& key, int width, int height,
    const std::function<void(gdiplus::GraphicsWrapper&)>& draw) {
    for (const auto& [kept, picture] : entries_) {
        if (kept == key) {
            return picture.get();
        }
    }
    std::unique_ptr<BlendPicture> picture = BlendPicture::Create(width, height);
    // A failed picture is not kept, so the next Get with this key tries again.
    if (!picture) {
        return nullptr;
    }
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.GetImageGraphicsContext(picture->bitmap());
        draw(graphics);
    }
    // With capacity 32, the 33rd distinct key drops all 32 kept pictures, and the cache then holds
    // only the new one.
    if (entries_.size() >= capacity_) {
        entries_.clear();
    }
    entries_.emplace_back(key, std::move(picture));
    return entries_.back().second.get();
}

// The template is defined here, so only these two key types can be used.
template class BlendPictureCache<ItemLookKey>;
template class BlendPictureCache<ItemContentKey>;

}  // namespace vendaxo::skin
