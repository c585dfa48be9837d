#pragma once

// Pictures: the memory stream that keeps their bytes, images and bitmaps.

#include "base/Com.h"
#include "base/KernelHandles.h"
#include "gdiplus/WrapperBase.h"

#include <objidl.h>

#include <optional>
#include <string>
#include <vector>

namespace vendaxo::gdiplus {

class GraphicsWrapper;

// Format and dimension identifiers in their canonical text form.
inline constexpr char kImageFormatBmp[] = "{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr char kImageFormatPng[] = "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr char kImageFormatGif[] = "{B96B3CB0-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr char kFrameDimensionTime[] = "{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}";
inline constexpr PROPID kPropertyTagFrameDelay = 0x5100;

// A block of movable global memory with a COM stream over it, so that GDI+ can read a
// picture from bytes and encode one into bytes. Never touches lastGdiplusStatus.
class MemoryStream {
public:
    MemoryStream() = default;
    ~MemoryStream() { Release(); }
    MemoryStream(MemoryStream&& other) noexcept;
    MemoryStream& operator=(MemoryStream&& other) noexcept;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    // A stream of its own holding the same bytes.
    MemoryStream Copy() const;
    // Replaces what the object held by a copy of the first `byteCount` bytes (all when not
    // given; a larger count is clamped). Returns the new stream, null when it cannot be made.
    IStream* CreateFromBytes(const Bytes& bytes = {},
                             std::optional<std::size_t> byteCount = std::nullopt);
    void Release();
    SIZE_T GetSize() const;
    IStream* GetStream() const { return comStream_.get(); }
    HGLOBAL GetGlobalHandle() const { return memoryHandle_.get(); }
    // Takes over the caller's reference to a stream made over global memory with
    // delete-on-release off.
    bool AttachStream(IStream* stream);
    // The whole block as GlobalSize reports it.
    Bytes GetBytes() const;

private:
    base::UniqueGlobalMemory memoryHandle_;
    // Made with delete-on-release off: releasing it leaves the block to memoryHandle_.
    base::ComPtr<IStream> comStream_;
};

struct EncoderParameterItem {
    std::string identifier;  // GUID text
    ULONG valueCount = 0;
    ULONG valueType = 0;  // EncoderParameterValueType
    Bytes value;
};

struct EncoderParameterList {
    INT count = 0;
    std::vector<EncoderParameterItem> items;
};

struct PropertyItemRecord {
    PROPID id = 0;
    ULONG length = 0;  // of the value in bytes
    ULONG type = 0;    // property tag type
    Bytes value;
};

struct PaletteRecord {
    UINT flags = 0;
    UINT count = 0;
    std::vector<ARGB> entries;
};

struct ImageCodecRecord {
    std::string clsid;
    std::string formatId;
    std::string codecName;
    std::string dllName;
    std::string formatDescription;
    std::string filenameExtension;
    std::string mimeType;
    DWORD flags = 0;
    DWORD version = 0;
    DWORD signatureCount = 0;
    DWORD signatureSize = 0;
    Bytes signaturePattern;
    Bytes signatureMask;
};

// Fills `list` with one record per installed image encoder and returns their number.
UINT GetImageEncoderList(std::vector<ImageCodecRecord>& list);
// The CLSID text of the encoder for a format text (compared exactly), or "". Leaves
// lastGdiplusStatus as it was.
std::string FindEncoderClsid(const std::string& format);

// A GDI+ Image. A picture loaded from bytes keeps them in the wrapper's own stream until
// it is disposed, so the caller may free its bytes at once.
class ImageWrapper : public WrapperOf<Gdiplus::GpImage, Gdiplus::DllExports::GdipDisposeImage> {
public:
    ImageWrapper() = default;
    ~ImageWrapper() { DisposeImage(); }
    ImageWrapper(ImageWrapper&&) noexcept = default;
    ImageWrapper& operator=(ImageWrapper&&) noexcept = default;

    ImageWrapper Copy() const;
    MemoryStream& stream() { return stream_; }
    const MemoryStream& stream() const { return stream_; }

    // Disposes the picture, then releases the stream.
    bool DisposeImage();
    bool LoadImageFromFile(const std::string& fileName, bool useIcm = false);
    bool LoadImageFromFileW(const wchar_t* fileName, bool useIcm = false);
    bool LoadImageFromBytes(const Bytes& bytes, bool useIcm = false);

    bool CloneImage(ImageWrapper& receiver) const;
    // Without a format: the picture's own format.
    bool SaveImageToFile(const std::string& fileName,
                         const std::optional<std::string>& format = std::nullopt,
                         const EncoderParameterList* parameters = nullptr);
    // Without a format: BMP.
    bool SaveImageToFileW(const wchar_t* fileName,
                          const std::optional<std::string>& format = std::nullopt,
                          const EncoderParameterList* parameters = nullptr);
    // Empty when no encoder fits; otherwise what the encoder wrote, lastGdiplusStatus
    // telling whether it succeeded.
    Bytes SaveImageToBytes(const std::optional<std::string>& format = std::nullopt,
                           const EncoderParameterList* parameters = nullptr);
    bool SaveAdd(const EncoderParameterList& parameters);
    bool SaveAddImage(const ImageWrapper& image, const EncoderParameterList& parameters);
    bool GetEncoderParameterList(const std::string& format, EncoderParameterList& list);
    std::string GetImageRawFormat() const;
    RectF GetImageBounds(int& unit) const;
    SizeF GetImageDimension() const;
    int GetImageType() const;
    UINT GetImageWidth() const;
    UINT GetImageHeight() const;
    float GetImageHorizontalResolution() const;
    float GetImageVerticalResolution() const;
    UINT GetImageFlags() const;
    int GetImagePixelFormat() const;
    bool GetImageThumbnail(UINT width, UINT height, ImageWrapper& receiver) const;
    UINT ImageGetFrameCount(const std::string& dimension) const;
    bool ImageGetFrameDimensionsList(std::vector<std::string>& dimensions) const;
    bool ImageSelectActiveFrame(const std::string& dimension, UINT frameIndex);
    // Delays in hundredths of a second, in frame order.
    bool GetFrameDelays(std::vector<UINT>& delays) const;
    bool GetPropertyItem(PROPID id, PropertyItemRecord& item) const;
    bool SetPropertyItem(PropertyItemRecord& item);
    bool RemovePropertyItem(PROPID id);
    UINT GetPropertyIdList(std::vector<PROPID>& ids) const;
    bool ImageRotateFlip(int rotateFlipType);
    bool GetImagePalette(PaletteRecord& palette) const;
    bool SetImagePalette(const PaletteRecord& palette);

private:
    MemoryStream stream_;
};

// A GDI+ Bitmap: every image operation, plus its own creates and pixel work.
class BitmapWrapper : public ImageWrapper {
public:
    BitmapWrapper() = default;
    BitmapWrapper(BitmapWrapper&&) noexcept = default;
    BitmapWrapper& operator=(BitmapWrapper&&) noexcept = default;

    BitmapWrapper Copy() const;
    Gdiplus::GpBitmap* bitmapHandle() const {
        return static_cast<Gdiplus::GpBitmap*>(GetNativeHandle());
    }

    bool CreateBitmapFromFile(const std::string& fileName, bool useIcm = false);
    bool CreateBitmapFromFileW(const wchar_t* fileName, bool useIcm = false);
    bool CreateBitmapFromBytes(const Bytes& bytes, bool useIcm = false);
    bool CreateBitmapFromScan0(int width, int height, int stride, int pixelFormat,
                               BYTE* pixels = nullptr);
    bool CreateEmptyBitmap(int width, int height, int pixelFormat = PixelFormat32bppARGB);
    bool CreateBitmapFromGraphics(int width, int height, const GraphicsWrapper& graphics);
    bool CreateBitmapFromGdiDib(const BITMAPINFO* info, void* pixels);
    bool CreateBitmapFromHBITMAP(HBITMAP bitmap, HPALETTE palette = nullptr);
    bool CreateBitmapFromHICON(HICON icon);
    bool CreateBitmapFromResource(HINSTANCE instance, const wchar_t* name);
    // A new HBITMAP the caller owns; null on failure.
    HBITMAP CreateHBITMAPFromBitmap(ARGB background = 0);
    HICON CreateHICONFromBitmap();
    bool CloneBitmapArea(const RectF& area, int pixelFormat, ImageWrapper& receiver) const;
    bool CloneBitmapAreaI(const Rect& area, int pixelFormat, ImageWrapper& receiver) const;
    bool BitmapLockBits(const Rect& area, UINT flags, int pixelFormat, BitmapData& data);
    bool BitmapUnlockBits(BitmapData& data);
    ARGB BitmapGetPixel(int x, int y) const;
    bool BitmapSetPixel(int x, int y, ARGB colour);
    bool BitmapSetResolution(float dpiX, float dpiY);
    // Draws a copy turned by `angle` degrees about its centre into a new 32-bit ARGB bitmap
    // of `size` (GetRotatedSize when not given) and hands it to `receiver`.
    bool RotateBitmap(float angle, ImageWrapper& receiver, std::optional<ARGB> fill = std::nullopt,
                      std::optional<int> interpolationMode = std::nullopt,
                      std::optional<SizeF> size = std::nullopt) const;
    // The span of the turned corner pixels' centres.
    static void GetRotatedSize(float width, float height, int degrees, float& rotatedWidth,
                               float& rotatedHeight);
};

}  // namespace vendaxo::gdiplus
