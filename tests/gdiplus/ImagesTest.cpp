// Pictures: loading and saving, encoders, frames, properties, palettes and bitmaps.
#include "tests/gdiplus/GdiplusTestSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vendaxo::gdiplus::test {
namespace {

using Images = GdiplusTest;

// Compared against the first eight bytes of saved PNG data.
const Bytes kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// A 3 x 2 bitmap whose pixels all differ.
BitmapWrapper PatternBitmap() {
    BitmapWrapper bitmap;
    EXPECT_TRUE(bitmap.CreateEmptyBitmap(3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Red is x times 0x50, green is y times 0x70 and blue is 0x33. So (2,1) is 0xFFA07033
            // and (1,0) is 0xFF500033, the values that later expectations use.
            bitmap.BitmapSetPixel(x, y, 0xFF000000u | (x * 0x50u) << 16 | (y * 0x70u) << 8 | 0x33u);
        }
    }
    return bitmap;
}

// Recomputes the formula from PatternBitmap for every pixel.
void ExpectPattern(const BitmapWrapper& bitmap) {
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(bitmap.BitmapGetPixel(x, y),
                      0xFF000000u | (x * 0x50u) << 16 | (y * 0x70u) << 8 | 0x33u)
                << x << "," << y;
        }
    }
}

// A 1 x 1 GIF of three frames (red, green, blue) shown 10, 20 and 30 hundredths of a second.
Bytes ThreeFrameGif() {
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0xF1, 0, 0};
    const Bytes palette = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    gif.insert(gif.end(), palette.begin(), palette.end());
    for (BYTE frame = 0; frame < 3; ++frame) {
        const BYTE delay = static_cast<BYTE>(10 * (frame + 1));
        const Bytes control = {0x21, 0xF9, 4, 0x04, delay, 0, 0, 0};
        const Bytes descriptor = {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0};
        // Minimum code size 2, three 3-bit codes: clear (4), the colour index, end (5).
        const unsigned codes = 4u | unsigned(frame) << 3 | 5u << 6;
        const Bytes pixels = {2, 2, BYTE(codes & 0xFF), BYTE(codes >> 8), 0};
        gif.insert(gif.end(), control.begin(), control.end());
        gif.insert(gif.end(), descriptor.begin(), descriptor.end());
        gif.insert(gif.end(), pixels.begin(), pixels.end());
    }
    gif.push_back(0x3B);
    return gif;
}

std::string TempPath(const char* name) {
    char folder[MAX_PATH] = {};
    // GetTempPathA returns the folder with a trailing separator, so the name is appended directly.
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file. A missing file gives an empty vector, which the size assertions then
    // catch.
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(Images, PngBytesDecodeBackToTheSamePixels) {
    BitmapWrapper source = PatternBitmap();
    Bytes png = source.SaveImageToBytes(kImageFormatPng);
    ASSERT_GE(png.size(), kPngSignature.size());
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), kPngSignature);

    BitmapWrapper decoded;
    ASSERT_TRUE(decoded.CreateBitmapFromBytes(png));
    // The wrapper keeps its own copy of the bytes.
    std::fill(png.begin(), png.end(), 0);
    // Swapping with an empty vector frees the buffer, so from here on the decoded image can rely
    // only on its own copy.
    Bytes().swap(png);
    EXPECT_EQ(decoded.GetImageRawFormat(), kImageFormatPng);
    ExpectPattern(decoded);
}

TEST_F(Images, TwoImagesLoadedFromOneArrayKeepSeparateCopies) {
    const Bytes png = PatternBitmap().SaveImageToBytes(kImageFormatPng);
    ImageWrapper first;
    ImageWrapper second;
    ASSERT_TRUE(first.LoadImageFromBytes(png));
    ASSERT_TRUE(second.LoadImageFromBytes(png));
    // Each load makes its own memory stream, so the two global handles differ.
    EXPECT_NE(first.stream().GetGlobalHandle(), second.stream().GetGlobalHandle());
    EXPECT_TRUE(first.DisposeImage());
    // Disposing the first image releases its stream, and the second image must still draw.
    EXPECT_EQ(first.stream().GetStream(), nullptr);

    Canvas canvas(3, 2, 0xFF000000);
    EXPECT_TRUE(canvas.graphics.DrawImageRect(second, 0, 0, 3, 2));
    // Drawn over black, pixel (2,1) shows the pattern value 0xFFA07033.
    EXPECT_EQ(canvas.At(2, 1), 0xFFA07033u);
}

TEST_F(Images, DisposingAnEmptyImageTouchesNeitherStatusNorStream) {
    ImageWrapper image;
    image.stream().CreateFromBytes(Bytes{1, 2, 3});
    MarkStatus();
    // The wrapper has a stream but no decoded image, so dispose fails, the marked status stays and
    // the stream is kept.
    EXPECT_FALSE(image.DisposeImage());
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::ProfileNotFound);
    EXPECT_NE(image.stream().GetStream(), nullptr);
    EXPECT_EQ(image.GetImageWidth(), 0u);
}

TEST_F(Images, EncodersAreFoundOnlyByTheExactFormatText) {
    std::vector<ImageCodecRecord> encoders;
    const UINT count = GetImageEncoderList(encoders);
    ASSERT_GT(count, 0u);
    ASSERT_EQ(encoders.size(), count);
    const auto png = std::find_if(
        encoders.begin(), encoders.end(),
        [](const ImageCodecRecord& codec) { return codec.formatId == kImageFormatPng; });
    ASSERT_NE(png, encoders.end());
    EXPECT_EQ(png->mimeType, "image/png");
    // The pattern bytes hold signatureCount signatures of signatureSize bytes each.
    EXPECT_EQ(png->signaturePattern.size(), std::size_t(png->signatureCount) * png->signatureSize);
    EXPECT_EQ(FindEncoderClsid(kImageFormatPng), png->clsid);

    const std::string lowerCase = "{b96b3caf-0728-11d3-9d7b-0000f81ef32e}";
    // A format text that is not matched exactly finds no encoder. Saving with it then gives empty
    // bytes or false, and the marked status stays unchanged.
    EXPECT_EQ(FindEncoderClsid(lowerCase), "");
    BitmapWrapper bitmap = PatternBitmap();
    MarkStatus();
    EXPECT_TRUE(bitmap.SaveImageToBytes(lowerCase).empty());
    EXPECT_FALSE(bitmap.SaveImageToFile(TempPath("vendaxo-never.png"), lowerCase));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::ProfileNotFound);
}

TEST_F(Images, FilesAreSavedInTheDefaultFormatsAndLoadBack) {
    ImageWrapper png;
    ASSERT_TRUE(png.LoadImageFromBytes(PatternBitmap().SaveImageToBytes(kImageFormatPng)));

    const std::string ownFormat = TempPath("vendaxo-own.png");
    // Saved without a format, the image loaded from PNG data is written as PNG.
    ASSERT_TRUE(png.SaveImageToFile(ownFormat));
    const Bytes ownBytes = ReadFile(ownFormat);
    ASSERT_GE(ownBytes.size(), 8u);
    EXPECT_EQ(Bytes(ownBytes.begin(), ownBytes.begin() + 8), kPngSignature);

    const std::string bmpName = TempPath("vendaxo-default.bmp");
    // The wide-name save with no format writes data that begins with 'B', 'M'.
    ASSERT_TRUE(png.SaveImageToFileW(base::TextToUtf16(bmpName).c_str()));
    const Bytes bmpBytes = ReadFile(bmpName);
    ASSERT_GE(bmpBytes.size(), 2u);
    EXPECT_EQ(bmpBytes[0], 'B');
    EXPECT_EQ(bmpBytes[1], 'M');

    ImageWrapper fromFile;
    ASSERT_TRUE(fromFile.LoadImageFromFile(ownFormat));
    EXPECT_EQ(fromFile.GetImageWidth(), 3u);
    BitmapWrapper bitmapFromFile;
    ASSERT_TRUE(bitmapFromFile.CreateBitmapFromFileW(base::TextToUtf16(bmpName).c_str()));
    ExpectPattern(bitmapFromFile);
    ImageWrapper missing;
    // Loading a missing file fails and leaves the wrapper empty.
    EXPECT_FALSE(missing.LoadImageFromFile(TempPath("vendaxo-missing.png")));
    EXPECT_TRUE(missing.IsEmpty());
    fromFile.DisposeImage();
    bitmapFromFile.DisposeImage();
    DeleteFileA(ownFormat.c_str());
    DeleteFileA(bmpName.c_str());
}

TEST_F(Images, GifFramesAndDelaysAreRead) {
    BitmapWrapper gif;
    ASSERT_TRUE(gif.CreateBitmapFromBytes(ThreeFrameGif()));
    std::vector<std::string> dimensions;
    // A GIF reports a single frame dimension, the time dimension, which holds its three frames.
    ASSERT_TRUE(gif.ImageGetFrameDimensionsList(dimensions));
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0], kFrameDimensionTime);
    EXPECT_EQ(gif.ImageGetFrameCount(kFrameDimensionTime), 3u);

    // Starts with a stale entry to show that the read replaces the vector's contents.
    std::vector<UINT> delays = {99};
    ASSERT_TRUE(gif.GetFrameDelays(delays));
    EXPECT_EQ(delays, (std::vector<UINT>{10, 20, 30}));

    PropertyItemRecord item;
    ASSERT_TRUE(gif.GetPropertyItem(kPropertyTagFrameDelay, item));
    EXPECT_EQ(item.id, kPropertyTagFrameDelay);
    EXPECT_EQ(item.type, unsigned(PropertyTagTypeLong));
    // Three frame delays of 4 bytes each make 12 bytes.
    EXPECT_EQ(item.length, 12u);
    EXPECT_EQ(item.value.size(), 12u);

    std::vector<PROPID> ids;
    const UINT propertyCount = gif.GetPropertyIdList(ids);
    // The returned count equals the number of ids written.
    EXPECT_EQ(propertyCount, ids.size());
    EXPECT_NE(std::find(ids.begin(), ids.end(), kPropertyTagFrameDelay), ids.end());

    const ARGB colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (UINT frame = 0; frame < 3; ++frame) {
        // Selecting a frame changes what BitmapGetPixel reads: red, then green, then blue.
        ASSERT_TRUE(gif.ImageSelectActiveFrame(kFrameDimensionTime, frame));
        EXPECT_EQ(gif.BitmapGetPixel(0, 0), colours[frame]) << frame;
    }
}

TEST_F(Images, StillPictureHasNoFrameDelays) {
    BitmapWrapper png;
    ASSERT_TRUE(png.CreateBitmapFromBytes(PatternBitmap().SaveImageToBytes(kImageFormatPng)));
    std::vector<UINT> delays = {7, 8};
    // PNG data has no frame-delay property, so the call fails with PropertyNotFound and leaves the
    // vector as it was.
    EXPECT_FALSE(png.GetFrameDelays(delays));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::PropertyNotFound);
    EXPECT_EQ(delays, (std::vector<UINT>{7, 8}));

    BitmapWrapper plain;
    ASSERT_TRUE(plain.CreateEmptyBitmap(2, 2));
    std::vector<PROPID> ids = {1};
    // A fresh bitmap has no properties; the call returns 0 with status Ok and empties the vector.
    EXPECT_EQ(plain.GetPropertyIdList(ids), 0u);
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::Ok);
    EXPECT_TRUE(ids.empty());
}

TEST_F(Images, PaletteEntriesFollowTheCount) {
    BitmapWrapper indexed;
    ASSERT_TRUE(indexed.CreateEmptyBitmap(4, 4, PixelFormat8bppIndexed));
    PaletteRecord palette;
    palette.count = 2;
    palette.entries = {0xFF102030, 0xFF405060, 0xFF708090};  // one more than counted
    // The palette read back holds only the two counted entries.
    ASSERT_TRUE(indexed.SetImagePalette(palette));
    PaletteRecord read;
    ASSERT_TRUE(indexed.GetImagePalette(read));
    EXPECT_EQ(read.count, 2u);
    EXPECT_EQ(read.entries, (std::vector<ARGB>{0xFF102030, 0xFF405060}));
}

TEST_F(Images, EmptyBitmapPixelsAndAreas) {
    BitmapWrapper bitmap;
    ASSERT_TRUE(bitmap.CreateEmptyBitmap(200, 100));
    // An empty bitmap defaults to 32-bit ARGB, with every pixel 0.
    EXPECT_EQ(bitmap.GetImagePixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(bitmap.GetImageWidth(), 200u);
    EXPECT_EQ(bitmap.GetImageHeight(), 100u);
    EXPECT_EQ(bitmap.BitmapGetPixel(5, 5), 0u);
    ASSERT_TRUE(bitmap.BitmapSetPixel(5, 5, 0x80FF4020));
    // Checks the written value through the native bitmap handle as well as through the wrapper.
    EXPECT_EQ(vendaxo::test::BitmapPixel(bitmap.bitmapHandle(), 5, 5), 0x80FF4020u);

    MarkStatus();
    // Column 200 is one past the last column of a 200-wide bitmap. The read returns 0 and stores a
    // failing status that is neither Ok nor the marked value.
    EXPECT_EQ(bitmap.BitmapGetPixel(200, 0), 0u);
    EXPECT_NE(lastGdiplusStatus, Gdiplus::Ok);
    EXPECT_NE(lastGdiplusStatus, Gdiplus::ProfileNotFound);

    BitmapWrapper area;
    // The 10 x 10 area starts at the origin, so (5,5) keeps its place.
    ASSERT_TRUE(bitmap.CloneBitmapArea(RectF(0, 0, 10, 10), PixelFormat32bppARGB, area));
    EXPECT_EQ(area.GetImageWidth(), 10u);
    EXPECT_EQ(static_cast<void*>(area.bitmapHandle()), area.GetNativeHandle());
    EXPECT_EQ(area.BitmapGetPixel(5, 5), 0x80FF4020u);
    BitmapWrapper areaI;
    // This area starts at (4,4), so source pixel (5,5) lands at (1,1).
    ASSERT_TRUE(bitmap.CloneBitmapAreaI(Rect(4, 4, 3, 2), PixelFormat32bppARGB, areaI));
    EXPECT_EQ(areaI.BitmapGetPixel(1, 1), 0x80FF4020u);

    BitmapData data{};
    ASSERT_TRUE(bitmap.BitmapLockBits(Rect(5, 5, 1, 1), Gdiplus::ImageLockModeRead,
                                      PixelFormat32bppARGB, data));
    // A 1 x 1 lock at (5,5) puts that pixel first at Scan0.
    EXPECT_EQ(*static_cast<const std::uint32_t*>(data.Scan0), 0x80FF4020u);
    EXPECT_TRUE(bitmap.BitmapUnlockBits(data));

    EXPECT_TRUE(bitmap.DisposeImage());
    MarkStatus();
    // A second dispose fails without storing a status.
    EXPECT_FALSE(bitmap.DisposeImage());
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::ProfileNotFound);
}

TEST_F(Images, HbitmapAndHiconRoundTripsAndAreTheCallersToFree) {
    BitmapWrapper source = PatternBitmap();
    const int before = vendaxo::test::LiveGdiObjectCount();
    {
        // The unique wrappers own the returned GDI handles. The live-object count rises by one
        // here and returns to its starting value once they leave this block.
        const base::UniqueBitmap gdiBitmap(source.CreateHBITMAPFromBitmap(0xFF000000));
        ASSERT_TRUE(gdiBitmap);
        EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), before + 1);
        BitmapWrapper fromGdi;
        ASSERT_TRUE(fromGdi.CreateBitmapFromHBITMAP(gdiBitmap.get()));
        EXPECT_EQ(fromGdi.GetImageWidth(), 3u);
        // A tolerance of 0: pixel (2,1) must come back exactly as 0xFFA07033.
        EXPECT_TRUE(ArgbNear(fromGdi.BitmapGetPixel(2, 1), 0xFFA07033u, 0));

        const base::UniqueIcon icon(source.CreateHICONFromBitmap());
        ASSERT_TRUE(icon);
        BitmapWrapper fromIcon;
        ASSERT_TRUE(fromIcon.CreateBitmapFromHICON(icon.get()));
        EXPECT_EQ(fromIcon.GetImageWidth(), 3u);
        // Pattern pixel (1,0) is 0xFF500033.
        EXPECT_TRUE(ArgbNear(fromIcon.BitmapGetPixel(1, 0), 0xFF500033u, 0));
    }
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), before);
}

TEST_F(Images, CopyAndCloneSurviveTheOriginal) {
    ImageWrapper original;
    ASSERT_TRUE(original.LoadImageFromBytes(PatternBitmap().SaveImageToBytes(kImageFormatPng)));
    // Both the copy and the clone must stay usable after the original is disposed below.
    ImageWrapper copy = original.Copy();
    BitmapWrapper clone;
    ASSERT_TRUE(original.CloneImage(clone));
    EXPECT_TRUE(original.DisposeImage());
    EXPECT_EQ(copy.GetImageWidth(), 3u);
    ExpectPattern(clone);
}

TEST_F(Images, RotatedSizeSpansTheCornerPixelCentres) {
    struct Case {
        int degrees;
        float width;
        float height;
    };
    // The size spans the corner pixel centres, one less than the pixel count each way. So 100 x 50
    // gives 99 x 49 at 0 and 180 degrees, and 49 x 99 at 90 degrees.
    for (const Case& each : {Case{0, 99, 49}, Case{90, 49, 99}, Case{180, 99, 49}}) {
        float width = 0;
        float height = 0;
        BitmapWrapper::GetRotatedSize(100, 50, each.degrees, width, height);
        EXPECT_NEAR(width, each.width, 1e-3) << each.degrees;
        EXPECT_NEAR(height, each.height, 1e-3) << each.degrees;
    }
}

TEST_F(Images, RotatedCopyTurnsAboutTheCentre) {
    // Left half red, right half blue.
    BitmapWrapper source;
    ASSERT_TRUE(source.CreateEmptyBitmap(20, 10));
    {
        GraphicsWrapper graphics;
        ASSERT_TRUE(graphics.GetImageGraphicsContext(source));
        SolidBrushWrapper red;
        SolidBrushWrapper blue;
        ASSERT_TRUE(red.CreateSolidFill(0xFFFF0000));
        ASSERT_TRUE(blue.CreateSolidFill(0xFF0000FF));
        graphics.FillRectangle(red, 0, 0, 10, 10);
        graphics.FillRectangle(blue, 10, 0, 10, 10);
    }
    BitmapWrapper turned;
    // Turning 90 degrees into an explicit 10 x 20 size moves the red left half to the top and the
    // blue right half to the bottom. These are checked at (5,4) and (5,15), within 8 per channel.
    ASSERT_TRUE(source.RotateBitmap(90, turned, std::nullopt, std::nullopt, SizeF(10, 20)));
    EXPECT_EQ(turned.GetImageWidth(), 10u);
    EXPECT_EQ(turned.GetImageHeight(), 20u);
    EXPECT_TRUE(ArgbNear(turned.BitmapGetPixel(5, 4), 0xFFFF0000, 8));
    EXPECT_TRUE(ArgbNear(turned.BitmapGetPixel(5, 15), 0xFF0000FF, 8));

    BitmapWrapper same;
    ASSERT_TRUE(source.RotateBitmap(0, same, 0xFF00FF00));
    // With no size given, the output takes the rotated span of the 20 x 10 source, which is 19 x
    // 9.
    EXPECT_EQ(same.GetImageWidth(), 19u);
    EXPECT_EQ(same.GetImageHeight(), 9u);
    EXPECT_TRUE(ArgbNear(same.BitmapGetPixel(4, 4), 0xFFFF0000, 8));
}

}  // namespace
}  // namespace vendaxo::gdiplus::test
