// Skinned message boxes: a modeless "#32770" dialog from an in-memory template skinned
// directly, and real boxes driven from a thread timer inside MessageBoxExA.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "skin/core/ColourGeometry.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/frame/CloseAnimations.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/MessageBoxPainting.h"
#include "skin/frame/MessageBoxProc.h"
#include "skin/frame/MessageBoxStatics.h"
#include "skin/frame/SkinSettings.h"
#include "skin/frame/SkinWindow.h"
#include "skin/frame/SkinnedMessageBox.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/MessagePump.h"

namespace vendaxo::skin::test {
namespace {

// Control ids of the icon and text statics in the template, used again to find them with
// GetDlgItem and SendDlgItemMessageA.
constexpr WORD kIcon = 20;
constexpr WORD kText = 21;

// A dialog template built in memory: DLGTEMPLATE, then its items, each DWORD-aligned.
class DialogTemplate {
public:
    // The header is written word by word. It holds the style, an extended style of 0, the item
    // count (kept at countAt_), x and y of 0, and the size in dialog units, which MakeBox later
    // overrides in pixels. Then come the menu word, the class word and the title string.
    DialogTemplate(DWORD style, short width, short height) {
        Add<DWORD>(style);
        Add<DWORD>(0);
        // Word index of the cdit field, which AddItem increments for every control, so the header
        // can be written before the items exist.
        countAt_ = words_.size();
        Add<WORD>(0);
        Add<short>(0);
        Add<short>(0);
        Add<short>(width);
        Add<short>(height);
        Add<WORD>(0);  // no menu
        // A single 0 word selects the predefined dialog class, so the window is a "#32770" dialog.
        Add<WORD>(0);  // the dialog class
        AddText(L"标题");
    }

    // Each DLGITEMTEMPLATE must start on a DWORD boundary, so an odd word count gets one padding
    // word first. WS_CHILD and WS_VISIBLE are always added to the given style, and 0xFFFF followed
    // by the atom names a predefined class by ordinal (0x0080 button, 0x0082 static).
    void AddItem(WORD atom, DWORD style, short x, short y, short width, short height, WORD id,
                 const wchar_t* text) {
        while (words_.size() % 2 != 0) {
            words_.push_back(0);
        }
        Add<DWORD>(WS_CHILD | WS_VISIBLE | style);
        Add<DWORD>(0);
        Add<short>(x);
        Add<short>(y);
        Add<short>(width);
        Add<short>(height);
        Add<WORD>(id);
        Add<WORD>(0xFFFF);
        Add<WORD>(atom);
        AddText(text);
        // Zero bytes of creation data end the item.
        Add<WORD>(0);
        // Without this increment the dialog manager would read a count of 0 and create none of the
        // controls.
        ++words_[countAt_];
    }

    // Points into words_, so it stays valid only while this template lives and nothing more is
    // appended.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    // Splits a value into WORDs in memory order, so T must have an even size; on little-endian
    // Windows a DWORD style goes in low word first.
    template <typename T>
    void Add(T value) {
        WORD parts[sizeof(T) / 2];
        std::memcpy(parts, &value, sizeof(T));
        words_.insert(words_.end(), parts, parts + sizeof(T) / 2);
    }
    // Copies each wide character as one WORD and ends with a 0 word, as the title and item-text
    // fields require.
    void AddText(const wchar_t* text) {
        for (; *text; ++text) {
            words_.push_back(static_cast<WORD>(*text));
        }
        words_.push_back(0);
    }

    std::vector<WORD> words_;
    std::size_t countAt_ = 0;
};

// A global because a dialog procedure has no per-test state; SetUp clears it, and tests search it
// for WM_CLOSE.
std::vector<UINT> dialogMessages;

// Stands in for the box's own procedure. Returning TRUE for WM_INITDIALOG lets the dialog manager
// set the default focus, and FALSE elsewhere leaves every message to default handling.
INT_PTR CALLBACK RecordingDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    dialogMessages.push_back(message);
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

class MessageBoxTest : public FrameTest {
protected:
    // Routes close animations to a counter with a pause that never sleeps, so an animation
    // finishes at once and its frame count can be checked. It also resets the message-box globals
    // that an earlier test may have left set.
    void SetUp() override {
        FrameTest::SetUp();
        CloseAnimationOutput output;
        output.present = [this](HWND, const LayeredPresentation&) { ++frames_; };
        output.pause = [](DWORD) {};
        SetCloseAnimationOutput(output);
        dialogMessages.clear();
        messageBoxOwner = nullptr;
        fadeInStarted = 0;
    }

    // The dialog is destroyed before the fade-in thread, the hook and the base globals are reset,
    // so its destruction still finds the skin state it uses.
    void TearDown() override {
        if (dialog_ && IsWindow(dialog_)) {
            DestroyWindow(dialog_);
        }
        fadeInThread.reset();
        fadeInStarted = 0;
        messageBoxHook.reset();
        FrameTest::TearDown();
    }

    // A hidden dialog of 290 x 150 pixels at (100, 100) with an icon, a text and two buttons
    // of 75 x 23, skinned: it becomes 300 wide.
    void MakeBox(bool withButtons = true) {
        DialogTemplate box(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 190, 90);
        box.AddItem(0x0082, SS_ICON, 8, 8, 20, 20, kIcon, L"");
        box.AddItem(0x0082, SS_LEFT, 40, 10, 100, 10, kText, L"是否退出程序？");
        if (withButtons) {
            box.AddItem(0x0080, BS_PUSHBUTTON, 10, 60, 50, 14, IDYES, L"是");
            box.AddItem(0x0080, BS_PUSHBUTTON, 70, 60, 50, 14, IDNO, L"否");
        }
        dialog_ = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), box.get(), nullptr,
                                             &RecordingDialogProc, 0);
        ASSERT_NE(dialog_, nullptr);
        // Fixes the pixel size to 290 x 150, so the expected numbers do not depend on dialog base
        // units. FALSE skips a repaint of the still hidden window.
        MoveWindow(dialog_, 100, 100, 290, 150, FALSE);
        // The buttons are stacked on one spot so that the row checked later can only come from the
        // skin's own layout.
        for (const WORD id : {IDYES, IDNO}) {
            if (HWND button = GetDlgItem(dialog_, id)) {
                MoveWindow(button, 20, 80, 75, 23, FALSE);
            }
        }
        SendDlgItemMessageA(dialog_, kIcon, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconA(nullptr, IDI_QUESTION)), 0);
        // Read before skinning so TheDialogBecomesASkinnedWindow can check the skin keeps it as
        // the previous procedure.
        originalProc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dialog_, GWLP_WNDPROC));
        SkinMessageBoxDialog(dialog_);
        index_ = FrameIndexOf(dialog_);
    }

    // Valid only after MakeBox has set index_ to a registered entry.
    SkinRegistryEntry& entry() const { return *SkinEntryAt(index_); }
    // Returns the client origin relative to the window's top-left corner in left and top, with
    // right and bottom left at 0. It converts client coordinates into the frame picture, which is
    // in window coordinates.
    RECT ClientOffset() const {
        RECT client{};
        GetClientRect(dialog_, &client);
        MapWindowPoints(dialog_, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const RECT window = WindowRectOf(dialog_);
        return {client.left - window.left, client.top - window.top, 0, 0};
    }

    HWND dialog_ = nullptr;
    WNDPROC originalProc_ = nullptr;
    int index_ = 0;
    int frames_ = 0;
};

TEST_F(MessageBoxTest, TheDialogBecomesASkinnedWindow) {
    MakeBox();
    // A registry index of 1 or more means the dialog got an entry; the same test appears in
    // DriveBox.
    ASSERT_GE(index_, 1);
    const RECT place = WindowRectOf(dialog_);
    EXPECT_EQ(place.right - place.left, 300) << "10 pixels wider";
    EXPECT_EQ(entry().captionHeight, 25);
    EXPECT_EQ(entry().hasCloseButton, 1);
    EXPECT_EQ(entry().hasMinimizeButton + entry().hasMaximizeButton + entry().hasMenuButton, 0);
    EXPECT_EQ(entry().sizable, 0);
    EXPECT_EQ(entry().frameShown, 1);
    EXPECT_EQ(entry().titleFontSize, 13);
    EXPECT_EQ(entry().titleStyle, 0);
    EXPECT_EQ(entry().draggable, 0);
    EXPECT_EQ(static_cast<LONG>(entry().fillColour), 0) << "left at its initial value";
    EXPECT_EQ(entry().registered, 1);
    EXPECT_EQ(entry().renderPending, 1);
    // captionButtons is indexed from 1, and a message box gets only the close button.
    ASSERT_EQ(entry().captionButtons.Count(), 1);
    const CaptionButton& close = *entry().captionButtons.At(1);
    EXPECT_EQ(close.kind, 0);
    EXPECT_EQ(close.width, 38);
    EXPECT_EQ(close.tipText, "关闭");
    // (19, 9) is the middle of the 38-pixel-wide glyph, where its cross is opaque.
    EXPECT_EQ(PngPixel(close.glyph, 19, 9) >> 24, 255u) << "the cross in the middle";
    EXPECT_EQ(entry().buttonAreaWidth, 41);
    // The close rectangle is 36 wide and starts at x 264, so it ends exactly at the new width of
    // 300.
    EXPECT_EQ(entry().buttonAreaX, 264);
    EXPECT_EQ(entry().buttonAreaY, 2);
    EXPECT_EQ(entry().buttonAreaHeight, 22);
    EXPECT_EQ(close.rect.x, 264);
    EXPECT_EQ(close.rect.y, 2);
    EXPECT_EQ(close.rect.width, 36);
    EXPECT_EQ(close.rect.height, 22);

    // The window region cuts the corner pixel (0, 0) but keeps the middle of the 300 x 150 window.
    base::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(dialog_, region.get()), ERROR);
    EXPECT_FALSE(PtInRegion(region.get(), 0, 0));
    EXPECT_TRUE(PtInRegion(region.get(), 150, 75));

    COLORREF key = 0;
    BYTE alpha = 255;
    DWORD flags = 0;
    // Colour key plus alpha 0: the box stays invisible until the fade-in thread raises the alpha.
    ASSERT_TRUE(GetLayeredWindowAttributes(dialog_, &key, &alpha, &flags));
    EXPECT_EQ(key, 0xFF00FFu);
    EXPECT_EQ(alpha, 0) << "invisible until it fades in";
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA));

    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dialog_, GWLP_WNDPROC)), &MessageBoxProc);
    EXPECT_EQ(PreviousProcedure(dialog_), originalProc_);
    EXPECT_NE(entry().shadowWindow, nullptr);
    EXPECT_EQ(entry().shadowDepth, 15);
    EXPECT_EQ(ReadNumberProp(entry().shadowWindow, prop::kYyckTmd), 20);
    EXPECT_EQ(entry().buttonItems.Count(), 2) << "the buttons wear their skin";

    // Skinning an already skinned dialog must neither add an entry nor subclass it twice.
    const int count = skinRegistry.Count();
    SkinMessageBoxDialog(dialog_);
    EXPECT_EQ(skinRegistry.Count(), count) << "a second call changes nothing";
}

TEST_F(MessageBoxTest, PushButtonsStandInARowAtTheBottomRight) {
    MakeBox();
    const RECT offset = ClientOffset();
    const struct {
        WORD id;
        int x;
    } buttons[] = {{IDYES, 133}, {IDNO, 213}};
    for (const auto& button : buttons) {
        RECT rect = WindowRectOf(GetDlgItem(dialog_, button.id));
        MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, button.x) << "client coordinates as given";
        // Top edge 150 - 23 - 33 = 94, in client coordinates.
        EXPECT_EQ(rect.top, 150 - 23 - 33);
        EXPECT_EQ(rect.right - rect.left, 75);
    }
    // messageBoxButtonY counts up from the window's bottom to 7 pixels below the button row's top
    // in window coordinates: 150 - (94 + offset.top) + 7. The painting test uses it to find the
    // separator line.
    EXPECT_EQ(entry().messageBoxButtonY, 150 - (150 - 23 - 33 + offset.top) + 7);
}

TEST_F(MessageBoxTest, StaticsAreRecordedByKindAndTextsGrow) {
    HWND text = nullptr;
    RECT before{};
    {
        MakeBox();
        text = GetDlgItem(dialog_, kText);
    }
    // The records are indexed from 1 in child order, icon then text, and the push buttons get
    // none.
    ASSERT_EQ(entry().messageBoxStatics.Count(), 2);
    const MessageBoxStaticItem& icon = *entry().messageBoxStatics.At(1);
    EXPECT_EQ(icon.window, GetDlgItem(dialog_, kIcon));
    EXPECT_EQ(icon.staticKind, kIconStatic);
    EXPECT_EQ(icon.imagePlacement, 0);
    const MessageBoxStaticItem& label = *entry().messageBoxStatics.At(2);
    EXPECT_EQ(label.staticKind, kTextStatic);
    EXPECT_FALSE(label.fontName.empty());
    EXPECT_GT(label.fontSize, 0);
    // Two properties tie the control to its static record (2) and to the box's registry entry.
    EXPECT_EQ(ReadNumberProp(text, prop::kHwLbId), 2);
    EXPECT_EQ(ReadNumberProp(text, prop::kHwFuId), index_);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(text, GWLP_WNDPROC)),
              &MessageBoxStaticProc);

    // Registering again adds nothing; a fresh static is measured before and after.
    HWND extra = CreateWindowExA(0, "Static", "x", WS_CHILD | WS_VISIBLE, 10, 40, 50, 20, dialog_,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    GetClientRect(extra, &before);
    // Only statics without a record are added, so the count goes from 2 to 3. The two extra
    // arguments grow the new static by 9 pixels across and 14 down.
    SkinMessageBoxStatics(index_, dialog_, 9, 14);
    EXPECT_EQ(entry().messageBoxStatics.Count(), 3);
    RECT after{};
    GetClientRect(extra, &after);
    EXPECT_EQ(after.right, before.right + 9);
    EXPECT_EQ(after.bottom, before.bottom + 14);
}

// Each case gives a style, the kind and the image placement its bits should select; frame and
// simple styles fall under the icon kind.
TEST_F(MessageBoxTest, StaticKindsAndPlacementsByStyleBits) {
    MakeBox();
    const struct {
        DWORD style;
        int kind;
        int placement;
    } cases[] = {
        {SS_ICON, kIconStatic, 0},
        {SS_BITMAP, kBitmapStatic, 0},
        {SS_BLACKFRAME, kIconStatic, 0},
        {SS_SIMPLE, kIconStatic, 0},
        {SS_LEFT, kTextStatic, 0},
        {SS_BITMAP | SS_CENTERIMAGE, kBitmapStatic, 2},
        {SS_BITMAP | SS_REALSIZECONTROL, kBitmapStatic, 3},
        {SS_ICON | SS_RIGHTJUST, kIconStatic, 1},
    };
    // Each pass adds one new static and re-registers the whole box, and FindStaticItem locates the
    // new control's record.
    for (const auto& test : cases) {
        HWND control = CreateWindowExA(0, "Static", "", WS_CHILD | test.style, 0, 0, 10, 10,
                                       dialog_, nullptr, GetModuleHandleA(nullptr), nullptr);
        SkinMessageBoxStatics(index_, dialog_);
        const MessageBoxStaticItem& item =
            *entry().messageBoxStatics.At(FindStaticItem(index_, control));
        EXPECT_EQ(item.staticKind, test.kind) << std::hex << test.style;
        EXPECT_EQ(item.imagePlacement, test.placement) << std::hex << test.style;
    }
}

// The kHwLbId property picks the record a static is painted from. While it names the control's own
// record, the skin answers WM_ERASEBKGND by leaving the DC TRANSPARENT; pointing it at another
// record (1) or a missing one (9) leaves the DC OPAQUE.
TEST_F(MessageBoxTest, AStaticNamingNoRecordOfItsOwnIsLeftToItsProcedure) {
    MakeBox();
    HWND text = GetDlgItem(dialog_, kText);
    const base::WindowDc dc = base::WindowDc::OfClient(text);
    SetBkMode(dc.get(), OPAQUE);
    SendMessageA(text, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0);
    EXPECT_EQ(GetBkMode(dc.get()), TRANSPARENT) << "its own record: the skin answers";
    SetBkMode(dc.get(), OPAQUE);
    WriteProp(text, prop::kHwLbId, 1);  // the icon's record
    SendMessageA(text, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0);
    EXPECT_EQ(GetBkMode(dc.get()), OPAQUE);
    WriteProp(text, prop::kHwLbId, 9);
    SendMessageA(text, WM_PAINT, 0, 0);
    EXPECT_EQ(GetBkMode(dc.get()), OPAQUE);
    // Points the property back at the control's own record, so later handling of the control still
    // finds it.
    WriteProp(text, prop::kHwLbId, 2);
}

// The box sits at (100, 100), so these screen points are window x 265 to 294 and y 4 to 20 for the
// close zone, a few pixels inside the 36 x 22 button. Around it lies caption, down to window y 25,
// and window y 26 is already client area.
TEST_F(MessageBoxTest, HitTestsInWindowCoordinates) {
    MakeBox();
    const struct {
        int x;
        int y;
        LRESULT hit;
    } cases[] = {
        {365, 104, HTCLOSE},   {394, 120, HTCLOSE},   {364, 110, HTCAPTION}, {395, 110, HTCAPTION},
        {380, 103, HTCAPTION}, {380, 121, HTCAPTION}, {200, 125, HTCAPTION}, {200, 126, HTCLIENT},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(SendMessageA(dialog_, WM_NCHITTEST, 0, MAKELPARAM(test.x, test.y)), test.hit)
            << test.x << "," << test.y;
    }
    // Non-client painting and activation are answered by the skin without the default frame: NC
    // paint returns 0, NC activate TRUE, and a UI-state change 0.
    EXPECT_EQ(SendMessageA(dialog_, WM_NCPAINT, 1, 0), 0);
    EXPECT_EQ(SendMessageA(dialog_, WM_NCACTIVATE, FALSE, 0), TRUE);
    EXPECT_EQ(SendMessageA(dialog_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0), 0);
}

TEST_F(MessageBoxTest, PaintingFadingInAndTheFramePicture) {
    // A black base makes the white washes of the caption and body the only light, so brightness
    // orders are easy to compare.
    themeBaseColour = RGB(0, 0, 0);
    MakeBox();
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    UpdateWindow(dialog_);
    ASSERT_TRUE(entry().frameDc);
    // The box paints into a DC of its own rather than one from the shared pool.
    EXPECT_FALSE(InPool(entry().frameDc.get())) << "the box's own picture";
    EXPECT_EQ(fadeInStarted, 1);
    ASSERT_TRUE(fadeInThread);
    // Waits up to 5 s for the fade-in thread; it leaves the alpha at 240 and keeps the colour key.
    EXPECT_EQ(WaitForSingleObject(fadeInThread.get(), 5000), WAIT_OBJECT_0);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    GetLayeredWindowAttributes(dialog_, &key, &alpha, &flags);
    EXPECT_EQ(alpha, 240);
    EXPECT_EQ(key, 0xFF00FFu);

    // Black base colour: the white washes make the caption and body light greys.
    const HDC frame = entry().frameDc.get();
    const int band = entry().messageBoxButtonY;
    // The separator row lies messageBoxButtonY rows above the window's bottom edge.
    const int separator = 150 - band;
    EXPECT_LT(GetRValue(PixelOf(frame, 150, 5)), GetRValue(PixelOf(frame, 150, 28)))
        << "the caption gradient brightens downwards";
    EXPECT_NE(PixelOf(frame, 150, separator), PixelOf(frame, 150, separator - 1));
    // Column 0 is the border and must be darker than the body at column 5.
    EXPECT_LT(GetRValue(PixelOf(frame, 0, 75)), GetRValue(PixelOf(frame, 5, 75))) << "border";

    const HDC first = entry().frameDc.get();
    // The kCkWtjbdx property holds the bitmap behind the box's picture; each repaint swaps both
    // for new ones and deletes the old pair. GetObjectType returns 0 once a handle is gone.
    const HGDIOBJ firstBitmap = ReadHandleProp<HGDIOBJ>(dialog_, prop::kCkWtjbdx);
    InvalidateRect(dialog_, nullptr, FALSE);
    UpdateWindow(dialog_);
    EXPECT_NE(entry().frameDc.get(), first);
    EXPECT_EQ(GetObjectType(first), 0u) << "the last picture is freed";
    EXPECT_EQ(GetObjectType(firstBitmap), 0u);
}

TEST_F(MessageBoxTest, StaticsLeaveTheButtonsWholeAndAnEmptyIconShowsTheFrameBehindIt) {
    MakeBox();
    // Clears the icon, so the empty static must show the frame picture behind it.
    SendDlgItemMessageA(dialog_, kIcon, STM_SETICON, 0, 0);
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    const HWND yes = GetDlgItem(dialog_, IDYES);
    const HWND icon = GetDlgItem(dialog_, kIcon);
    const HWND text = GetDlgItem(dialog_, kText);
    RECT button = WindowRectOf(yes);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&button), 2);
    // The empty icon across the button's left edge, the text across its top rows, as the
    // box's own layout can leave them.
    MoveWindow(icon, button.left - 12, button.top - 6, 24, 24, FALSE);
    MoveWindow(text, button.left - 20, button.top - 10, 200, 16, FALSE);
    RedrawWindow(dialog_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RedrawWindow(yes, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

    const base::WindowDc screen = base::WindowDc::OfClient(dialog_);
    // Samples the button's top-left 12 x 6 pixels, in client coordinates, from a DC on the
    // dialog's client area.
    const auto buttonRows = [&] {
        std::vector<COLORREF> pixels;
        for (int y = button.top; y < button.top + 6; ++y) {
            for (int x = button.left; x < button.left + 12; ++x) {
                pixels.push_back(GetPixel(screen.get(), x, y));
            }
        }
        return pixels;
    };
    const std::vector<COLORREF> before = buttonRows();
    // Repainting the overlapping statics must not draw over any of the sampled button pixels.
    for (const HWND statics : {icon, text}) {
        RedrawWindow(statics, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    EXPECT_EQ(buttonRows(), before);

    // Beside the button and below the text the empty icon shows the box's own picture.
    const RECT offset = ClientOffset();
    // This point lies inside the 24 x 24 icon (left - 12 to left + 12, top - 6 to top + 18) but
    // below the text (top - 10 to top + 6). Only the icon covers it, so its screen pixel must
    // equal the frame picture at the matching window coordinates.
    const int x = button.left - 6;
    const int y = button.top + 12;
    EXPECT_EQ(GetPixel(screen.get(), x, y),
              PixelOf(entry().frameDc.get(), x + offset.left, y + offset.top));
}

TEST_F(MessageBoxTest, OwnerLendsItsFillColour) {
    FrameWindow owner(0, 0, 200, 100);
    SkinWindowOptions options;
    options.fillColour = RGB(200, 0, 0);
    SkinWindow(owner.hwnd(), options);
    // With messageBoxOwner set to a skinned window, the box paints its body with that window's
    // fill colour instead of the theme's base colour.
    messageBoxOwner = owner.hwnd();
    themeBaseColour = RGB(0, 0, 200);
    MakeBox();
    PaintMessageBoxFrame(dialog_);
    const COLORREF body = PixelOf(entry().frameDc.get(), 150, 60);
    EXPECT_GT(GetRValue(body), GetBValue(body) + 40) << "red, not the theme's blue";
}

TEST_F(MessageBoxTest, TheCloseButtonTurnsHotOnceAndBackOnce) {
    MakeBox();
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    UpdateWindow(dialog_);
    const HDC frame = entry().frameDc.get();
    // (270, 12) lies in the close button, and its plain colour is the reference for the return
    // from hot.
    const COLORREF plain = PixelOf(frame, 270, 12);
    EXPECT_EQ(SendMessageA(dialog_, WM_NCMOUSEMOVE, HTCLOSE, 0), 0);
    EXPECT_EQ(entry().closeButtonHot, 1);
    const COLORREF hot = PixelOf(frame, 272, 20);
    EXPECT_GT(GetRValue(hot), GetBValue(hot)) << "red glow";
    // A pixel no painting produces; it survives only if nothing repaints the button.
    SetPixel(frame, 272, 20, RGB(1, 2, 3));  // a mark a repaint would remove
    SendMessageA(dialog_, WM_NCMOUSEMOVE, HTCLOSE, 0);
    EXPECT_EQ(PixelOf(frame, 272, 20), RGB(1, 2, 3)) << "no repaint within the zone";
    // Moving onto the caption clears the hot state and repaints the button plain once.
    SendMessageA(dialog_, WM_NCMOUSEMOVE, HTCAPTION, 0);
    EXPECT_EQ(entry().closeButtonHot, 0);
    EXPECT_EQ(PixelOf(frame, 270, 12), plain);
    EXPECT_NE(PixelOf(frame, 272, 20), RGB(1, 2, 3));

    // The close happens on release, not on press, and only if the release is on the close zone; a
    // press there with a release on the caption sends no WM_CLOSE to the dialog procedure.
    dialogMessages.clear();
    EXPECT_EQ(SendMessageA(dialog_, WM_NCLBUTTONDOWN, HTCLOSE, 0), 0);
    EXPECT_EQ(SendMessageA(dialog_, WM_NCLBUTTONUP, HTCAPTION, 0), 0);
    EXPECT_TRUE(std::find(dialogMessages.begin(), dialogMessages.end(),
                          static_cast<UINT>(WM_CLOSE)) == dialogMessages.end());
    SendMessageA(dialog_, WM_NCLBUTTONUP, HTCLOSE, 0);
    EXPECT_TRUE(std::find(dialogMessages.begin(), dialogMessages.end(),
                          static_cast<UINT>(WM_CLOSE)) != dialogMessages.end())
        << "a release on the close zone closes";
}

TEST_F(MessageBoxTest, FocusHidesTheShadowAndShrinksTheBox) {
    MakeBox();
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    ShowWindow(entry().shadowWindow, SW_SHOWNA);
    SendMessageA(dialog_, WM_SETFOCUS, 0, 0);
    EXPECT_FALSE(IsWindowVisible(entry().shadowWindow));
    // 10 frames went through the counting present hook set in SetUp, which is the close animation
    // that WM_SETFOCUS starts.
    EXPECT_EQ(frames_, 10);
}

TEST_F(MessageBoxTest, TheShadowGoesAheadOfAMoveOrAResize) {
    MakeBox();
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    ShowWindow(entry().shadowWindow, SW_SHOWNA);
    ExpectShadowFollowsChanges(dialog_, entry().shadowWindow, entry().shadowDepth);
}

// Counted before MakeBox, so after the destroy the registry must be back to this size.
TEST_F(MessageBoxTest, DestroyingTheBoxFreesItsPictureAndLetsTheNextOneFadeIn) {
    const int before = skinRegistry.Count();
    MakeBox();
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    UpdateWindow(dialog_);
    const HDC frame = entry().frameDc.get();
    const HGDIOBJ bitmap = ReadHandleProp<HGDIOBJ>(dialog_, prop::kCkWtjbdx);
    ASSERT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));
    // Lets the fade-in thread finish, for up to 5 s, before the box is destroyed.
    WaitForSingleObject(fadeInThread.get(), 5000);
    DestroyWindow(dialog_);
    EXPECT_EQ(skinRegistry.Count(), before);
    EXPECT_EQ(GetObjectType(frame), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    // Destruction closes the thread handle and resets fadeInStarted, so the next box starts its
    // own fade-in.
    EXPECT_FALSE(fadeInThread) << "closed once and forgotten";
    EXPECT_EQ(fadeInStarted, 0);
    // A box paints into its own DC, so no pooled DC may remain once it is gone.
    EXPECT_EQ(PoolSize(), 0u);

    MakeBox();
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    UpdateWindow(dialog_);
    EXPECT_EQ(fadeInStarted, 1) << "the next box fades in again";
    WaitForSingleObject(fadeInThread.get(), 5000);
}

TEST_F(MessageBoxTest, ANewThemeOnlyInvalidatesAVisibleBox) {
    MakeBox();
    ShowWindow(dialog_, SW_SHOWNOACTIVATE);
    UpdateWindow(dialog_);
    WaitForSingleObject(fadeInThread.get(), 5000);
    const HDC frame = entry().frameDc.get();
    const std::size_t pool = PoolSize();
    SkinTheme theme;
    theme.baseColour = RGB(10, 200, 10);
    SetSkinTheme(theme);
    // For a visible box a new theme only invalidates: its picture and the pool stay as they were
    // until the box repaints.
    EXPECT_EQ(entry().frameDc.get(), frame) << "no render replaces the box's own picture";
    EXPECT_EQ(GetObjectType(frame), static_cast<DWORD>(OBJ_MEMDC));
    EXPECT_EQ(PoolSize(), pool);
    // Processing the invalidation repaints the box, which replaces its picture.
    UpdateWindow(dialog_);
    EXPECT_NE(entry().frameDc.get(), frame) << "the box paints itself anew";
}

// Real boxes: a thread timer acts inside MessageBoxExA's loop.
struct BoxScript {
    std::function<void(HWND box)> act;
    HWND box = nullptr;
    bool skinned = false;
};
// A global because a TIMERPROC gets no user data; each test sets and clears it around its box.
BoxScript* script = nullptr;

// Stops the enumeration at the first visible window of the standard dialog class "#32770" and
// stores it through the LPARAM.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    if (GetClassNameText(window) == "#32770" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Runs on every tick of the thread timer inside the box's modal loop. Until a box is visible it
// returns and keeps the timer; once found, it kills the timer so act runs only once.
void CALLBACK DriveBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&box));
    if (!box || !script) {
        return;
    }
    KillTimer(nullptr, timer);
    script->box = box;
    // The box counts as skinned if it has a registry entry, as in TheDialogBecomesASkinnedWindow.
    script->skinned = FindSkinEntry(box) >= 1;
    script->act(box);
}

TEST_F(MessageBoxTest, RealBoxesGiveTheirResultsMinusOne) {
    FrameWindow owner(0, 0, 300, 200);
    SkinWindow(owner.hwnd());
    const struct {
        UINT type;
        WPARAM command;
        int result;
    } cases[] = {{MB_YESNO, IDNO, 6}, {MB_OKCANCEL, IDCANCEL, 1}};
    for (const auto& test : cases) {
        BoxScript box;
        box.act = [&](HWND dialog) {
            EXPECT_FALSE(messageBoxHook) << "the first activation removed the hook";
            PostMessageA(dialog, WM_COMMAND, test.command, 0);
        };
        script = &box;
        // A thread timer without a window; its callback is dispatched by the modal loop of the
        // box.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, &DriveBox);
        const int result =
            ShowSkinnedMessageBox(owner.hwnd(), "是否退出程序？", test.type, "是否关闭程序？");
        // Killed again in case no box was ever found and DriveBox never killed it.
        KillTimer(nullptr, timer);
        script = nullptr;
        EXPECT_EQ(result, test.result);
        EXPECT_TRUE(box.skinned);
        EXPECT_EQ(messageBoxOwner, owner.hwnd());
        // Only the owner's entry remains after the box closes.
        EXPECT_EQ(skinRegistry.Count(), 1) << "the box's entry is gone again";
        EXPECT_EQ(frames_, 10) << "its focus at the end shrank it";
        // Reset so the next case's count of 10 comes from its own box alone.
        frames_ = 0;
        WaitForSingleObject(fadeInThread.get(), 5000);
    }
}

TEST_F(MessageBoxTest, ABoxThatNeverOpensLeavesNoHookForTheNextPlainOne) {
    // The owner handle is not a window, so the box never opens and returns -1; the hook must still
    // be removed.
    const int result = ShowSkinnedMessageBox(reinterpret_cast<HWND>(0x1234), "text", MB_OK);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(messageBoxHook);
    BoxScript plain;
    plain.act = [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); };
    script = &plain;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &DriveBox);
    // A plain MessageBoxA afterwards must open without a skin.
    MessageBoxA(nullptr, "plain", "plain", MB_OK);
    KillTimer(nullptr, timer);
    script = nullptr;
    EXPECT_NE(plain.box, nullptr);
    EXPECT_FALSE(plain.skinned) << "a later plain box stays plain";
}

}  // namespace
}  // namespace vendaxo::skin::test
