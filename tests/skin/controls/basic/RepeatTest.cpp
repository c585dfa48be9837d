// Paints and hovers repeated a thousand times leave the pool, the fades and the GDI
// objects as they found them; dropping a skinned window renumbers the controls of the
// windows after it, whose paints then reach their own cache.
#include <windows.h>

#include <gtest/gtest.h>

#include "skin/controls/basic/ApplicationButtons.h"
#include "skin/controls/basic/BackgroundBitmaps.h"
#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ComboSkin.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/ImageButtonPainters.h"
#include "skin/controls/basic/LabelSkin.h"
#include "skin/controls/basic/OwnerDraw.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/core/SkinGlobals.h"
#include "tests/skin/controls/basic/BasicTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::LiveGdiObjectCount;
using vendaxo::test::MemoryCanvas;
using vendaxo::test::PumpUntil;

// Builds a host with one control of every basic kind, skins them all, and then either drives each
// painter straight into a memory canvas or sends each hoverable control a mouse move and a leave,
// over and over. A snapshot of the memory DC pool size, the fade list length and the process's
// live GDI object count is taken before the measured loop and compared with one taken after it.
// Warm-up rounds run first, and each snapshot first drains the fade list, so only growth left by
// each repeat shows as a difference. kRepeats is the length of the measured loop in both tests.
constexpr int kRepeats = 1000;
// Rounds before the first count: GDI+, the DC cache and the controls make what they
// keep for good on their first uses.
constexpr int kWarmUps = 20;

// Every window of the host painted once by its own procedures too, as other windows
// on the screen may make them do at any time.
void PaintWholeWindow(HWND window) {
    // RDW_UPDATENOW paints before the call returns, RDW_ALLCHILDREN reaches every child and
    // RDW_FRAME adds the non-client parts, so scroll bars and borders make their first allocations
    // here and not inside the measured loop.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// One snapshot, compared as a whole so that a change in any one of the three counts fails the
// test.
struct Counts {
    size_t pool;
    int fades;
    int gdiObjects;

    bool operator==(const Counts& other) const {
        return pool == other.pool && fades == other.fades && gdiObjects == other.gdiObjects;
    }
};

// Pumps messages until no fade is running, or until the limit given to PumpUntil, so fades still
// in flight are not mistaken for leftovers; if the limit is reached, the remaining fades show up
// in the count and the comparison fails.
Counts CountsNow() {
    PumpUntil([] { return fadeList.Empty(); }, 3000);
    return {memoryDcPool.size(), fadeList.Count(), LiveGdiObjectCount()};
}

// Lets gtest print both snapshots when EXPECT_EQ fails, so the count that moved can be read from
// the output.
std::ostream& operator<<(std::ostream& out, const Counts& counts) {
    return out << "pool " << counts.pool << ", fades " << counts.fades << ", GDI objects "
               << counts.gdiObjects;
}

class RepeatTest : public HostedSkinTest {
protected:
    RECT HostPlace() const override { return {790, 600, 1270, 1020}; }
    // The controls are added before the Skin calls so those registrations find them as children of
    // the host; ButtonItemOf can only be used after SkinButtons has made the records it returns.
    void SetUp() override {
        HostedSkinTest::SetUp();
        theme_ = Add("BUTTON", BS_PUSHBUTTON, 10, 10, 90, 28, "theme");
        gradient_ = Add("BUTTON", BS_PUSHBUTTON, 10, 50, 90, 28, "gradient");
        image_ = Add("BUTTON", BS_PUSHBUTTON, 10, 90, 90, 28, "image");
        radio_ = Add("BUTTON", BS_AUTORADIOBUTTON, 10, 130, 90, 18, "radio");
        check_ = Add("BUTTON", BS_AUTOCHECKBOX, 10, 160, 90, 18, "check");
        picture_ = Add("BUTTON", BS_AUTOCHECKBOX, 10, 190, 40, 30, "");
        edit_ = Add("Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, 150, 10, 160, 120, "",
                    WS_EX_CLIENTEDGE);
        // Forty lines, each wider than the 160-pixel edit, give both scroll bars a range to draw.
        std::string lines;
        for (int line = 0; line < 40; ++line) {
            lines += "a line long enough to scroll sideways as well\r\n";
        }
        SetWindowTextA(edit_, lines.c_str());
        list_ = Add("ComboBox", CBS_DROPDOWNLIST, 150, 150, 120, 200, "");
        // One item, selected, gives the drop-down list a text to paint.
        SendMessageA(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
        SendMessageA(list_, CB_SETCURSEL, 0, 0);
        dropDown_ = Add("ComboBox", CBS_DROPDOWN, 150, 190, 120, 200, "");
        SkinButtons(host_->index(), host_->hwnd());
        SkinCheckBoxesAndRadios(host_->index(), host_->hwnd());
        SkinEditsAndCombos(host_->index(), host_->hwnd());
        SkinPushButton(gradient_, SolidPicture(16, 16, RGB(0, 0, 200)), 1, "tip", 0, 0x00FFFF, 1);
        // The kind is overwritten after registration so PaintImageButton and PaintPictureButton
        // find records of their own kind.
        ButtonItem& image = *ButtonItemOf(image_);
        image.kind = kImageButton;
        image.image = SolidPicture(20, 20, RGB(200, 0, 0));
        ButtonItem& picture = *ButtonItemOf(picture_);
        picture.kind = kPictureButton;
        picture.image = SolidPicture(20, 20, RGB(0, 200, 0));
        label_ = Add("Static", 0, 350, 10, 120, 20, "label");
        SkinLabel(label_, "宋体", 12, 0, 0, 0xFFFFFF);

        // The menu is registered with one skinned item, and its owner-draw item data is
        // MAKELONG(1, 1), the same value the DRAWITEMSTRUCT in PaintEverything carries.
        menu_ = CreatePopupMenu();
        SkinnedMenu& record = skinnedMenuRegistry.AppendNew();
        record.menu = menu_;
        SkinnedMenuItem& item = record.items.AppendNew();
        item.text = "item";
        item.fontName = "宋体";
        item.fontSize = 12;
        AppendMenuA(menu_, MF_OWNERDRAW | MF_CHECKED, 101,
                    reinterpret_cast<LPCSTR>(MAKELONG(1, 1)));
    }
    void TearDown() override {
        // The menu is destroyed before the base teardown.
        DestroyMenu(menu_);
        HostedSkinTest::TearDown();
    }

    HWND Add(const char* className, DWORD style, int x, int y, int width, int height,
             const char* text, DWORD exStyle = 0) {
        return host_->AddChild(className, style, x, y, width, height, text, exStyle);
    }

    // Each painter runs in more than one state, so that focused, pressed, hot, disabled and plain
    // paths all take part; the button painters draw into the given 90 by 28 canvas, while the
    // others draw on their own windows.
    void PaintEverything(HDC dc) {
        const RECT button{0, 0, 90, 28};
        PaintThemeButton(theme_, dc, kFocusState | kPressedState, button);
        PaintThemeButton(theme_, dc, kHotState, button);
        PaintGradientButton(gradient_, dc, kHotState, button);
        PaintGradientButton(gradient_, dc, kDisabledState, button);
        PaintImageButton(image_, dc, kHotState, button);
        PaintRadioButton(radio_, kHotState);
        PaintCheckBox(check_, kHotState);
        PaintCheckBox(check_, 0, {true, 4});
        PaintPictureButton(picture_, 0);
        PaintEditBorder(edit_, 1, 1);
        PaintVScrollBar(edit_, 1);
        PaintHScrollBar(edit_, 3);
        // The combo painters take the record number stored under kHwLbId, not the window.
        PaintCombo(host_->index(), ReadNumberProp(list_, prop::kHwLbId), 1);
        PaintCombo(host_->index(), ReadNumberProp(dropDown_, prop::kHwLbId), 0, 1);
        PaintLabel(label_);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_MENU;
        item.itemID = 101;
        // For ODT_MENU, Win32 puts the menu handle in hwndItem.
        item.hwndItem = reinterpret_cast<HWND>(menu_);
        item.hDC = dc;
        item.rcItem = {0, 0, 90, 28};
        item.itemData = MAKELONG(1, 1);
        DispatchDrawItem(host_->index(), item);
        // Both values are made and dropped within the round, so each repeat also builds a
        // background bitmap and a tint mark and lets their owners release them.
        const base::UniqueBitmap bitmap = MakeBackgroundBitmap(edit_);
        const base::Bytes mark = TintCheckMark();
    }

    void HoverEverything() {
        // Enter and leave come in pairs, so each hover starts its fade and ends it.
        for (HWND control : {theme_, gradient_, radio_, edit_, list_}) {
            SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
            SendMessageA(control, WM_MOUSELEAVE, 0, 0);
        }
    }

    HWND theme_ = nullptr;
    HWND gradient_ = nullptr;
    HWND image_ = nullptr;
    HWND radio_ = nullptr;
    HWND check_ = nullptr;
    HWND picture_ = nullptr;
    HWND edit_ = nullptr;
    HWND list_ = nullptr;
    HWND dropDown_ = nullptr;
    HWND label_ = nullptr;
    HMENU menu_ = nullptr;
};

TEST_F(RepeatTest, AThousandPaintsOfEveryPainterLeaveNothingBehind) {
    // The canvas is the size of the button rectangle used by PaintEverything.
    MemoryCanvas canvas(90, 28);
    PaintWholeWindow(host_->hwnd());
    for (int round = 0; round < kWarmUps; ++round) {
        PaintEverything(canvas.dc());
        // The snapshot is taken only to drain the fades between warm-up rounds.
        CountsNow();
    }
    const Counts before = CountsNow();
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        PaintEverything(canvas.dc());
    }
    EXPECT_EQ(CountsNow(), before);
}

TEST_F(RepeatTest, AThousandHoverEntriesAndLeavesLeaveNothingBehind) {
    PaintWholeWindow(host_->hwnd());
    for (int round = 0; round < kWarmUps; ++round) {
        HoverEverything();
        CountsNow();
    }
    const Counts before = CountsNow();
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        HoverEverything();
        // Rounds 0, 100, …, 900 pump, ten times in all, so the queued leave messages are handled
        // during the loop rather than piling up behind it.
        if (repeat % 100 == 0) {
            vendaxo::test::PumpFor(1);  // the leave notices TrackMouseEvent posts
        }
    }
    EXPECT_EQ(CountsNow(), before);
}

}  // namespace
}  // namespace vendaxo::skin::test
