#pragma once

#include "gdiplus/Images.h"

#include <memory>

namespace vendaxo::gdiplus::detail {

// GDI+'s EncoderParameters block built from a list, pointing into the list's value bytes
// for as long as both live.
class EncoderParameterBlock {
public:
    explicit EncoderParameterBlock(const EncoderParameterList* list);
    // Null when no list was given.
    Gdiplus::EncoderParameters* get() const {
        return reinterpret_cast<Gdiplus::EncoderParameters*>(storage_.get());
    }

private:
    std::unique_ptr<Gdiplus::EncoderParameter[]> storage_;
};

}  // namespace vendaxo::gdiplus::detail
