// Controls that the template lays over each other, as the screen shows them: the
// captions standing on a panel's top edge show whole, and nothing lies over the
// send log.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/SkinObjects.h"
#include "forms/Properties.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ScreenReading.h"

namespace vendaxo::app::test {
namespace {

// Text is darker than this channel sum; the pages' faces and the panels' outlines
// are lighter.
constexpr int kTextBelow = 300;
// The glyphs of one text reach a row further up or down than those of another.
constexpr int kGlyphReach = 1;

HWND MainWindow() {
    return forms::WindowHandle(主窗口);
}

HWND Handle(std::uint32_t control) {
    return forms::ControlHandle(Ctl(control));
}

RECT PlaceOf(std::uint32_t control) {
    return PlaceInClient(Handle(control), MainWindow());
}

// Rows of the rectangle that hold text on the screen: rows with dark pixels, where a
// line drawn across the whole width is an outline, not text.
int TextRows(const RECT& place) {
    const ScreenArea area(MainWindow(), place);
    int rows = 0;
    for (int y = 0; y < area.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < area.width(); ++x) {
            dark += ChannelSum(area.Pixel(x, y)) < kTextBelow ? 1 : 0;
        }
        rows += dark > 0 && dark * 10 < area.width() * 9 ? 1 : 0;
    }
    return rows;
}

class PageOverlapsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(navigationBar && navigationBar->IsAttached());
        SetForegroundWindow(MainWindow());
    }

    // Clicks the navigation item, as a person would, and waits until its page shows.
    static void ShowPageOfItem(int item) {
        const RECT box = navigationBar->GetItemRect(item);
        ClickAt(navigationBar->GetWindow(), (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        ASSERT_TRUE(WaitFor(
            [&] {
                return forms::GetPropertyAs<std::int32_t>(Ctl(选择夹1), forms::kCurrentPage) ==
                       item - 1;
            },
            5000));
        MoveMouseAway();
    }

    // Paints the panel's face again, then lets the control show itself again from the
    // owner's background cache, as it does when something uncovers it.
    static void RepaintFromCacheOver(std::uint32_t panel, std::uint32_t control) {
        RedrawWindow(Handle(panel), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RedrawWindow(Handle(control), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        WaitUntilPainted();
    }
};

TEST_F(PageOverlapsTest, CaptionsOnPanelEdgesShowAsWholeAsALabelNoPanelOverlaps) {
    const struct {
        int item;
        std::uint32_t caption;
        std::uint32_t panelBelow;
        std::uint32_t freeLabel;
    } cases[] = {
        {2, 标签6, 外形框3, 标签9},
        {2, 标签7, 外形框7, 标签9},
        {3, 标签17, 外形框2, 标签16},
        {3, 标签23, 外形框8, 标签16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ShowPageOfItem(c.item);
        const int whole = TextRows(PlaceOf(c.freeLabel));
        ASSERT_GE(whole, 10) << "a line of text on a free label";
        EXPECT_NEAR(TextRows(PlaceOf(c.caption)), whole, kGlyphReach);
        RepaintFromCacheOver(c.panelBelow, c.caption);
        EXPECT_NEAR(TextRows(PlaceOf(c.caption)), whole, kGlyphReach)
            << "shown again from the cache";
    }
}

TEST_F(PageOverlapsTest, NothingCoversTheSendLog) {
    ShowPageOfItem(2);
    SetText(编辑框1, "");
    ShowPageOfItem(3);
    ShowPageOfItem(2);
    // 标签21 lies over the middle of the log; right of it the log is free.
    const RECT overLog = PlaceOf(标签21);
    const RECT freePart = {overLog.right + 20, overLog.top, overLog.right + 60, overLog.bottom};
    const COLORREF logColour = ScreenArea(MainWindow(), freePart).Pixel(0, 0);
    const ScreenArea area(MainWindow(), overLog);
    int otherColour = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            otherColour += area.Pixel(x, y) != logColour ? 1 : 0;
        }
    }
    EXPECT_EQ(otherColour, 0) << "pixels unlike the log's " << std::hex << logColour;

    // Lines long enough to run under the whole width of 标签21's place.
    std::string lines;
    for (int line = 1; line <= 10; ++line) {
        lines += std::to_string(line) + ": ";
        for (int word = 0; word < 10; ++word) {
            lines += "会员标签";
        }
        lines += "\r\n";
    }
    SetText(编辑框1, lines);
    ShowPageOfItem(3);
    ShowPageOfItem(2);
    EXPECT_GE(TextRows(overLog), 10) << "the log's lines under 标签21's place";
    SetText(编辑框1, "");
}

}  // namespace
}  // namespace vendaxo::app::test
