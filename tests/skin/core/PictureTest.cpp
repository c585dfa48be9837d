// Nine-part images and image strips on small pictures the tests draw.
#include <windows.h>

#include <gtest/gtest.h>

#include "gdiplus/Graphics.h"
#include "skin/core/ImageStrip.h"
#include "skin/core/NinePartImage.h"
#include "tests/skin/core/PictureSupport.h"
#include "tests/support/GdiplusSession.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using PictureTest = vendaxo::test::GdiplusTest;

// 41 x 29 with full-length magenta lines at x = 10, 30 and y = 8, 20; each of the nine
// areas has its own colour.
constexpr std::uint32_t kAreaColours[3][3] = {
    {0xFFC00000, 0xFF00C000, 0xFF0000C0},
    {0xFFC0C000, 0xFF00C0C0, 0xFFC000C0},
    {0xFF808080, 0xFF404040, 0xFF202020},
};

// Maps a coordinate to 0, 1 or 2 for before, between or after two cut lines; for example Band(15,
// 10, 30) is 1 and Band(31, 10, 30) is 2.
int Band(int value, int firstCut, int secondCut) {
    return value < firstCut ? 0 : value < secondCut ? 1 : 2;
}

// The areas span x 0..9, 11..29, 31..40 and y 0..7, 9..19, 21..28; the cut lines themselves are
// tested first, so Band never colours them.
base::Bytes MarkedPicture() {
    return DrawPng(41, 29, [](int x, int y) -> std::uint32_t {
        if (x == 10 || x == 30 || y == 8 || y == 20) {
            return kMagenta;
        }
        return kAreaColours[Band(y, 8, 20)][Band(x, 10, 30)];
    });
}

TEST_F(PictureTest, SplitCutsNinePartsAtTheMarkedRowsAndColumns) {
    NinePartImage::PartList parts;
    // The result packs the height in the high 16 bits and the width in the low: 0x001D0029 is 29
    // high and 41 wide, the whole picture.
    EXPECT_EQ(NinePartImage::Split(MarkedPicture(), parts), 0x001D0029u);
    ASSERT_EQ(parts.size(), 9u);
    struct Expected {
        int width, height;
        std::uint32_t colour;
    };
    // Parts run top-left, bottom-left, top-right, bottom-right, left, top, right, bottom, centre,
    // and kAreaColours is indexed [row][column]. Left and top parts come out one pixel short of
    // their 10 x 8 areas (9 wide, 7 high), while the middle, right and bottom parts match their
    // areas exactly.
    const Expected expected[9] = {
        {9, 7, kAreaColours[0][0]},   {9, 8, kAreaColours[2][0]},  {10, 7, kAreaColours[0][2]},
        {10, 8, kAreaColours[2][2]},  {9, 11, kAreaColours[1][0]}, {19, 7, kAreaColours[0][1]},
        {10, 11, kAreaColours[1][2]}, {19, 8, kAreaColours[2][1]}, {19, 11, kAreaColours[1][1]},
    };
    for (int part = 0; part < 9; ++part) {
        EXPECT_EQ(parts[part].width, expected[part].width) << "part " << part + 1;
        EXPECT_EQ(parts[part].height, expected[part].height) << "part " << part + 1;
        // Every part lies wholly inside its area: its corners have the area's colour.
        const int w = expected[part].width - 1;
        const int h = expected[part].height - 1;
        // Checking all four corners catches a part that is shifted by a pixel into a magenta line
        // or into a neighbouring area.
        for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
            EXPECT_EQ(PngPixel(parts[part].picture, x, y), expected[part].colour)
                << "part " << part + 1 << " at " << x << "," << y;
        }
    }
}

TEST_F(PictureTest, SplitOfAPictureWithoutMarksOrThatDoesNotDecode) {
    NinePartImage::PartList parts;
    const base::Bytes plain = DrawPng(12, 6, [](int, int) { return 0xFF336699u; });
    // 0x0006000C is 6 high and 12 wide; with no marks, part 1 holds the whole picture and the
    // other eight stay empty.
    EXPECT_EQ(NinePartImage::Split(plain, parts), 0x0006000Cu);
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(parts[0].width, 12);
    EXPECT_EQ(parts[0].height, 6);
    for (int part = 1; part < 9; ++part) {
        EXPECT_TRUE(parts[part].picture.empty()) << part + 1;
    }
    // Marks on row 0 or column 0 are never found.
    const base::Bytes edgeMarks =
        DrawPng(12, 6, [](int x, int y) { return (x == 0 || y == 0) ? kMagenta : 0xFF336699u; });
    // Row 0 and column 0 are magenta from end to end, yet part 1 still spans all 12 columns, so
    // they are not taken as cuts.
    NinePartImage::Split(edgeMarks, parts);
    EXPECT_EQ(parts[0].width, 12);

    // Bytes that do not decode give 0 but still leave nine parts, every one of them empty.
    EXPECT_EQ(NinePartImage::Split(base::Bytes{1, 2, 3}, parts), 0u);
    ASSERT_EQ(parts.size(), 9u);
    for (const ImagePart& part : parts) {
        EXPECT_TRUE(part.picture.empty());
    }
}

TEST_F(PictureTest, LoadFillsMissingStatesFromStateOne) {
    NinePartImage image;
    image.Initialize();
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetOption1(), 0);
    EXPECT_EQ(image.GetOption2(), 0);

    const base::Bytes other =
        DrawPng(20, 10, [](int x, int y) { return (x == 5 || y == 3) ? kMagenta : 0xFF0000FFu; });
    // State 2 comes from a 20 x 10 picture cut at x = 5 and y = 3, state 3 from bytes that do not
    // decode, and state 4 is not passed at all.
    ASSERT_TRUE(image.Load(MarkedPicture(), other, base::Bytes{9, 9}));
    EXPECT_TRUE(image.IsLoaded());
    // The expected 10 and 3 equal state 1's column mark and state 2's row mark.
    EXPECT_EQ(image.GetOption1(), 10);
    EXPECT_EQ(image.GetOption2(), 3);
    EXPECT_EQ(image.GetState1Size().width, 41);
    EXPECT_EQ(image.GetState2Size().width, 20);
    EXPECT_EQ(image.GetState3Size().width, 0) << "an undecodable picture does not fall back";
    // The failed state still has nine parts, as Split leaves them after a decode failure.
    EXPECT_EQ(image.GetParts(3).size(), 9u);
    // State 4, which was not passed, takes state 1's parts: the same height of 29 and the same
    // centre picture.
    EXPECT_EQ(image.GetState4Size().height, 29);
    EXPECT_EQ(image.GetParts(4)[8].picture, image.GetParts(1)[8].picture);

    // A copy must carry the loaded flag and the part pictures of every state.
    NinePartImage copy = image;
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_EQ(copy.GetParts(2)[0].picture, image.GetParts(2)[0].picture);
}

TEST_F(PictureTest, DrawPutsCornersAtTheirSizeAndTilesEdgesAndCentre) {
    NinePartImage image;
    ASSERT_TRUE(image.Load(MarkedPicture()));
    vendaxo::test::MemoryCanvas canvas(100, 80);
    gdiplus::GraphicsWrapper graphics;
    ASSERT_TRUE(graphics.CreateFromHDC(canvas.dc()));
    graphics.GraphicsClear(0xFFFFFFFF);
    // The target spans x 5..84 and y 4..63.
    image.SetRect(5, 4, 80, 60);
    image.DrawState1(graphics);
    graphics.Flush();
    // PixelAt gives a COLORREF, so each ARGB constant loses its alpha and is rebuilt with RGB
    // before comparing.
    const auto rgb = [](std::uint32_t argb) {
        return RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
    };
    struct Probe {
        int x, y;
        int row, column;
    };
    // Target 80 x 60 at (5, 4): corners 9/10 wide and 7/8 high.
    const Probe probes[] = {
        {5, 4, 0, 0},  {13, 10, 0, 0}, {84, 4, 0, 2},  {75, 10, 0, 2},
        {5, 63, 2, 0}, {84, 63, 2, 2}, {45, 4, 0, 1},  {45, 63, 2, 1},
        {5, 30, 1, 0}, {84, 30, 1, 2}, {45, 30, 1, 1}, {15, 11, 1, 1},
    };
    // (13, 10) is the last pixel of the 9 x 7 top-left corner (x 5..13, y 4..10), (75, 10) is the
    // first column of the 10-wide top-right corner (75..84), and (15, 11) lies in the centre just
    // past both the left edge and the top edge.
    for (const Probe& probe : probes) {
        EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), probe.x, probe.y),
                  rgb(kAreaColours[probe.row][probe.column]))
            << probe.x << "," << probe.y;
    }
    // The pixels just outside the target, at x = 4 on the left and (85, 64) at the bottom right,
    // must stay white.
    EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 4, 4), RGB(255, 255, 255));
    EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 85, 64), RGB(255, 255, 255));

    // An unloaded object draws nothing.
    NinePartImage empty;
    empty.SetRect(0, 0, 100, 80);
    graphics.GraphicsClear(0xFFFFFFFF);
    empty.DrawState2(graphics);
    graphics.Flush();
    EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 50, 40), RGB(255, 255, 255));
}

// A strip picture: grey cells, magenta in the listed columns.
base::Bytes StripPicture(int width, int height, std::initializer_list<int> keyColumns,
                         std::uint32_t key = kMagenta) {
    // Only x decides the colour, so every key column runs the full height of the strip.
    return DrawPng(width, height, [&](int x, int) {
        for (int column : keyColumns) {
            if (x == column) {
                return key;
            }
        }
        return 0xFF808080u;
    });
}

TEST_F(PictureTest, CutAtKeyColumnsEdgeCases) {
    struct Case {
        const char* name;
        base::Bytes picture;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {"two adjacent key columns", StripPicture(10, 4, {3, 4}), {3, 0, 5}},
        {"key column last", StripPicture(10, 4, {9}), {9, 0}},
        {"key column first", StripPicture(10, 4, {0}), {10}},
        {"lower than three rows", StripPicture(10, 2, {4}), {10}},
        {"translucent key", StripPicture(10, 4, {4}, 0x80FF00FF), {10}},
    };
    // A key column ends a cell and belongs to none, so keys at 3 and 4 give widths 3, 0 and 5
    // (columns 5..9), and a key at 9 gives 9 and then an empty cell. A key at column 0, a picture
    // under three rows high, or a key drawn at alpha 0x80 gives one cell the full 10 wide.
    for (const Case& c : cases) {
        ImageStrip strip;
        EXPECT_EQ(strip.Load(c.picture), static_cast<int>(c.widths.size())) << c.name;
        for (size_t cell = 0; cell < c.widths.size(); ++cell) {
            const int number = static_cast<int>(cell) + 1;
            EXPECT_EQ(strip.GetCellWidth(number), c.widths[cell]) << c.name << " " << number;
            // Only an empty cell has no bytes.
            EXPECT_EQ(strip.GetCellBytes(number).empty(), c.widths[cell] == 0) << c.name;
        }
    }
    ImageStrip strip;
    // Undecodable bytes still count as one cell, of width 0, with no bytes and a total width of 0.
    EXPECT_EQ(strip.Load(base::Bytes{1, 2, 3}), 1);
    EXPECT_EQ(strip.GetCellWidth(1), 0);
    EXPECT_EQ(strip.GetTotalWidth(), 0);
    EXPECT_TRUE(strip.GetCellBytes(1).empty());
    // The key's own top byte is ignored.
    EXPECT_EQ(strip.Load(StripPicture(10, 4, {4}), 0x12FF00FF), 2);
}

TEST_F(PictureTest, CutByWidthAndHeightWithAndWithoutMarks) {
    ImageStrip strip;
    const base::Bytes picture = StripPicture(10, 8, {});
    // Steps of 4 across 10 columns start cells at 0, 4 and 8; the third would need columns 8..11,
    // so it keeps width 4 but has no bytes.
    EXPECT_EQ(strip.CutByWidth(picture, 4), 3);
    EXPECT_EQ(strip.GetCellWidth(3), 4);
    EXPECT_TRUE(strip.GetCellBytes(3).empty()) << "the last area reaches past the edge";
    EXPECT_FALSE(strip.GetCellBytes(2).empty());
    EXPECT_EQ(strip.CutByWidth(base::Bytes{1}, 4), 0);
    EXPECT_EQ(strip.CutByWidth(picture, 0), 0) << "no endless cut";

    // 8 rows in steps of 4 give two cells, each the full 10 wide; with the flag true, each cell
    // gets magenta guide lines.
    EXPECT_EQ(strip.CutByHeight(picture, 4, true), 2);
    EXPECT_EQ(strip.GetCellWidth(1), 10);
    EXPECT_EQ(strip.GetCellHeight(1), 4);
    const base::Bytes marked = strip.GetCellBytes(1);
    // For a 10 x 4 cell, h/2 - 1 is row 1 and w/2 - 1 is column 4.
    EXPECT_EQ(PngPixel(marked, 0, 1), kMagenta) << "line at h/2 - 1";
    EXPECT_EQ(PngPixel(marked, 4, 3), kMagenta) << "line at w/2 - 1";
    EXPECT_EQ(PngPixel(marked, 0, 0), 0xFF808080u);
}

TEST_F(PictureTest, AppendRemoveAndOutOfRangeCells) {
    ImageStrip strip;
    strip.Initialize();
    const base::Bytes cell = StripPicture(10, 16, {});
    EXPECT_EQ(strip.AppendCell(cell), 1);
    EXPECT_EQ(strip.GetTotalWidth(), 10);
    // AppendCell adds the cell's width to the total but leaves the height at 0; RemoveCell then
    // takes the cell's 16 rows off it, leaving -16.
    EXPECT_EQ(strip.GetHeight(), 0);
    EXPECT_EQ(strip.GetCellBytes(1), cell);
    EXPECT_EQ(strip.GetCellHeight(1), 16);
    // Cell numbers are one-based, so 0 and any number past the count give empty bytes and a width
    // of 0.
    EXPECT_TRUE(strip.GetCellBytes(0).empty());
    EXPECT_TRUE(strip.GetCellBytes(2).empty());
    EXPECT_EQ(strip.GetCellWidth(0), 0);
    EXPECT_FALSE(strip.RemoveCell(2));
    EXPECT_TRUE(strip.RemoveCell(1));
    EXPECT_EQ(strip.GetCount(), 0);
    EXPECT_EQ(strip.GetTotalWidth(), 0);
    EXPECT_EQ(strip.GetHeight(), -16);
}

}  // namespace
}  // namespace vendaxo::skin::test
