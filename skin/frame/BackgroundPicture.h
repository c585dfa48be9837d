#pragma once

// The picture a skinned frame is painted over, made from the picture it is given: the
// colour the picture's edge blends into, and the picture as the frame keeps it (faded
// into that colour in the two fading modes). Decoding and fading a large picture takes
// a good part of a start-up, so it can be made ahead on a worker thread while the
// program still builds its window.

#include "base/Text.h"

#include <windows.h>

#include <memory>
#include <optional>

namespace vendaxo::gdiplus {
class BitmapWrapper;
}  // namespace vendaxo::gdiplus

namespace vendaxo::skin {

struct FramePicture {
    COLORREF baseColour = 0;
    base::Bytes image;  // empty for a picture that does not decode
    // `image` decoded, so that the first render need not decode it again.
    std::shared_ptr<gdiplus::BitmapWrapper> decoded;
};

// Made on the calling thread.
FramePicture MakeFramePicture(const base::Bytes& picture, int imageMode);

// Starts making the picture on a worker thread; one made ahead before is dropped.
// GDI+ must be started.
void MakeFramePictureAhead(const base::Bytes& picture, int imageMode);

// The picture made ahead for the same picture and mode, waiting for the worker to finish;
// nothing when none was made ahead for them. Either way the one made ahead is used up.
std::optional<FramePicture> TakeFramePictureMadeAhead(const base::Bytes& picture, int imageMode);

// Waits for a worker still running and drops what it made: GDI+ must outlive the worker.
void DropFramePictureMadeAhead();

}  // namespace vendaxo::skin
