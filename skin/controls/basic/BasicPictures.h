/*
 * Hands out the embedded PNG pictures (a check mark and four scroll arrows) as base::Bytes, each
 * built from its constant array and that array's size. Painters get them this way without reading
 * any file.
 */
#pragma once

// The pictures of this folder's painters, as PNG bytes.

#include "resources/pictures/CheckMark.h"
#include "resources/pictures/ScrollDownArrow.h"
#include "resources/pictures/ScrollLeftArrow.h"
#include "resources/pictures/ScrollRightArrow.h"
#include "resources/pictures/ScrollUpArrow.h"

#include "base/Text.h"

namespace vendaxo::skin {

// Each accessor pairs a picture array with the size constant of that same picture.
inline base::Bytes CheckMarkPicture() {
    return base::BytesOfConstant(pictures::checkMarkPng, pictures::checkMarkPngSize);
}
inline base::Bytes ScrollUpArrowPicture() {
    return base::BytesOfConstant(pictures::scrollUpArrowPng, pictures::scrollUpArrowPngSize);
}
inline base::Bytes ScrollDownArrowPicture() {
    return base::BytesOfConstant(pictures::scrollDownArrowPng, pictures::scrollDownArrowPngSize);
}
inline base::Bytes ScrollLeftArrowPicture() {
    return base::BytesOfConstant(pictures::scrollLeftArrowPng, pictures::scrollLeftArrowPngSize);
}
inline base::Bytes ScrollRightArrowPicture() {
    return base::BytesOfConstant(pictures::scrollRightArrowPng, pictures::scrollRightArrowPngSize);
}

}  // namespace vendaxo::skin
