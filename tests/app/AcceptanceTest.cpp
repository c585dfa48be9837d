// The skinned program as a person meets it: colours read off the screen at
// named points of the window, clicks on the navigation bar, the page buttons'
// effect on its marks and the exit question.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/NavigationHandlers.h"
#include "app/SkinObjects.h"
#include "base/GdiObjects.h"
#include "forms/Properties.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/core/SkinRegistry.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ScreenReading.h"

namespace vendaxo::app::test {
namespace {

constexpr COLORREF kCaptionBlue = RGB(51, 121, 181);
constexpr COLORREF kOrange = RGB(255, 136, 0);
constexpr COLORREF kPageFill = 0xFAF4E7;
// JPEG-borne colours move a little with the encoding.
constexpr int kPictureTolerance = 12;
constexpr int kMarkedLighterBy = 45;

class AcceptanceTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(navigationBar && navigationBar->IsAttached());
        SetForegroundWindow(MainWindow());
        MoveMouseAway();
    }

    static HWND MainWindow() { return forms::WindowHandle(主窗口); }
    static HWND Bar() { return navigationBar->GetWindow(); }
    static int CurrentPage() {
        return forms::GetPropertyAs<std::int32_t>(Ctl(选择夹1), forms::kCurrentPage);
    }

    static POINT ItemCentre(int item) {
        const RECT box = navigationBar->GetItemRect(item);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    // Box-relative point where a marked item's gloss shows over the caption band.
    static POINT GlossPoint(int item) {
        const RECT box = navigationBar->GetItemRect(item);
        return {box.left + 5, box.top + 40};
    }
    static COLORREF ScreenGloss(int item) {
        const POINT point = GlossPoint(item);
        return ScreenPixel(Bar(), point.x, point.y);
    }
    static COLORREF PictureGloss(int item) {
        const POINT point = GlossPoint(item);
        return GetPixel(navigationBar->GetMemoryDc(), point.x, point.y);
    }

    static void ClickItem(int item) {
        const POINT centre = ItemCentre(item);
        ClickAt(Bar(), centre.x, centre.y);
        WaitUntilPainted();
    }
    // Clicks the item and waits for its page.
    static bool ShowPageByItem(int item) {
        ClickItem(item);
        return WaitFor([&] { return CurrentPage() == item - 1; }, 5000);
    }
};

TEST_F(AcceptanceTest, TheWindowShowsItsCaptionLogoNavigationItemsAndPageColours) {
    if (navigationBar->SelectedItem() != 1 || CurrentPage() != 0) {
        ASSERT_TRUE(ShowPageByItem(1));
        MoveMouseAway();
    }
    const COLORREF band = ScreenPixel(MainWindow(), 515, 60);
    EXPECT_TRUE(ColoursNear(band, kCaptionBlue, kPictureTolerance)) << std::hex << band;
    // The right edge of the background picture fades to its average colour, lighter than
    // the band.
    const COLORREF faded = ScreenPixel(MainWindow(), 780, 60);
    EXPECT_GE(ChannelSum(faded), ChannelSum(kCaptionBlue) + 30) << std::hex << faded;
    EXPECT_GT(GetBValue(faded), GetRValue(faded)) << std::hex << faded;
    const COLORREF logo = ScreenPixel(MainWindow(), 624, 65);
    EXPECT_TRUE(ColoursNear(logo, kOrange, kPictureTolerance)) << std::hex << logo;
    const COLORREF logoCorner = ScreenPixel(MainWindow(), 528, 40);
    EXPECT_TRUE(ColoursNear(logoCorner, kCaptionBlue, kPictureTolerance))
        << "the rounded corner shows the band: " << std::hex << logoCorner;
    const COLORREF ring = ScreenPixel(MainWindow(), 147, 63);
    EXPECT_TRUE(ColoursNear(ring, kOrange, kPictureTolerance)) << std::hex << ring;
    const COLORREF firstGloss = ScreenPixel(MainWindow(), 43, 70);
    const COLORREF secondGloss = ScreenPixel(MainWindow(), 133, 70);
    EXPECT_GE(ChannelSum(firstGloss), ChannelSum(secondGloss) + kMarkedLighterBy)
        << std::hex << firstGloss << " " << secondGloss;
    const COLORREF page = ScreenPixel(MainWindow(), 422, 395);
    EXPECT_TRUE(ColoursNear(page, kPageFill, 2)) << std::hex << page;
}

TEST_F(AcceptanceTest, ClicksOnTheFirstFourItemsShowTheirPages) {
    for (const int item : {2, 3, 4, 1, 2}) {
        EXPECT_TRUE(ShowPageByItem(item)) << item;
        EXPECT_EQ(navigationBar->SelectedItem(), item);
    }
    MoveMouseAway();
    // The mark moved with the click: now the second item is the lighter one.
    EXPECT_GE(ChannelSum(ScreenGloss(2)), ChannelSum(ScreenGloss(1)) + kMarkedLighterBy);
}

TEST_F(AcceptanceTest, APageButtonClearsEveryMarkAndTheFormerItemSwitchesAgain) {
    ASSERT_TRUE(ShowPageByItem(2));
    MoveMouseAway();
    const int markedBefore = ChannelSum(PictureGloss(2));
    ASSERT_GE(markedBefore, ChannelSum(PictureGloss(1)) + kMarkedLighterBy);

    Click(按钮13);  // 发送记录: page 4
    WaitUntilPainted();
    ASSERT_EQ(CurrentPage(), 4);
    const int plain = ChannelSum(PictureGloss(1));
    for (int item = 1; item <= 5; ++item) {
        EXPECT_FALSE(navigationBar->IsItemSelected(item)) << item;
        EXPECT_NEAR(ChannelSum(PictureGloss(item)), plain, 6) << item;
    }
    EXPECT_LE(ChannelSum(PictureGloss(2)), markedBefore - kMarkedLighterBy);
    EXPECT_NEAR(ChannelSum(ScreenGloss(2)), plain, 6) << "the screen shows the cleared mark";

    EXPECT_TRUE(ShowPageByItem(2)) << "the former item switches the page again";
}

// Dark pixels of the screen in a client rectangle of the main window.
int DarkPixels(int left, int top, int right, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            dark += ChannelSum(ScreenPixel(forms::WindowHandle(主窗口), x, y)) < 300 ? 1 : 0;
        }
    }
    return dark;
}

TEST_F(AcceptanceTest, ASwitchedPageShowsNothingOfThePageBefore) {
    // The first character of 标签11 "名称：" of the send page, where the settings page
    // shows only its panels.
    const RECT nameLabel = {43, 212, 60, 229};
    ASSERT_TRUE(ShowPageByItem(2));
    MoveMouseAway();
    ASSERT_GT(DarkPixels(nameLabel.left, nameLabel.top, nameLabel.right, nameLabel.bottom), 20);
    ASSERT_TRUE(ShowPageByItem(3));
    MoveMouseAway();
    EXPECT_EQ(DarkPixels(nameLabel.left, nameLabel.top, nameLabel.right, nameLabel.bottom), 0);
    Click(按钮24);  // 返回软件界面: the settings page again, through a page button
    WaitUntilPainted();
    ASSERT_TRUE(ShowPageByItem(2));
    Click(按钮13);  // 发送记录: page 4, which shows no control at all
    WaitUntilPainted();
    EXPECT_EQ(DarkPixels(nameLabel.left, nameLabel.top, nameLabel.right, nameLabel.bottom), 0);
}

// What the watcher saw of the question while its modal loop ran.
struct QuestionSeen {
    int shown = 0;
    bool skinned = false;
    bool layered = false;
    bool hasRegion = false;
    std::string title;
    int skinnedButtons = 0;  // push buttons with a record of the box's entry
    int ownerDrawnButtons = 0;
    std::string children;  // class and style of each child, for the failure message
    bool hasShadow = false;
    LRESULT noCodeAfterFocus = 0;  // No's WM_GETDLGCODE once it has the focus
};
QuestionSeen questionSeen;

BOOL CALLBACK FindQuestionBox(HWND window, LPARAM found) {
    char className[32] = {};
    GetClassNameA(window, className, sizeof(className));
    if (std::string(className) == "#32770" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK NoteQuestionChild(HWND child, LPARAM seenAddress) {
    QuestionSeen& seen = *reinterpret_cast<QuestionSeen*>(seenAddress);
    char className[32] = {};
    GetClassNameA(child, className, sizeof(className));
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    if (lstrcmpiA(className, "Button") == 0 && (style & BS_TYPEMASK) == BS_OWNERDRAW) {
        ++seen.ownerDrawnButtons;
    }
    char style16[16] = {};
    wsprintfA(style16, "%lx", static_cast<unsigned long>(style));
    seen.children += std::string(className) + ":" + style16 + " ";
    return TRUE;
}

int SkinnedButtonsOf(const skin::SkinRegistryEntry& entry) {
    int count = 0;
    entry.buttonItems.ForEach([&](const skin::ButtonItem& item) {
        count += item.window && item.kind == skin::kThemeButton && item.previousProc ? 1 : 0;
    });
    return count;
}

void NoteQuestionBox(HWND box) {
    QuestionSeen& seen = questionSeen;
    ++seen.shown;
    const int index = skin::FindSkinEntry(box);
    seen.skinned = index != 0;
    seen.layered = (GetWindowLongPtrA(box, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
    const base::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    const int regionKind = GetWindowRgn(box, region.get());
    seen.hasRegion = regionKind != ERROR && regionKind != NULLREGION;
    char title[64] = {};
    GetWindowTextA(box, title, sizeof(title));
    seen.title = title;
    seen.ownerDrawnButtons = 0;
    seen.children.clear();
    EnumChildWindows(box, NoteQuestionChild, reinterpret_cast<LPARAM>(&seen));
    const skin::SkinRegistryEntry* entry = skin::SkinEntryAt(index);
    seen.skinnedButtons = entry ? SkinnedButtonsOf(*entry) : 0;
    char shadowClass[32] = {};
    if (entry && entry->shadowWindow) {
        GetClassNameA(entry->shadowWindow, shadowClass, sizeof(shadowClass));
    }
    seen.hasShadow = std::string(shadowClass) == "yinyWindow";
}

// The question box once it is open, looked at, with the watching timer ended; null
// while it is not open yet.
HWND TakeQuestionBox(UINT_PTR timer) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindQuestionBox, reinterpret_cast<LPARAM>(&box));
    if (box) {
        KillTimer(nullptr, timer);
        NoteQuestionBox(box);
    }
    return box;
}

// Runs inside the question's modal loop: looks at the box, then answers No.
void CALLBACK WatchForQuestion(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = TakeQuestionBox(timer);
    if (!box) {
        return;
    }
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDNO)));
}

// Runs inside the question's modal loop: moves the focus to No, as Tab would, and
// answers with Enter.
void CALLBACK AnswerNoWithEnter(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = TakeQuestionBox(timer);
    if (!box) {
        return;
    }
    const HWND no = GetDlgItem(box, IDNO);
    SendMessageA(box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(no), TRUE);
    questionSeen.noCodeAfterFocus = SendMessageA(no, WM_GETDLGCODE, 0, 0);
    PostMessageA(no, WM_KEYDOWN, VK_RETURN, 0);
}

TEST_F(AcceptanceTest, TheExitItemAsksAndNoKeepsTheProgramThePageAndTheQuestion) {
    ASSERT_TRUE(ShowPageByItem(3));
    questionSeen = {};
    for (int question = 1; question <= 2; ++question) {
        SetTimer(nullptr, 0, 50, WatchForQuestion);
        ClickItem(kExitItem);
        ASSERT_TRUE(WaitFor([&] { return questionSeen.shown == question; }, 10000)) << question;
        WaitUntilPainted();
        EXPECT_TRUE(questionSeen.skinned);
        EXPECT_TRUE(questionSeen.layered);
        EXPECT_TRUE(questionSeen.hasRegion);
        EXPECT_EQ(questionSeen.title, "是否关闭程序？");
        EXPECT_EQ(questionSeen.skinnedButtons, 2);
        EXPECT_GE(questionSeen.ownerDrawnButtons, 1) << questionSeen.children;
        EXPECT_TRUE(questionSeen.hasShadow);
        EXPECT_TRUE(IsWindow(MainWindow()));
        EXPECT_EQ(CurrentPage(), 2) << "No keeps the page";
        EXPECT_FALSE(navigationBar->IsItemSelected(kExitItem)) << "so the item asks again";
        MoveMouseAway();
    }
    EXPECT_TRUE(ShowPageByItem(1));
}

TEST_F(AcceptanceTest, BothButtonsOfTheQuestionStayOwnerDrawn) {
    questionSeen = {};
    SetTimer(nullptr, 0, 50, WatchForQuestion);
    ClickItem(kExitItem);
    ASSERT_TRUE(WaitFor([&] { return questionSeen.shown == 1; }, 10000));
    EXPECT_EQ(questionSeen.ownerDrawnButtons, 2);
}

// The focused push button becomes the default one, which the dialog manager's Enter
// clicks, as in a plain message box: "否" keeps the program.
TEST_F(AcceptanceTest, EnterOnTheFocusedNoKeepsTheProgram) {
    questionSeen = {};
    SetTimer(nullptr, 0, 50, AnswerNoWithEnter);
    ClickItem(kExitItem);
    ASSERT_TRUE(WaitFor([&] { return questionSeen.shown == 1; }, 10000));
    EXPECT_EQ(questionSeen.noCodeAfterFocus, DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    const auto questionGone = [] {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindQuestionBox, reinterpret_cast<LPARAM>(&box));
        return box == nullptr;
    };
    ASSERT_TRUE(WaitFor(questionGone, 10000));
    EXPECT_TRUE(IsWindow(MainWindow()));
    EXPECT_FALSE(navigationBar->IsItemSelected(kExitItem)) << "answered No";
    MoveMouseAway();
}

}  // namespace
}  // namespace vendaxo::app::test
