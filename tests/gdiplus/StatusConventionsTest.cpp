// What every wrapper kind shares: results and statuses of empty wrappers, deletes,
// hand-overs, ownership, copies and the text and GUID conversions.
#include "tests/gdiplus/GdiplusTestSupport.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/KernelHandles.h"

namespace vendaxo::gdiplus::test {
namespace {

using StatusConventions = GdiplusTest;

// A named call that returns true when it produced a result. It is also used for the calls expected
// to be unimplemented.
struct EmptyCase {
    const char* name;
    // Runs one operation on an empty wrapper; true when it reported success or a value.
    std::function<bool()> run;
};

// Each call runs on a freshly built, empty wrapper. A getter counts as success only when it
// returns something other than its empty answer. For the nearest colour, the empty answer is the
// colour that was passed in.
TEST_F(StatusConventions, EmptyWrapperOperationsStoreInvalidParameterAndReturnNothing) {
    const std::vector<EmptyCase> cases = {
        {"image width", [] { return ImageWrapper().GetImageWidth() != 0; }},
        {"image rotate", [] { return ImageWrapper().ImageRotateFlip(1); }},
        {"bitmap pixel", [] { return BitmapWrapper().BitmapGetPixel(0, 0) != 0; }},
        {"bitmap hbitmap", [] { return BitmapWrapper().CreateHBITMAPFromBitmap() != nullptr; }},
        {"graphics dpi", [] { return GraphicsWrapper().GetDpiX() != 0.0f; }},
        {"graphics clear", [] { return GraphicsWrapper().GraphicsClear(0xFF000000); }},
        {"graphics clip bounds", [] { return GraphicsWrapper().GetClipBounds().Width != 0.0f; }},
        {"graphics nearest colour",
         [] { return GraphicsWrapper().GetNearestColor(0x12345678) != 0x12345678; }},
        {"solid colour", [] { return SolidBrushWrapper().GetSolidFillColor() != 0; }},
        {"brush type", [] { return SolidBrushWrapper().GetBrushType() != 0; }},
        {"line wrap mode", [] { return LinearGradientBrushWrapper().SetLineWrapMode(1); }},
        {"path gradient centre",
         [] { return PathGradientBrushWrapper().SetPathGradientCenterColor(0xFF000000); }},
        {"texture wrap", [] { return TextureBrushWrapper().GetTextureWrapMode() != 0; }},
        {"pen width", [] { return PenWrapper().GetPenWidth() != 0.0f; }},
        {"font size", [] { return FontWrapper().GetFontSize() != 0.0f; }},
        {"family name", [] { return !FontFamilyWrapper().GetFamilyName().empty(); }},
        {"format align", [] { return StringFormatWrapper().SetStringFormatAlign(1); }},
        {"path points", [] { return GraphicsPathWrapper().GetPointCount() != 0; }},
        {"path line", [] { return GraphicsPathWrapper().AddPathLine(0, 0, 1, 1); }},
        {"region empty", [] { return RegionWrapper().SetEmpty(); }},
        {"matrix offset", [] { return MatrixWrapper().GetMatrixOffsetX() != 0.0f; }},
        {"matrix identity", [] { return MatrixWrapper().IsMatrixIdentity(); }},
    };
    for (const EmptyCase& each : cases) {
        // The status is re-marked before each case, so an InvalidParameter left by the previous
        // case cannot pass for this one's.
        MarkStatus();
        EXPECT_FALSE(each.run()) << each.name;
        EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter) << each.name;
    }
}

struct DeleteCase {
    const char* name;
    std::function<bool()> create;
    std::function<bool()> remove;
    std::function<bool()> isEmpty;
};

// Each kind of wrapper is deleted twice. The first delete succeeds and empties the wrapper. The
// second returns false without storing any status, so the ProfileNotFound mark survives.
TEST_F(StatusConventions, SecondDeleteReturnsFalseAndLeavesTheStatus) {
    BitmapWrapper image;
    GraphicsWrapper graphics;
    BitmapWrapper surface;
    ASSERT_TRUE(surface.CreateEmptyBitmap(4, 4));
    SolidBrushWrapper brush;
    PenWrapper pen;
    FontWrapper font;
    FontFamilyWrapper family;
    StringFormatWrapper format;
    GraphicsPathWrapper path;
    RegionWrapper region;
    MatrixWrapper matrix;
    const std::vector<DeleteCase> cases = {
        {"image", [&] { return image.CreateEmptyBitmap(2, 2); },
         [&] { return image.DisposeImage(); }, [&] { return image.IsEmpty(); }},
        {"graphics", [&] { return graphics.GetImageGraphicsContext(surface); },
         [&] { return graphics.DeleteGraphics(); }, [&] { return graphics.IsEmpty(); }},
        {"brush", [&] { return brush.CreateSolidFill(0xFF0000FF); },
         [&] { return brush.DeleteBrush(); }, [&] { return brush.IsEmpty(); }},
        {"pen", [&] { return pen.CreatePen1(0xFF000000, 1); }, [&] { return pen.DeletePen(); },
         [&] { return pen.IsEmpty(); }},
        {"font", [&] { return font.CreateFontFromFamilyName("宋体", 12); },
         [&] { return font.DeleteFont(); }, [&] { return font.IsEmpty(); }},
        {"family", [&] { return family.CreateFontFamilyFromName("宋体", FontCollectionWrapper()); },
         [&] { return family.DeleteFontFamily(); }, [&] { return family.IsEmpty(); }},
        {"format", [&] { return format.CreateStringFormat(); },
         [&] { return format.DeleteStringFormat(); }, [&] { return format.IsEmpty(); }},
        {"path", [&] { return path.CreatePath(); }, [&] { return path.DeletePath(); },
         [&] { return path.IsEmpty(); }},
        {"region", [&] { return region.CreateRegion(); }, [&] { return region.DeleteRegion(); },
         [&] { return region.IsEmpty(); }},
        {"matrix", [&] { return matrix.CreateMatrix(); }, [&] { return matrix.DeleteMatrix(); },
         [&] { return matrix.IsEmpty(); }},
    };
    for (const DeleteCase& each : cases) {
        ASSERT_TRUE(each.create()) << each.name;
        EXPECT_FALSE(each.isEmpty()) << each.name;
        EXPECT_TRUE(each.remove()) << each.name;
        EXPECT_TRUE(each.isEmpty()) << each.name;
        MarkStatus();
        EXPECT_FALSE(each.remove()) << each.name;
        EXPECT_EQ(lastGdiplusStatus, Gdiplus::ProfileNotFound) << each.name;
    }
}

TEST_F(StatusConventions, HandlesOfOneObjectAgreeAfterSetNativeHandle) {
    BitmapWrapper bitmap;
    ASSERT_TRUE(bitmap.CreateEmptyBitmap(3, 3));
    // typedHandle, bitmapHandle and kindHandle are all expected to point at the same native object
    // as GetNativeHandle.
    EXPECT_EQ(static_cast<void*>(bitmap.typedHandle()), bitmap.GetNativeHandle());
    EXPECT_EQ(static_cast<void*>(bitmap.bitmapHandle()), bitmap.GetNativeHandle());

    LinearGradientBrushWrapper brush;
    ASSERT_TRUE(brush.CreateLineBrush(PointF(0, 0), PointF(4, 0), 0xFF000000, 0xFFFFFFFF));
    EXPECT_EQ(static_cast<void*>(brush.typedHandle()), brush.GetNativeHandle());
    EXPECT_EQ(static_cast<void*>(brush.kindHandle()), brush.GetNativeHandle());

    // Handing the object over leaves the first wrapper holding nothing of it.
    LinearGradientBrushWrapper other;
    other.SetNativeHandle(brush.GetNativeHandle());
    // Clearing the source only drops its pointer. other can still query the brush afterwards, so
    // the brush was not deleted.
    brush.SetNativeHandle(nullptr);
    EXPECT_EQ(other.GetBrushType(), Gdiplus::BrushTypeLinearGradient);
    EXPECT_TRUE(brush.IsEmpty());
}

TEST_F(StatusConventions, FailedHandOverEmptiesTheReceiverWithoutDeletingItsObject) {
    SolidBrushWrapper receiver;
    ASSERT_TRUE(receiver.CreateSolidFill(0xFF112233));
    const NativeHandle previous = receiver.GetNativeHandle();

    SolidBrushWrapper emptySource;
    // Cloning from an empty source stores InvalidParameter and clears the receiver's handle.
    // previous keeps the old pointer so the brush can be checked below.
    EXPECT_FALSE(emptySource.CloneBrush(receiver));
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::InvalidParameter);
    EXPECT_TRUE(receiver.IsEmpty());

    // The brush it held is still alive; this wrapper now owns and frees it.
    SolidBrushWrapper owner;
    owner.SetNativeHandle(previous);
    EXPECT_EQ(owner.GetSolidFillColor(), 0xFF112233u);
}

TEST_F(StatusConventions, CopiesAreIndependentObjects) {
    SolidBrushWrapper brush;
    ASSERT_TRUE(brush.CreateSolidFill(0xFF445566));
    SolidBrushWrapper copy = brush.Copy();
    ASSERT_FALSE(copy.IsEmpty());
    // Copy makes a second native object, so deleting the source leaves the copy readable with the
    // same colour.
    EXPECT_NE(copy.GetNativeHandle(), brush.GetNativeHandle());
    EXPECT_TRUE(brush.DeleteBrush());
    EXPECT_EQ(copy.GetSolidFillColor(), 0xFF445566u);

    MatrixWrapper matrix;
    ASSERT_TRUE(matrix.CreateMatrix2(1, 0, 0, 1, 7, 9));
    MatrixWrapper matrixCopy = matrix.Copy();
    // Moving the source by 100 after the copy leaves the copy's offset at 7.
    EXPECT_TRUE(matrix.TranslateMatrix(100, 0));
    EXPECT_FLOAT_EQ(matrixCopy.GetMatrixOffsetX(), 7.0f);

    // Moving hands the object over; the source is left empty.
    MatrixWrapper moved = std::move(matrixCopy);
    EXPECT_TRUE(matrixCopy.IsEmpty());
    EXPECT_FLOAT_EQ(moved.GetMatrixOffsetY(), 9.0f);
}

TEST_F(StatusConventions, FamilyAndCollectionWrappersDeleteNothingWhenDestroyed) {
    FontFamilyWrapper family;
    ASSERT_TRUE(family.CreateFontFamilyFromName("宋体", FontCollectionWrapper()));
    {
        // Neither the alias nor the default collection wrapper deletes anything when it leaves
        // scope. The family's handle therefore still works after the block and is deleted exactly
        // once, below.
        FontFamilyWrapper alias;
        alias.SetNativeHandle(family.GetNativeHandle());
        FontCollectionWrapper installed;
    }
    EXPECT_FALSE(family.GetFamilyName().empty());
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::Ok);
    EXPECT_TRUE(family.DeleteFontFamily());
}

// One call run on a worker thread, with the status that thread should read after it.
struct StatusStep {
    const char* name;
    std::function<void()> call;
    Gdiplus::GpStatus status;  // what the call leaves for its own thread to read
};

// How long a thread waits for its turn before the test counts it as lost.
constexpr DWORD kTurnTimeoutMs = 10000;

// A thread that makes one call of `steps` per turn. Each turn first reads back the
// status the thread sees, then makes the next call and hands the turn over; one
// last turn reads back after the last call.
std::thread CallInTurns(const std::vector<StatusStep>& steps, HANDLE ownTurn, HANDLE otherTurn,
                        std::vector<Gdiplus::GpStatus>& reads) {
    // steps and reads are captured by reference, so both must outlive the thread. The test joins
    // both threads before they go out of scope.
    return std::thread([&steps, ownTurn, otherTurn, &reads] {
        for (const StatusStep& step : steps) {
            // Both events are auto-reset, so a wait consumes the turn and only one thread runs
            // between two SetEvent calls. If the wait times out, the thread goes on anyway.
            WaitForSingleObject(ownTurn, kTurnTimeoutMs);
            reads.push_back(lastGdiplusStatus);
            step.call();
            SetEvent(otherTurn);
        }
        // One extra turn reads the status left by the last call, giving steps.size() + 1 reads in
        // all.
        WaitForSingleObject(ownTurn, kTurnTimeoutMs);
        reads.push_back(lastGdiplusStatus);
        SetEvent(otherTurn);
    });
}

// A thread reads Ok before its first call, then its own latest call's status,
// whatever the other thread's call in between left.
void ExpectOwnStatuses(const std::vector<StatusStep>& steps,
                       const std::vector<Gdiplus::GpStatus>& reads) {
    // reads[0] comes before any call. reads[i + 1] comes after the thread's own step i, even
    // though the other thread made a call in between.
    ASSERT_EQ(reads.size(), steps.size() + 1);
    EXPECT_EQ(reads[0], Gdiplus::Ok) << "before its first call";
    for (size_t step = 0; step < steps.size(); ++step) {
        EXPECT_EQ(reads[step + 1], steps[step].status) << "after " << steps[step].name;
    }
}

TEST_F(StatusConventions, EachThreadReadsTheStatusOfItsOwnLatestCall) {
    // Between any two turns of one thread the other makes a call of another status.
    const std::vector<StatusStep> firstSteps = {
        {"empty brush colour", [] { SolidBrushWrapper().GetSolidFillColor(); },
         Gdiplus::InvalidParameter},
        {"matrix", [] { MatrixWrapper().CreateMatrix(); }, Gdiplus::Ok},
    };
    const std::vector<StatusStep> secondSteps = {
        {"bitmap", [] { BitmapWrapper().CreateEmptyBitmap(2, 2); }, Gdiplus::Ok},
        {"empty path line", [] { GraphicsPathWrapper().AddPathLine(0, 0, 1, 1); },
         Gdiplus::InvalidParameter},
    };
    // The first event starts signalled and the second does not, so the first thread runs first.
    // The first thread reads Ok, calls the brush getter (InvalidParameter) and signals. The second
    // reads Ok, creates a bitmap (Ok) and signals. The first then reads its own InvalidParameter,
    // not the second thread's Ok.
    const base::UniqueKernelHandle firstTurn(CreateEventA(nullptr, FALSE, TRUE, nullptr));
    const base::UniqueKernelHandle secondTurn(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    // The test thread is marked too, so it can be shown that the workers' calls did not change its
    // status.
    MarkStatus();

    std::vector<Gdiplus::GpStatus> firstReads;
    std::vector<Gdiplus::GpStatus> secondReads;
    std::thread first = CallInTurns(firstSteps, firstTurn.get(), secondTurn.get(), firstReads);
    std::thread second = CallInTurns(secondSteps, secondTurn.get(), firstTurn.get(), secondReads);
    first.join();
    second.join();

    ExpectOwnStatuses(firstSteps, firstReads);
    ExpectOwnStatuses(secondSteps, secondReads);
    // The ProfileNotFound mark set on this thread must still be there after the workers' calls.
    EXPECT_EQ(lastGdiplusStatus, Gdiplus::ProfileNotFound) << "the test thread made no call";
}

TEST_F(StatusConventions, GuidTextsAreBracedUpperCase) {
    // GuidToText writes the braced upper-case form, and TextToGuid turns it back into the same
    // GUID. Text that is not a GUID yields a value-initialised GUID.
    const std::string bmp = GuidToText(Gdiplus::ImageFormatBMP);
    EXPECT_EQ(bmp, "{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}");
    EXPECT_TRUE(IsEqualGUID(TextToGuid(bmp), Gdiplus::ImageFormatBMP));
    EXPECT_TRUE(IsEqualGUID(TextToGuid("not a guid"), GUID{}));
}

TEST_F(StatusConventions, WineAnswersNotImplementedForSomeUnusedFunctions) {
    BitmapWrapper bitmap;
    ASSERT_TRUE(bitmap.CreateEmptyBitmap(8, 8));
    GraphicsWrapper graphics;
    ASSERT_TRUE(graphics.GetImageGraphicsContext(bitmap));
    GraphicsPathWrapper path;
    ASSERT_TRUE(path.CreatePath());
    ASSERT_TRUE(path.AddPathEllipse(0, 0, 8, 8));
    MatrixWrapper noMatrix;
    PathGradientBrushWrapper gradient;
    ASSERT_TRUE(gradient.CreatePathGradientFromPath(path));
    LinearGradientBrushWrapper line;
    ASSERT_TRUE(line.CreateLineBrush(PointF(0, 0), PointF(8, 0), 0xFF000000, 0xFFFFFFFF));
    GraphicsPathWrapper boundary;
    ASSERT_TRUE(boundary.CreatePath());

    // Every object used here was created successfully. Each call is still expected to fail with
    // NotImplemented rather than InvalidParameter, and the status is marked before each one so the
    // check is per call.
    const std::vector<EmptyCase> cases = {
        {"GdipComment",
         [&] {
             return graphics.Comment(Bytes{1, 2, 3});
         }},
        {"GdipWindingModeOutline", [&] { return path.WindingModeOutline(noMatrix); }},
        {"GdipWarpPath",
         [&] {
             return path.WarpPath({PointF(0, 0), PointF(8, 0), PointF(0, 8), PointF(8, 8)},
                                  RectF(0, 0, 8, 8), noMatrix);
         }},
        {"GdipGetPathGradientPath", [&] { return gradient.GetPathGradientPath(boundary); }},
        {"GdipRotateLineTransform", [&] { return line.RotateLineTransform(30); }},
        {"GdipRemovePropertyItem", [&] { return bitmap.RemovePropertyItem(0x010E); }},
        {"GdipGetEncoderParameterListSize",
         [&] {
             EncoderParameterList list;
             return bitmap.GetEncoderParameterList(kImageFormatPng, list);
         }},
    };
    for (const EmptyCase& each : cases) {
        MarkStatus();
        EXPECT_FALSE(each.run()) << each.name;
        EXPECT_EQ(lastGdiplusStatus, Gdiplus::NotImplemented) << each.name;
    }
}

}  // namespace
}  // namespace vendaxo::gdiplus::test
