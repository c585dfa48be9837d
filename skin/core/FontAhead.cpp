#include "skin/core/FontAhead.h"

#include "skin/core/GlowText.h"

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
    PendingLoad() = std::async(std::launch::async, [] {
        // Measuring a text realises the font and the family behind it.
        MeasureTextWidth("A", kDefaultFontName, kMeasuredSize, 0);
    });
}

void WaitForFontLoadedAhead() {
    if (std::future<void>& pending = PendingLoad(); pending.valid()) {
        pending.wait();
        pending = {};
    }
}

}  // namespace vendaxo::skin
