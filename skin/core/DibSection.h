#pragma once

// The pixels behind a memory DC: the skin's pictures are 32-bit DIB sections, which
// it reads and draws into directly rather than through GDI calls per pixel.

#include <windows.h>

namespace vendaxo::skin {

// The 32-bit DIB section selected into `dc`, pixels included; false for any other
// bitmap, or none.
bool Find32BitSection(HDC dc, DIBSECTION& section);

}  // namespace vendaxo::skin
