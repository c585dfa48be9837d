// Encoder lookup and the encoder-parameter blocks handed to GDI+.
#include "gdiplus/Images.h"
#include "gdiplus/detail/CallRules.h"
#include "gdiplus/detail/EncoderParameters.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace vendaxo::gdiplus {
namespace {

Bytes CopyOf(const BYTE* data, std::size_t size) {
    return data ? Bytes(data, data + size) : Bytes(size, 0);
}

// A text field of a codec record; GDI+ may leave one null.
std::string TextOf(const WCHAR* field) {
    return field ? base::Utf16ToText(field) : std::string();
}

ImageCodecRecord RecordOf(const Gdiplus::ImageCodecInfo& info) {
    ImageCodecRecord record;
    record.clsid = GuidToText(info.Clsid);
    record.formatId = GuidToText(info.FormatID);
    record.codecName = TextOf(info.CodecName);
    record.dllName = TextOf(info.DllName);
    record.formatDescription = TextOf(info.FormatDescription);
    record.filenameExtension = TextOf(info.FilenameExtension);
    record.mimeType = TextOf(info.MimeType);
    record.flags = info.Flags;
    record.version = info.Version;
    record.signatureCount = info.SigCount;
    record.signatureSize = info.SigSize;
    const std::size_t signatureBytes =
        static_cast<std::size_t>(info.SigCount) * static_cast<std::size_t>(info.SigSize);
    record.signaturePattern = CopyOf(info.SigPattern, signatureBytes);
    record.signatureMask = CopyOf(info.SigMask, signatureBytes);
    return record;
}

}  // namespace

UINT GetImageEncoderList(std::vector<ImageCodecRecord>& list) {
    UINT count = 0;
    UINT size = 0;
    if (!StoreStatus(Gdiplus::DllExports::GdipGetImageEncodersSize(&count, &size))) {
        return 0;
    }
    list.clear();
    if (count == 0 || size == 0) {
        return count;
    }
    // ImageCodecInfo holds pointers, so the buffer is allocated in its units for alignment.
    const std::size_t units =
        (size + sizeof(Gdiplus::ImageCodecInfo) - 1) / sizeof(Gdiplus::ImageCodecInfo);
    auto codecs = std::make_unique<Gdiplus::ImageCodecInfo[]>(units);
    if (!StoreStatus(Gdiplus::DllExports::GdipGetImageEncoders(count, size, codecs.get()))) {
        list.assign(count, ImageCodecRecord{});
        return count;
    }
    for (UINT i = 0; i < count; ++i) {
        list.push_back(RecordOf(codecs[i]));
    }
    return count;
}

std::string FindEncoderClsid(const std::string& format) {
    // A lookup leaves the status as it was, so that a save finding no encoder reports nothing.
    const Gdiplus::GpStatus status = lastGdiplusStatus;
    std::vector<ImageCodecRecord> encoders;
    GetImageEncoderList(encoders);
    lastGdiplusStatus = status;
    const auto found =
        std::find_if(encoders.begin(), encoders.end(),
                     [&](const ImageCodecRecord& codec) { return codec.formatId == format; });
    return found == encoders.end() ? std::string() : found->clsid;
}

namespace detail {

EncoderParameterBlock::EncoderParameterBlock(const EncoderParameterList* list) {
    if (!list) {
        return;
    }
    // The count GDI+ reads never exceeds the items that exist.
    const std::size_t items = list->items.size();
    const std::size_t count =
        std::min(static_cast<std::size_t>(list->count > 0 ? list->count : 0), items);
    // One leading EncoderParameter's room holds the count (GDI+ pads it to the items'
    // alignment).
    storage_ = std::make_unique<Gdiplus::EncoderParameter[]>(items + 1);
    Gdiplus::EncoderParameters* block = get();
    block->Count = static_cast<UINT>(count);
    for (std::size_t i = 0; i < items; ++i) {
        const EncoderParameterItem& item = list->items[i];
        Gdiplus::EncoderParameter& parameter = block->Parameter[i];
        parameter.Guid = TextToGuid(item.identifier);
        parameter.NumberOfValues = item.valueCount;
        parameter.Type = item.valueType;
        parameter.Value = const_cast<BYTE*>(DataOrNull(item.value));
    }
}

}  // namespace detail
}  // namespace vendaxo::gdiplus
