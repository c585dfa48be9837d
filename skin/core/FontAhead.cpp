#include "skin/core/FontAhead.h"

#include "skin/core/GlowText.h"
#include "skin/core/PictureWork.h"

#include <future>

namespace vendaxo::skin {
namespace {

constexpr int kMeasuredSize = 12;

// UI thread only.
std::future<void>& PendingLoad() {
    static std::future<void> pending;
    return pending;
}

}  // namespace

void LoadDefaultFontAhead() {
    WaitForFontLoadedAhead();
    PendingLoad() = StartPictureWork([] {
        // Measuring a text realises the font and the family behind it.
        MeasureTextWidth("A", kDefaultFontName, kMeasuredSize, 0);
    });
}

void WaitForFontLoadedAhead() {
    WaitForPictureWork(PendingLoad());
}

}  // namespace vendaxo::skin
