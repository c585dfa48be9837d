/*
 * Builds the picture a skinned frame paints over, either on the calling thread or ahead on a
 * worker whose result sits in one process-wide slot. MakeFramePictureAhead fills the slot.
 * TakeFramePictureMadeAhead hands the result out only when the bytes and mode match, and empties
 * the slot either way. DropFramePictureMadeAhead waits for a running worker before discarding its
 * result.
 */
#include "skin/frame/BackgroundPicture.h"

#include "skin/frame/ImageColours.h"

#include "skin/core/PictureWork.h"

#include "gdiplus/Images.h"

#include <future>
#include <string>
#include <utility>

namespace vendaxo::skin {
namespace {

constexpr int kColourSamples = 2000;
// Modes 0 and 1 fade toward the base colour; any other mode keeps the bytes as given.
constexpr int kFadedRightMode = 0;
constexpr int kFadedLeftMode = 1;

struct PictureMadeAhead {
    base::Bytes picture;
    int imageMode = 0;
    std::future<FramePicture> result;
};

// Touched by the thread that starts the skin only; the worker has its own copies.
std::optional<PictureMadeAhead>& MadeAhead() {
    static std::optional<PictureMadeAhead> madeAhead;
    return madeAhead;
}

}  // namespace

FramePicture MakeFramePicture(const base::Bytes& picture, int imageMode) {
    FramePicture made;
    // Empty input gives colour 0 and no image.
    if (picture.empty()) {
        return made;
    }
    // Decoded once for the colour, the faded copy and the first render.
    auto decoded = std::make_shared<gdiplus::BitmapWrapper>();
    decoded->CreateBitmapFromBytes(picture);
    made.baseColour = AverageImageColour(*decoded, kColourSamples);
    if (imageMode != kFadedRightMode && imageMode != kFadedLeftMode) {
        made.image = picture;
        made.decoded = std::move(decoded);
        return made;
    }
    auto faded = std::make_shared<gdiplus::BitmapWrapper>(
        MakeFadedBitmap(*decoded, std::nullopt, made.baseColour, imageMode == kFadedRightMode));
    // A fade that yields nothing keeps the base colour but leaves no image or decoded bitmap.
    if (faded->IsEmpty()) {
        return made;
    }
    // Re-encoded as PNG so that image and decoded hold the same picture.
    made.image = faded->SaveImageToBytes(std::string(gdiplus::kImageFormatPng));
    made.decoded = std::move(faded);
    return made;
}

void MakeFramePictureAhead(const base::Bytes& picture, int imageMode) {
    DropFramePictureMadeAhead();
    // The lambda keeps its own copies of the bytes and mode.
    MadeAhead() = PictureMadeAhead{picture, imageMode, StartPictureWork([picture, imageMode] {
                                       return MakeFramePicture(picture, imageMode);
                                   })};
}

std::optional<FramePicture> TakeFramePictureMadeAhead(const base::Bytes& picture, int imageMode) {
    std::optional<PictureMadeAhead>& madeAhead = MadeAhead();
    if (!madeAhead) {
        return std::nullopt;
    }
    // Compares the full bytes, so a different picture of the same size never matches.
    const bool same = madeAhead->imageMode == imageMode && madeAhead->picture == picture;
    std::optional<FramePicture> taken;
    if (same) {
        taken = madeAhead->result.get();
    }
    DropFramePictureMadeAhead();
    return taken;
}

void DropFramePictureMadeAhead() {
    std::optional<PictureMadeAhead>& madeAhead = MadeAhead();
    // After get() the future is no longer valid, so a result already taken skips the wait.
    if (madeAhead && madeAhead->result.valid()) {
        madeAhead->result.wait();
    }
    madeAhead.reset();
}

}  // namespace vendaxo::skin
