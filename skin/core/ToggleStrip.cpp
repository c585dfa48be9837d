/*
 * Decodes the toggle strip on a picture worker and keeps the pending result in one UI-thread
 * future, which ToggleImageStrip collects into toggleImageStrip on first use.
 */
#include "skin/core/ToggleStrip.h"

#include "skin/core/PictureWork.h"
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

}  // namespace

void CutToggleStripAhead() {
    DropToggleStripCutAhead();
    toggleImageStrip = ImageStrip{};
    PendingCut() = StartPictureWork([] {
        ImageStrip strip;
        strip.Load(TogglePicture());
        return strip;
    });
}

const ImageStrip& ToggleImageStrip() {
    std::future<ImageStrip>& pending = PendingCut();
    if (pending.valid()) {
        // Blocks until the cut finishes; get leaves the future invalid, so later calls return the
        // stored strip at once.
        toggleImageStrip = pending.get();
    }
    return toggleImageStrip;
}

void DropToggleStripCutAhead() {
    WaitForPictureWork(PendingCut());
}

}  // namespace vendaxo::skin
