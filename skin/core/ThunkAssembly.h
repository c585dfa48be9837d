#pragma once

// Machine code that the method thunks are assembled from. Pure byte functions: the
// 32-bit pieces are assembled (and tested) on either target, but run only on i686.

#include "base/Text.h"

#include <cstdint>

namespace vendaxo::skin {

// Largest argument count a thunk accepts (4 x 128 = 512 bytes of arguments).
inline constexpr int kMaxThunkArguments = 128;

struct ThunkOptions {
    bool callerRemovesArguments = false;
    // Passing ECX ahead of the object reference: refused, since ECX is overwritten
    // before it could be pushed.
    bool passEcx = false;
};

// A 32-bit thunk: a stdcall-style routine of `argumentCount` stack arguments that calls
// `operation` with the address of a slot holding `object` first, then the arguments.
// Empty for a refused count or option.
base::Bytes AssembleMethodThunk32(std::uint32_t object, std::uint32_t operation, int argumentCount,
                                  std::uint32_t epilogue, ThunkOptions options = {});
// The 30-byte epilogue every 32-bit thunk returns through.
base::Bytes ThunkEpilogue32();
// Called as (routine, first argument's address, count, pop flag): pushes the arguments
// last first, calls the routine and returns its result.
base::Bytes ArgumentArrayThunk32();

// The x86-64 thunk: a Microsoft x64 routine of `argumentCount` arguments that calls
// `operation` with the address of an object slot (kept inside the thunk) first, then
// the arguments in order. Position independent. Empty for a refused count or option.
base::Bytes AssembleMethodThunk64(std::uint64_t object, std::uint64_t operation, int argumentCount,
                                  ThunkOptions options = {});
// The x64 form of ArgumentArrayThunk32 (the pop flag has no meaning there).
base::Bytes ArgumentArrayThunk64();

}  // namespace vendaxo::skin
