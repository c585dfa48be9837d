/*
 * Holds a COM stream over a movable global memory block so raw bytes can be handed to APIs that
 * read an IStream. CreateFromBytes and AttachStream fill the handle and stream pair, GetBytes and
 * GetSize read the block back, and Release drops the stream before the block it sits on.
 */
#include "gdiplus/Images.h"

#include <objbase.h>

#include <algorithm>
#include <cstring>

namespace vendaxo::gdiplus {

MemoryStream::MemoryStream(MemoryStream&& other) noexcept
    : memoryHandle_(std::move(other.memoryHandle_)), comStream_(std::move(other.comStream_)) {}

MemoryStream& MemoryStream::operator=(MemoryStream&& other) noexcept {
    if (this != &other) {
        // The old stream goes before the block it was made over.
        Release();
        memoryHandle_ = std::move(other.memoryHandle_);
        comStream_ = std::move(other.comStream_);
    }
    return *this;
}

MemoryStream MemoryStream::Copy() const {
    MemoryStream copy;
    // A copy of an object with no stream stays empty; otherwise GetBytes feeds a new block, so the
    // two objects never share memory.
    if (comStream_) {
        copy.CreateFromBytes(GetBytes());
    }
    return copy;
}

IStream* MemoryStream::CreateFromBytes(const Bytes& bytes, std::optional<std::size_t> byteCount) {
    Release();
    // With 10 bytes, byteCount 4 copies 4, byteCount 20 copies 10, and no byteCount copies 10.
    const std::size_t count = std::min(byteCount.value_or(bytes.size()), bytes.size());
    base::UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, count));
    if (!memory) {
        return nullptr;
    }
    base::ComPtr<IStream> stream;
    // FALSE leaves the block to memoryHandle_, so the stream does not free it on its final
    // release.
    if (FAILED(CreateStreamOnHGlobal(memory.get(), FALSE, stream.receive())) || !stream) {
        return nullptr;
    }
    if (count > 0) {
        const base::GlobalLockScope lock(memory.get());
        if (lock.bytes()) {
            std::memcpy(lock.bytes(), bytes.data(), count);
        }
    }
    // The members are set only after every step succeeded, so any failure leaves the object
    // released and returns null.
    memoryHandle_ = std::move(memory);
    comStream_ = std::move(stream);
    return comStream_.get();
}

void MemoryStream::Release() {
    if (!comStream_) {
        return;
    }
    comStream_.reset();
    memoryHandle_.reset();
}

SIZE_T MemoryStream::GetSize() const {
    return memoryHandle_ ? GlobalSize(memoryHandle_.get()) : 0;
}

bool MemoryStream::AttachStream(IStream* stream) {
    Release();
    if (!stream) {
        return false;
    }
    HGLOBAL memory = nullptr;
    // A stream that is not built on global memory keeps its COM pointer but gets a null handle, so
    // the call returns false.
    if (FAILED(GetHGlobalFromStream(stream, &memory))) {
        memory = nullptr;
    }
    memoryHandle_.reset(memory);
    comStream_ = base::ComPtr<IStream>::Adopt(stream);
    return static_cast<bool>(memoryHandle_);
}

Bytes MemoryStream::GetBytes() const {
    if (!memoryHandle_) {
        return {};
    }
    const SIZE_T size = GlobalSize(memoryHandle_.get());
    const base::GlobalLockScope lock(memoryHandle_.get());
    const auto* address = static_cast<const BYTE*>(lock.bytes());
    if (!address) {
        return {};
    }
    return Bytes(address, address + size);
}

}  // namespace vendaxo::gdiplus
