#pragma once

// The zone arrow of a navigation item: a 7 x 5 grey triangle pointing down.

#include "base/Text.h"
#include "resources/pictures/ZoneArrow.h"

namespace vendaxo::skin {

inline constexpr int kZoneArrowWidth = 7;
inline constexpr int kZoneArrowHeight = 5;

inline base::Bytes ZoneArrowPicture() {
    return base::BytesOfConstant(pictures::zoneArrowPng, pictures::zoneArrowPngSize);
}

}  // namespace vendaxo::skin
