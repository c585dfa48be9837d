/*
 * Takes the bitmap selected into a DC and accepts it only when it is a 32-bit DIB section whose
 * pixels are reachable.
 */
#include "skin/core/DibSection.h"

namespace vendaxo::skin {

bool Find32BitSection(HDC dc, DIBSECTION& section) {
    const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    // GetObject fills a whole DIBSECTION only for a DIB section; a device-dependent bitmap returns
    // the smaller size of a BITMAP and fails here.
    return bitmap && GetObjectA(bitmap, sizeof(section), &section) == sizeof(section) &&
           section.dsBm.bmBitsPixel == 32 && section.dsBm.bmBits != nullptr;
}

}  // namespace vendaxo::skin
