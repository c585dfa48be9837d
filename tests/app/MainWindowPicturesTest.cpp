// The main window's pictures as GDI+ decodes them: their sizes, and the colours
// the window's look depends on at named points.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "base/Text.h"
#include "gdiplus/Images.h"
#include "resources/pictures/Logo.h"
#include "resources/pictures/NavigationGear.h"
#include "resources/pictures/NavigationHome.h"
#include "resources/pictures/NavigationPower.h"
#include "resources/pictures/NavigationTicket.h"
#include "resources/pictures/NavigationUpdate.h"
#include "resources/pictures/WindowBackground.h"
#include "tests/support/GdiplusSession.h"
#include "tests/support/Pixels.h"

namespace vendaxo::app {
namespace {

using MainWindowPicturesTest = vendaxo::test::GdiplusTest;

// One point of a picture and the colour expected there, as a 32-bit ARGB value, compared with what
// BitmapGetPixel returns at that point.
struct Sample {
    int x;
    int y;
    std::uint32_t argb;
};

// One stored picture: its encoded bytes and their count, the size it must decode to, and the
// tolerance handed to ArgbNear for its samples; the JPEG background gets 3, while each PNG gets 0
// and must match exactly.
struct PictureCase {
    const char* name;
    const std::uint8_t* stored;
    std::size_t storedSize;
    int width;
    int height;
    int tolerance;
    Sample samples[3];
};

// Transparent black; the corners of the logo and of the navigation icons are expected to be this,
// so a picture whose corners turned opaque fails here.
constexpr std::uint32_t kClear = 0x00000000;

TEST_F(MainWindowPicturesTest, PicturesDecodeToTheirSizesAndColours) {
    const PictureCase cases[] = {
        {"background",
         pictures::windowBackgroundJpg,
         pictures::windowBackgroundJpgSize,
         841,
         571,
         3,
         {{780, 60, 0xFF3379B5}, {0, 0, 0xFF3379B5}, {840, 570, 0xFFE7EEF6}}},
        {"logo",
         pictures::logoPng,
         pictures::logoPngSize,
         192,
         50,
         0,
         {{96, 25, 0xFFFF8800}, {0, 0, kClear}, {191, 49, kClear}}},
        {"home",
         pictures::navigationHomePng,
         pictures::navigationHomePngSize,
         64,
         64,
         0,
         {{7, 32, 0xFF2EA043}, {24, 40, 0xFFFFFFFF}, {0, 0, kClear}}},
        {"ticket",
         pictures::navigationTicketPng,
         pictures::navigationTicketPngSize,
         64,
         64,
         0,
         {{7, 32, 0xFFFF8800}, {25, 32, 0xFFFFFFFF}, {0, 0, kClear}}},
        {"gear",
         pictures::navigationGearPng,
         pictures::navigationGearPngSize,
         64,
         64,
         0,
         {{7, 32, 0xFF0078D7}, {32, 22, 0xFFFFFFFF}, {63, 63, kClear}}},
        {"update",
         pictures::navigationUpdatePng,
         pictures::navigationUpdatePngSize,
         64,
         64,
         0,
         {{7, 32, 0xFF8850C8}, {32, 32, 0xFF8850C8}, {0, 63, kClear}}},
        {"power",
         pictures::navigationPowerPng,
         pictures::navigationPowerPngSize,
         64,
         64,
         0,
         {{7, 32, 0xFFDC3232}, {32, 20, 0xFFFFFFFF}, {63, 0, kClear}}},
    };
    // Each case is checked in turn; a picture that fails to decode ends the whole test at the
    // ASSERT_TRUE, leaving later pictures unchecked, while a wrong size or colour only records a
    // failure and the loop goes on. The picture's name is streamed into every message to tell
    // which one failed.
    for (const PictureCase& picture : cases) {
        gdiplus::BitmapWrapper bitmap;
        ASSERT_TRUE(
            bitmap.CreateBitmapFromBytes(base::BytesOfConstant(picture.stored, picture.storedSize)))
            << picture.name;
        EXPECT_EQ(bitmap.GetImageWidth(), static_cast<UINT>(picture.width)) << picture.name;
        EXPECT_EQ(bitmap.GetImageHeight(), static_cast<UINT>(picture.height)) << picture.name;
        for (const Sample& sample : picture.samples) {
            // Sample points lie inside the decoded size, for example the background's far corner
            // at 840, 570 in an 841 by 571 picture; on a mismatch, std::hex prints the seen colour
            // in hex.
            const std::uint32_t seen = bitmap.BitmapGetPixel(sample.x, sample.y);
            EXPECT_TRUE(vendaxo::test::ArgbNear(seen, sample.argb, picture.tolerance))
                << picture.name << " at " << sample.x << ", " << sample.y << ": " << std::hex
                << seen;
        }
    }
}

}  // namespace
}  // namespace vendaxo::app
