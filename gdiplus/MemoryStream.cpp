#include "gdiplus/Images.h"

#include <objbase.h>

#include <algorithm>
#include <cstring>

namespace vendaxo::gdiplus {

MemoryStream::MemoryStream(MemoryStream&& other) noexcept
    : memoryHandle_(std::exchange(other.memoryHandle_, nullptr)),
      comStream_(std::exchange(other.comStream_, nullptr)) {}

MemoryStream& MemoryStream::operator=(MemoryStream&& other) noexcept {
    if (this != &other) {
        Release();
        memoryHandle_ = std::exchange(other.memoryHandle_, nullptr);
        comStream_ = std::exchange(other.comStream_, nullptr);
    }
    return *this;
}

MemoryStream MemoryStream::Copy() const {
    MemoryStream copy;
    if (comStream_) {
        copy.CreateFromBytes(GetBytes());
    }
    return copy;
}

IStream* MemoryStream::CreateFromBytes(const Bytes& bytes, std::optional<std::size_t> byteCount) {
    Release();
    const std::size_t count = std::min(byteCount.value_or(bytes.size()), bytes.size());
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, count);
    if (!memory) {
        return nullptr;
    }
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, FALSE, &stream)) || !stream) {
        GlobalFree(memory);
        return nullptr;
    }
    if (count > 0) {
        if (void* address = GlobalLock(memory)) {
            std::memcpy(address, bytes.data(), count);
            GlobalUnlock(memory);
        }
    }
    memoryHandle_ = memory;
    comStream_ = stream;
    return comStream_;
}

void MemoryStream::Release() {
    if (!comStream_) {
        return;
    }
    comStream_->Release();
    GlobalFree(memoryHandle_);
    comStream_ = nullptr;
    memoryHandle_ = nullptr;
}

SIZE_T MemoryStream::GetSize() const {
    return memoryHandle_ ? GlobalSize(memoryHandle_) : 0;
}

bool MemoryStream::AttachStream(IStream* stream) {
    Release();
    if (!stream) {
        return false;
    }
    HGLOBAL memory = nullptr;
    if (FAILED(GetHGlobalFromStream(stream, &memory))) {
        memory = nullptr;
    }
    memoryHandle_ = memory;
    comStream_ = stream;
    return memoryHandle_ != nullptr;
}

Bytes MemoryStream::GetBytes() const {
    if (!memoryHandle_) {
        return {};
    }
    HGLOBAL memory = memoryHandle_;
    const SIZE_T size = GlobalSize(memory);
    const auto* address = static_cast<const BYTE*>(GlobalLock(memory));
    if (!address) {
        return {};
    }
    Bytes copy(address, address + size);
    GlobalUnlock(memory);
    return copy;
}

}  // namespace vendaxo::gdiplus
