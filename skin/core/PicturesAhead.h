#pragma once

// Pictures a first paint will draw, decoded on a worker thread while the program goes
// on: decoding is most of what drawing a small picture costs the first time. Queue,
// take and drop from the one thread that paints them.

#include "base/Text.h"
#include "gdiplus/Images.h"

#include <optional>

namespace vendaxo::skin {

// Queues the picture for decoding; GDI+ must be running. Beyond a few pictures waiting,
// nothing is queued.
void DecodePictureAhead(const base::Bytes& bytes);
// The picture queued with these bytes, decoded (waiting for it if need be), taken out
// of the queue; nothing when none was queued.
std::optional<gdiplus::BitmapWrapper> TakePictureDecodedAhead(const base::Bytes& bytes);
// Waits for the worker and deletes the pictures never taken: before GDI+ shuts down.
void DropPicturesDecodedAhead();

}  // namespace vendaxo::skin
