#pragma once

// Charset conversion through the Windows code pages that MLang gives for the
// charset names: what a conversion falls back on when the text stream refuses
// a pair. A byte-order mark of the source is read past, the target's own is
// written in front, and unknown names give nothing.

#include <string>

#include "base/Text.h"

namespace vendaxo::web {

// Converts `text` where it lies when the pair allows it (UTF-8 to a code page
// that keeps ASCII, GBK among them); other pairs go through a second buffer.
void ConvertThroughCodePages(std::string& text, const std::string& fromCharset,
                             const std::string& toCharset);
void ConvertThroughCodePages(base::Bytes& data, const std::string& fromCharset,
                             const std::string& toCharset);

}  // namespace vendaxo::web
