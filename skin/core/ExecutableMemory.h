#pragma once

// Executable memory for the machine code the skin builds at run time: small blocks
// carved out of one reserved region instead of a reservation each. A page is writable
// only while code is copied into it and read+execute otherwise. Code is built on the UI
// thread, where all of it runs, so no page is written while another thread runs it.

#include "base/Text.h"

#include <cstddef>

namespace vendaxo::skin {

// The largest block: one page.
inline constexpr std::size_t kMostExecutableBytes = 4096;

// A new block holding a copy of `code`; nullptr when the code is empty, larger than
// kMostExecutableBytes, or the region has no room left.
void* CopyIntoExecutableBlock(const base::Bytes& code);
// Gives a block back; `size` is the length of the code it was made for.
void FreeExecutableBlock(void* address, std::size_t size);

}  // namespace vendaxo::skin
