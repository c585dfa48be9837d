#include "skin/core/ToggleStrip.h"

#include "base/Com.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/TogglePicture.h"

#include <future>

namespace vendaxo::skin {
namespace {

// UI thread only.
std::future<ImageStrip>& PendingCut() {
    static std::future<ImageStrip> pending;
    return pending;
}

ImageStrip CutOnWorker() {
    // The picture codecs are COM objects.
    const base::ComInitialization com;
    ImageStrip strip;
    strip.Load(TogglePicture());
    return strip;
}

}  // namespace

void CutToggleStripAhead() {
    DropToggleStripCutAhead();
    toggleImageStrip = ImageStrip{};
    PendingCut() = std::async(std::launch::async, &CutOnWorker);
}

const ImageStrip& ToggleImageStrip() {
    std::future<ImageStrip>& pending = PendingCut();
    if (pending.valid()) {
        toggleImageStrip = pending.get();
    }
    return toggleImageStrip;
}

void DropToggleStripCutAhead() {
    std::future<ImageStrip>& pending = PendingCut();
    if (pending.valid()) {
        pending.wait();
    }
    pending = {};
}

}  // namespace vendaxo::skin
