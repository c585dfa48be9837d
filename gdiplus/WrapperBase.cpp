/*
 * Defines each thread's status slot, starting at Ok, and the GDI+ allocator pair the wrappers use
 * for buffers GDI+ fills.
 */
#include "gdiplus/WrapperBase.h"

namespace vendaxo::gdiplus {

thread_local Gdiplus::GpStatus lastGdiplusStatus = Gdiplus::Ok;

bool StoreStatus(Gdiplus::GpStatus status) {
    lastGdiplusStatus = status;
    return status == Gdiplus::Ok;
}

void* GdiplusWrapperBase::Alloc(std::size_t byteCount) {
    // Release blocks from here only through Free.
    return Gdiplus::DllExports::GdipAlloc(byteCount);
}

void GdiplusWrapperBase::Free(void* pointer) {
    Gdiplus::DllExports::GdipFree(pointer);
}

}  // namespace vendaxo::gdiplus
