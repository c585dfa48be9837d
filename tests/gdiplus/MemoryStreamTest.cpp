/*
 * Tests MemoryStream, which backs a COM IStream with a movable global memory block. The tests
 * create it empty or from the leading bytes of a buffer, read the bytes back, replace and release
 * the block, copy it into a separate block, and take over a stream made elsewhere. Each test uses
 * only the public calls and checks the stream pointer, global handle, size and bytes they report.
 */
#include "gdiplus/Images.h"

#include <gtest/gtest.h>

#include <objbase.h>

namespace vendaxo::gdiplus {
namespace {

const Bytes kSample = {1, 2, 3, 4, 5, 6};

// With no bytes given the stream starts empty. Writing 4 bytes through the COM interface must then
// show up in GetBytes. Only the leading four bytes are compared, because the block may have grown
// beyond them.
TEST(MemoryStream, EmptyStreamGrowsWhenWrittenTo) {
    MemoryStream stream;
    IStream* com = stream.CreateFromBytes();
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(stream.GetStream(), com);
    EXPECT_TRUE(stream.GetBytes().empty());

    ULONG written = 0;
    ASSERT_EQ(com->Write(kSample.data(), 4, &written), S_OK);
    const Bytes bytes = stream.GetBytes();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Bytes(kSample.begin(), kSample.begin() + 4));
}

TEST(MemoryStream, CountsCopyLeadingBytesAndAreClampedToTheBytes) {
    struct Case {
        std::optional<std::size_t> count;
        Bytes expected;
    };
    const Case cases[] = {
        {std::nullopt, kSample},
        {3, Bytes{1, 2, 3}},
        {100, kSample},  // more than there is: only what exists is copied
    };
    // Each case gets a fresh MemoryStream. nullopt copies all six bytes, 3 copies {1, 2, 3}, and
    // 100 is cut down to the six that exist, so GetSize and GetBytes agree in every case.
    for (const Case& each : cases) {
        MemoryStream stream;
        ASSERT_NE(stream.CreateFromBytes(kSample, each.count), nullptr);
        EXPECT_EQ(stream.GetSize(), each.expected.size());
        EXPECT_EQ(stream.GetBytes(), each.expected);
    }
}

// A second CreateFromBytes replaces the first block, so only {9} is read back. Release empties
// both the stream pointer and the handle, and a second Release on the emptied object is accepted.
TEST(MemoryStream, RecreatingAndReleasingLeaveOneBlockOrNone) {
    MemoryStream stream;
    ASSERT_NE(stream.CreateFromBytes(kSample), nullptr);
    ASSERT_NE(stream.CreateFromBytes(Bytes{9}), nullptr);
    EXPECT_EQ(stream.GetBytes(), Bytes{9});
    stream.Release();
    EXPECT_EQ(stream.GetStream(), nullptr);
    EXPECT_EQ(stream.GetGlobalHandle(), nullptr);
    stream.Release();
    EXPECT_TRUE(stream.GetBytes().empty());
}

// The differing handles show that Copy made its own block. Releasing the source therefore leaves
// the copy's six bytes readable.
TEST(MemoryStream, CopyOwnsItsOwnBlock) {
    MemoryStream stream;
    ASSERT_NE(stream.CreateFromBytes(kSample), nullptr);
    MemoryStream copy = stream.Copy();
    EXPECT_NE(copy.GetGlobalHandle(), stream.GetGlobalHandle());
    stream.Release();
    EXPECT_EQ(copy.GetBytes(), kSample);
}

TEST(MemoryStream, AttachTakesOverAStreamOnGlobalMemory) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 2);
    ASSERT_NE(memory, nullptr);
    IStream* com = nullptr;
    // FALSE tells the stream not to free the block when it is released. AttachStream is expected
    // to find that same HGLOBAL and report its 2-byte size.
    ASSERT_EQ(CreateStreamOnHGlobal(memory, FALSE, &com), S_OK);
    MemoryStream stream;
    EXPECT_TRUE(stream.AttachStream(com));
    EXPECT_EQ(stream.GetGlobalHandle(), memory);
    EXPECT_EQ(stream.GetSize(), 2u);
}

}  // namespace
}  // namespace vendaxo::gdiplus
