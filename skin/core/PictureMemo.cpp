/*
 * Lets a control skip drawing. RecallPicture compares the DC's whole 32-bit section with the
 * memo's background, and on a match with equal looks it copies the kept picture over it. Otherwise
 * it stores those pixels as the new background. After the caller draws, KeepPicture stores the
 * result beside that background.
 */
#include "skin/core/PictureMemo.h"

#include "skin/core/DibSection.h"

#include <cstring>

namespace vendaxo::skin {
namespace {

struct Pixels {
    BYTE* bits = nullptr;
    std::size_t size = 0;
};

// The DC's pixels once GDI has finished drawing into them; empty without a section.
Pixels PixelsOf(HDC dc) {
    GdiFlush();
    DIBSECTION section{};
    if (!Find32BitSection(dc, section)) {
        return {};
    }
    return {static_cast<BYTE*>(section.dsBm.bmBits),
            static_cast<std::size_t>(section.dsBm.bmWidthBytes) *
                static_cast<std::size_t>(section.dsBm.bmHeight)};
}

bool Holds(const std::vector<BYTE>& kept, const Pixels& pixels) {
    // Sizes are compared first, so memcmp never reads past either buffer; a section of another
    // size fails here.
    return kept.size() == pixels.size && std::memcmp(kept.data(), pixels.bits, pixels.size) == 0;
}

}  // namespace

bool RecallPicture(HDC dc, PictureMemo& memo, const std::string& looks) {
    const Pixels pixels = PixelsOf(dc);
    if (!pixels.bits) {
        memo = {};
        return false;
    }
    // An empty picture means KeepPicture has not run since the background was taken, so a matching
    // background alone is not enough.
    if (memo.looks == looks && !memo.picture.empty() && Holds(memo.background, pixels)) {
        std::memcpy(pixels.bits, memo.picture.data(), pixels.size);
        return true;
    }
    memo.looks.clear();
    memo.picture.clear();
    memo.background.assign(pixels.bits, pixels.bits + pixels.size);
    return false;
}

void KeepPicture(HDC dc, PictureMemo& memo, const std::string& looks) {
    const Pixels pixels = PixelsOf(dc);
    // A background of another size means the DC's section changed since RecallPicture; the memo is
    // cleared rather than pairing a picture with the wrong background.
    if (!pixels.bits || memo.background.size() != pixels.size) {
        memo = {};
        return;
    }
    memo.looks = looks;
    memo.picture.assign(pixels.bits, pixels.bits + pixels.size);
}

}  // namespace vendaxo::skin
