/*
 * Implements ImageWrapper on the flat GDI+ functions. Loads, clones and thumbnails go through
 * YieldInto, which hands a new native picture to a wrapper. Single-value getters go through Query.
 * Every other call passes its status to StoreStatus, whose result the bool methods return. Saves
 * look up an encoder by format text, then build a native parameter block from an
 * EncoderParameterList. Results of variable size (encoder parameters, property items, palettes)
 * are fetched in two calls: first the size, then the data into an AlignedBuffer, which is copied
 * into plain records before the buffer is freed.
 */
#include "gdiplus/Images.h"
#include "gdiplus/detail/CallRules.h"
#include "gdiplus/detail/EncoderParameters.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace vendaxo::gdiplus {

using namespace Gdiplus::DllExports;
using detail::Query;
using detail::YieldInto;

namespace {

// Byte length of an encoder-parameter value from its type and count; 0 for types
// outside 1 to 8.
std::size_t ValueLength(ULONG type, ULONG count) {
    // Lengths follow each type's element size: a Long with count 3 gives 12 bytes, rationals and
    // long ranges are two 4-byte values each, and a rational range is four.
    switch (type) {
        case Gdiplus::EncoderParameterValueTypeByte:
        case Gdiplus::EncoderParameterValueTypeASCII:
        case Gdiplus::EncoderParameterValueTypeUndefined:
            return count;
        case Gdiplus::EncoderParameterValueTypeShort:
            return 2u * count;
        case Gdiplus::EncoderParameterValueTypeLong:
            return 4u * count;
        case Gdiplus::EncoderParameterValueTypeRational:
        case Gdiplus::EncoderParameterValueTypeLongRange:
            return 8u * count;
        case Gdiplus::EncoderParameterValueTypeRationalRange:
            return 16u * count;
        default:
            return 0;
    }
}

// A buffer of `size` bytes aligned for GDI+ structures that hold pointers.
std::unique_ptr<std::max_align_t[]> AlignedBuffer(UINT size) {
    // Rounds up to whole max_align_t units. Where that type is 16 bytes, a size of 20 gives 2
    // units (32 bytes). A size of 0 still gets one unit.
    const std::size_t units = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    return std::make_unique<std::max_align_t[]>(units > 0 ? units : 1);
}

}  // namespace

ImageWrapper ImageWrapper::Copy() const {
    // The copy gets its own stream holding the same bytes, then the native picture is cloned into
    // it.
    ImageWrapper copy;
    copy.stream_ = stream_.Copy();
    CloneImage(copy);
    return copy;
}

bool ImageWrapper::DisposeImage() {
    // With no picture there is nothing to delete, so the stream is left as it is and false is
    // returned.
    if (!typedHandle()) {
        return false;
    }
    // The picture is deleted before its stream is released, because an image loaded from a stream
    // may read from that stream for as long as it lives.
    const bool ok = DeleteNative();
    stream_.Release();
    return ok;
}

bool ImageWrapper::LoadImageFromFile(const std::string& fileName, bool useIcm) {
    // The temporary wide string lives until the end of the full expression, so it outlasts the
    // load call.
    return LoadImageFromFileW(base::TextToUtf16(fileName).c_str(), useIcm);
}

bool ImageWrapper::LoadImageFromFileW(const wchar_t* fileName, bool useIcm) {
    return YieldInto<Gdiplus::GpImage>(*this, [&](Gdiplus::GpImage** image) {
        return useIcm ? GdipLoadImageFromFileICM(fileName, image)
                      : GdipLoadImageFromFile(fileName, image);
    });
}

bool ImageWrapper::LoadImageFromBytes(const Bytes& bytes, bool useIcm) {
    // The bytes are copied into the wrapper's own stream, which then backs the picture. A null
    // stream from a failed copy is passed on as is.
    IStream* stream = stream_.CreateFromBytes(bytes);
    return YieldInto<Gdiplus::GpImage>(*this, [&](Gdiplus::GpImage** image) {
        return useIcm ? GdipLoadImageFromStreamICM(stream, image)
                      : GdipLoadImageFromStream(stream, image);
    });
}

bool ImageWrapper::CloneImage(ImageWrapper& receiver) const {
    // The new native picture goes to `receiver`; this object is only read.
    return YieldInto<Gdiplus::GpImage>(
        receiver, [&](Gdiplus::GpImage** clone) { return GdipCloneImage(typedHandle(), clone); });
}

namespace {

// Runs `save` with the encoder of `format`; false without a GDI+ call when none fits.
template <typename Save>
bool SaveWithEncoder(const std::string& format, const EncoderParameterList* parameters,
                     Save&& save) {
    // The lookup leaves lastGdiplusStatus untouched, so a format with no encoder returns false
    // without changing the recorded status.
    const std::string encoder = FindEncoderClsid(format);
    if (encoder.empty()) {
        return false;
    }
    const CLSID clsid = TextToGuid(encoder);
    // The native block points into the items' value bytes and its own storage, so both it and
    // `parameters` must stay alive until `save` returns.
    detail::EncoderParameterBlock block(parameters);
    return StoreStatus(save(clsid, block.get()));
}

}  // namespace

bool ImageWrapper::SaveImageToFile(const std::string& fileName,
                                   const std::optional<std::string>& format,
                                   const EncoderParameterList* parameters) {
    const std::wstring wideName = base::TextToUtf16(fileName);
    // With no format given, the picture's raw format is used. A raw format with no matching
    // encoder makes the save return false.
    return SaveWithEncoder(format ? *format : GetImageRawFormat(), parameters,
                           [&](const CLSID& clsid, Gdiplus::EncoderParameters* block) {
                               return GdipSaveImageToFile(typedHandle(), wideName.c_str(), &clsid,
                                                          block);
                           });
}

bool ImageWrapper::SaveImageToFileW(const wchar_t* fileName,
                                    const std::optional<std::string>& format,
                                    const EncoderParameterList* parameters) {
    return SaveWithEncoder(format.value_or(kImageFormatBmp), parameters,
                           [&](const CLSID& clsid, Gdiplus::EncoderParameters* block) {
                               return GdipSaveImageToFile(typedHandle(), fileName, &clsid, block);
                           });
}

Bytes ImageWrapper::SaveImageToBytes(const std::optional<std::string>& format,
                                     const EncoderParameterList* parameters) {
    // `target` owns the encoded bytes. It must outlive the save so that GetBytes can read them
    // afterwards.
    MemoryStream target;
    bool encoderFound = false;
    // The lambda runs only once an encoder was found, so `encoderFound` separates "no encoder"
    // (empty result) from a save that ran.
    SaveWithEncoder(format ? *format : GetImageRawFormat(), parameters,
                    [&](const CLSID& clsid, Gdiplus::EncoderParameters* block) {
                        encoderFound = true;
                        // Called with no bytes, this gives an empty stream for the encoder to
                        // write into.
                        return GdipSaveImageToStream(typedHandle(), target.CreateFromBytes(),
                                                     &clsid, block);
                    });
    return encoderFound ? target.GetBytes() : Bytes();
}

bool ImageWrapper::SaveAdd(const EncoderParameterList& parameters) {
    // The block lives until GdipSaveAdd returns, since its parameters point into `parameters`.
    detail::EncoderParameterBlock block(&parameters);
    return StoreStatus(GdipSaveAdd(typedHandle(), block.get()));
}

bool ImageWrapper::SaveAddImage(const ImageWrapper& image, const EncoderParameterList& parameters) {
    detail::EncoderParameterBlock block(&parameters);
    return StoreStatus(GdipSaveAddImage(typedHandle(), image.typedHandle(), block.get()));
}

bool ImageWrapper::GetEncoderParameterList(const std::string& format, EncoderParameterList& list) {
    const CLSID clsid = TextToGuid(FindEncoderClsid(format));
    UINT size = 0;
    // This first call asks only for the byte size. The parameter values sit in the same buffer,
    // after the headers.
    if (!StoreStatus(GdipGetEncoderParameterListSize(typedHandle(), &clsid, &size))) {
        return false;
    }
    // An aligned buffer is needed because EncoderParameters holds pointers.
    auto buffer = AlignedBuffer(size);
    auto* block = reinterpret_cast<Gdiplus::EncoderParameters*>(buffer.get());
    if (!StoreStatus(GdipGetEncoderParameterList(typedHandle(), &clsid, size, block))) {
        return false;
    }
    list.count = static_cast<INT>(block->Count);
    // Each item is reset before it is filled, so a value left null gives an empty `value`.
    list.items.assign(block->Count, EncoderParameterItem{});
    for (UINT i = 0; i < block->Count; ++i) {
        const Gdiplus::EncoderParameter& parameter = block->Parameter[i];
        EncoderParameterItem& item = list.items[i];
        item.identifier = GuidToText(parameter.Guid);
        item.valueCount = parameter.NumberOfValues;
        item.valueType = parameter.Type;
        if (parameter.Value) {
            const auto* value = static_cast<const BYTE*>(parameter.Value);
            // The value's byte length comes from its type and count; for example, a Long with one
            // value gives 4 bytes. An unknown type copies nothing, but `valueCount` and
            // `valueType` are still kept.
            item.value.assign(value, value + ValueLength(parameter.Type, parameter.NumberOfValues));
        }
    }
    return true;
}

std::string ImageWrapper::GetImageRawFormat() const {
    // Gives the format as text, comparable with the kImageFormat constants and with a codec
    // record's formatId.
    return GuidToText(
        Query<GUID>([&](GUID* format) { return GdipGetImageRawFormat(typedHandle(), format); }));
}

RectF ImageWrapper::GetImageBounds(int& unit) const {
    RectF bounds;
    Gdiplus::Unit boundsUnit = Gdiplus::UnitWorld;
    // `unit` is returned as the integer value of Gdiplus::Unit, starting from UnitWorld.
    StoreStatus(GdipGetImageBounds(typedHandle(), &bounds, &boundsUnit));
    unit = boundsUnit;
    return bounds;
}

SizeF ImageWrapper::GetImageDimension() const {
    SizeF size;
    StoreStatus(GdipGetImageDimension(typedHandle(), &size.Width, &size.Height));
    return size;
}

int ImageWrapper::GetImageType() const {
    return Query<Gdiplus::ImageType>(
        [&](Gdiplus::ImageType* type) { return GdipGetImageType(typedHandle(), type); });
}

UINT ImageWrapper::GetImageWidth() const {
    return Query<UINT>([&](UINT* width) { return GdipGetImageWidth(typedHandle(), width); });
}

UINT ImageWrapper::GetImageHeight() const {
    return Query<UINT>([&](UINT* height) { return GdipGetImageHeight(typedHandle(), height); });
}

float ImageWrapper::GetImageHorizontalResolution() const {
    return Query<float>(
        [&](float* dpi) { return GdipGetImageHorizontalResolution(typedHandle(), dpi); });
}

float ImageWrapper::GetImageVerticalResolution() const {
    return Query<float>(
        [&](float* dpi) { return GdipGetImageVerticalResolution(typedHandle(), dpi); });
}

UINT ImageWrapper::GetImageFlags() const {
    return Query<UINT>([&](UINT* flags) { return GdipGetImageFlags(typedHandle(), flags); });
}

int ImageWrapper::GetImagePixelFormat() const {
    return Query<Gdiplus::PixelFormat>([&](Gdiplus::PixelFormat* format) {
        return GdipGetImagePixelFormat(typedHandle(), format);
    });
}

bool ImageWrapper::GetImageThumbnail(UINT width, UINT height, ImageWrapper& receiver) const {
    return YieldInto<Gdiplus::GpImage>(receiver, [&](Gdiplus::GpImage** thumbnail) {
        // No abort callback and no callback data are given to the thumbnail call.
        return GdipGetImageThumbnail(typedHandle(), width, height, thumbnail, nullptr, nullptr);
    });
}

UINT ImageWrapper::ImageGetFrameCount(const std::string& dimension) const {
    // `dimension` is GUID text such as kFrameDimensionTime.
    const GUID dimensionId = TextToGuid(dimension);
    return Query<UINT>(
        [&](UINT* count) { return GdipImageGetFrameCount(typedHandle(), &dimensionId, count); });
}

bool ImageWrapper::ImageGetFrameDimensionsList(std::vector<std::string>& dimensions) const {
    UINT count = 0;
    if (!StoreStatus(GdipImageGetFrameDimensionsCount(typedHandle(), &count))) {
        return false;
    }
    // Sized to the reported count. If that count is 0, DataOrNull passes no storage.
    std::vector<GUID> identifiers(count);
    const bool ok = StoreStatus(
        GdipImageGetFrameDimensionsList(typedHandle(), detail::DataOrNull(identifiers), count));
    dimensions.clear();
    for (const GUID& identifier : identifiers) {
        // If fetching the list fails, `dimensions` still gets one empty string per reported
        // dimension, keeping its length equal to the count.
        dimensions.push_back(ok ? GuidToText(identifier) : std::string());
    }
    return ok;
}

bool ImageWrapper::ImageSelectActiveFrame(const std::string& dimension, UINT frameIndex) {
    const GUID dimensionId = TextToGuid(dimension);
    return StoreStatus(GdipImageSelectActiveFrame(typedHandle(), &dimensionId, frameIndex));
}

bool ImageWrapper::GetFrameDelays(std::vector<UINT>& delays) const {
    PropertyItemRecord item;
    if (!GetPropertyItem(kPropertyTagFrameDelay, item)) {
        return false;
    }
    // The value is read as packed UINTs, one per frame. For example, 12 bytes give 3 delays, and
    // any trailing bytes short of a whole UINT are dropped.
    delays.assign(item.value.size() / sizeof(UINT), 0);
    if (!delays.empty()) {
        std::memcpy(delays.data(), item.value.data(), delays.size() * sizeof(UINT));
    }
    return true;
}

bool ImageWrapper::GetPropertyItem(PROPID id, PropertyItemRecord& item) const {
    UINT size = 0;
    // The size covers the PropertyItem header plus its value, which GDI+ places in the same
    // buffer.
    if (!StoreStatus(GdipGetPropertyItemSize(typedHandle(), id, &size))) {
        return false;
    }
    auto buffer = AlignedBuffer(size);
    auto* property = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.get());
    if (!StoreStatus(GdipGetPropertyItem(typedHandle(), id, size, property))) {
        return false;
    }
    item.id = property->id;
    item.length = property->length;
    item.type = property->type;
    // The value lies in the buffer after the item; nothing past the buffer is read.
    const auto* begin = reinterpret_cast<const BYTE*>(buffer.get());
    const auto* end = begin + size;
    const auto* value = static_cast<const BYTE*>(property->value);
    item.value.clear();
    // The value pointer is trusted only if it lies within the buffer, and at most the bytes up to
    // the buffer's end are copied. For example, with size 40 and the value at offset 16, a length
    // of 30 copies 24 bytes.
    if (value >= begin && value <= end) {
        const std::size_t available = static_cast<std::size_t>(end - value);
        item.value.assign(value, value + std::min<std::size_t>(property->length, available));
    }
    return true;
}

bool ImageWrapper::SetPropertyItem(PropertyItemRecord& item) {
    Gdiplus::PropertyItem property{};
    property.id = item.id;
    // GDI+ reads no more value bytes than the record holds.
    property.length = std::min<ULONG>(item.length, static_cast<ULONG>(item.value.size()));
    // The type is narrowed to WORD, so values above 65535 lose their high bits.
    property.type = static_cast<WORD>(item.type);
    // The native item points into `item.value` only for the duration of the call.
    property.value = item.value.empty() ? nullptr : item.value.data();
    const bool ok = StoreStatus(GdipSetPropertyItem(typedHandle(), &property));
    // The record is written back with what was actually sent, so after the clamp above its length
    // becomes 6.
    item.id = property.id;
    item.length = property.length;
    item.type = property.type;
    return ok;
}

bool ImageWrapper::RemovePropertyItem(PROPID id) {
    return StoreStatus(GdipRemovePropertyItem(typedHandle(), id));
}

UINT ImageWrapper::GetPropertyIdList(std::vector<PROPID>& ids) const {
    UINT count = 0;
    if (!StoreStatus(GdipGetPropertyCount(typedHandle(), &count))) {
        return 0;
    }
    // GDI+ wants a list even when there is nothing to put in it.
    std::vector<PROPID> list(std::max<UINT>(count, 1), 0);
    StoreStatus(GdipGetPropertyIdList(typedHandle(), count, list.data()));
    // Only the first `count` entries are returned, which drops the placeholder when the count is
    // 0.
    ids.assign(list.begin(), list.begin() + count);
    return count;
}

bool ImageWrapper::ImageRotateFlip(int rotateFlipType) {
    // The int is cast to RotateFlipType unchecked, and GDI+ judges its range.
    return StoreStatus(
        GdipImageRotateFlip(typedHandle(), static_cast<Gdiplus::RotateFlipType>(rotateFlipType)));
}

bool ImageWrapper::GetImagePalette(PaletteRecord& palette) const {
    INT size = 0;
    if (!StoreStatus(GdipGetImagePaletteSize(typedHandle(), &size))) {
        return false;
    }
    // A negative reported size is treated as 0.
    auto buffer = AlignedBuffer(static_cast<UINT>(size > 0 ? size : 0));
    auto* native = reinterpret_cast<Gdiplus::ColorPalette*>(buffer.get());
    if (!StoreStatus(GdipGetImagePalette(typedHandle(), native, size))) {
        return false;
    }
    palette.flags = native->Flags;
    palette.count = native->Count;
    // No more entries than the palette holds and the buffer has room for.
    const std::size_t room =
        size > static_cast<INT>(offsetof(Gdiplus::ColorPalette, Entries))
            ? (static_cast<std::size_t>(size) - offsetof(Gdiplus::ColorPalette, Entries)) /
                  sizeof(ARGB)
            : 0;
    const std::size_t entries = std::min<std::size_t>(native->Count, room);
    palette.entries.assign(native->Entries, native->Entries + entries);
    return true;
}

bool ImageWrapper::SetImagePalette(const PaletteRecord& palette) {
    // A count above the supplied entries is clamped. For example, a count of 300 with 256 entries
    // sends 256.
    const UINT count = std::min<UINT>(palette.count, static_cast<UINT>(palette.entries.size()));
    auto buffer = AlignedBuffer(
        static_cast<UINT>(offsetof(Gdiplus::ColorPalette, Entries) + (count + 1) * sizeof(ARGB)));
    auto* native = reinterpret_cast<Gdiplus::ColorPalette*>(buffer.get());
    native->Flags = palette.flags;
    native->Count = count;
    std::copy(palette.entries.begin(), palette.entries.begin() + count, native->Entries);
    return StoreStatus(GdipSetImagePalette(typedHandle(), native));
}

}  // namespace vendaxo::gdiplus
