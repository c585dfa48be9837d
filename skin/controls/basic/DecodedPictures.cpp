/*
 * Keeps a process-wide list of up to 32 decoded pictures, matched by their full byte content. On a
 * miss, Decode locks the GDI+ bitmap as 32bppARGB and copies it row by row into a vector. The new
 * entry is appended, and when the list is full the oldest inserted entry is dropped; a hit does
 * not move an entry. Failed decodes are not kept, so unreadable bytes are decoded again at every
 * call. Callers hold shared pointers, so a picture stays usable after it is evicted.
 */
#include "skin/controls/basic/DecodedPictures.h"

#include "gdiplus/Images.h"

#include <algorithm>
#include <utility>

namespace vendaxo::skin {
namespace {

// Enough for every constant picture and a few of the application's.
constexpr size_t kCapacity = 32;

using Entry = std::pair<base::Bytes, std::shared_ptr<const DecodedPicture>>;

std::vector<Entry>& Cache() {
    static std::vector<Entry> cache;
    return cache;
}

std::shared_ptr<const DecodedPicture> Decode(const base::Bytes& bytes) {
    gdiplus::BitmapWrapper bitmap;
    if (!bitmap.CreateBitmapFromBytes(bytes)) {
        return nullptr;
    }
    auto picture = std::make_shared<DecodedPicture>();
    picture->width = static_cast<int>(bitmap.GetImageWidth());
    picture->height = static_cast<int>(bitmap.GetImageHeight());
    Gdiplus::BitmapData data{};
    // Empty or negative sizes and a failed lock both give nullptr; a failed lock needs no unlock.
    if (picture->width <= 0 || picture->height <= 0 ||
        !bitmap.BitmapLockBits({0, 0, picture->width, picture->height}, Gdiplus::ImageLockModeRead,
                               PixelFormat32bppARGB, data)) {
        return nullptr;
    }
    picture->argb.resize(static_cast<size_t>(picture->width) * picture->height);
    for (int row = 0; row < picture->height; ++row) {
        // Stride is in bytes, so it is divided by 4 to step in pixels. With a stride of 52, row 2
        // starts 26 pixels in.
        const auto* source = static_cast<const std::uint32_t*>(data.Scan0) +
                             static_cast<ptrdiff_t>(row) * data.Stride / 4;
        std::copy(source, source + picture->width,
                  picture->argb.begin() + static_cast<ptrdiff_t>(row) * picture->width);
    }
    bitmap.BitmapUnlockBits(data);
    return picture;
}

}  // namespace

std::shared_ptr<const DecodedPicture> DecodePicture(const base::Bytes& bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    std::vector<Entry>& cache = Cache();
    // Each lookup compares the whole byte content of the entries one by one.
    const auto found = std::find_if(cache.begin(), cache.end(),
                                    [&](const Entry& entry) { return entry.first == bytes; });
    if (found != cache.end()) {
        return found->second;
    }
    std::shared_ptr<const DecodedPicture> picture = Decode(bytes);
    if (picture) {
        // Removes the entry inserted first.
        if (cache.size() == kCapacity) {
            cache.erase(cache.begin());
        }
        cache.emplace_back(bytes, picture);
    }
    return picture;
}

}  // namespace vendaxo::skin
