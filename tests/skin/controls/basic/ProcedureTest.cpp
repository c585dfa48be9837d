// The window procedures of skinned buttons, edits, combo boxes and labels, with a
// recorder under them that shows what reaches the control's own procedure, and the
// owner-draw dispatch through a frame stand-in.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>

#include "skin/controls/basic/ApplicationButtons.h"
#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/LabelSkin.h"
#include "skin/controls/basic/OwnerDraw.h"
#include "skin/core/SkinGlobals.h"
#include "tests/skin/controls/basic/BasicTestSupport.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::MemoryCanvas;
using vendaxo::test::PixelAt;

// Whether a WM_DRAWITEM for `button`, handed to the dispatch under `registryIndex`,
// leaves the item's DC as it was.
bool DrawItemLeavesCanvasAlone(int registryIndex, HWND button) {
    // The canvas matches rcItem, 80 by 30. Both sample points are compared with the one colour
    // read at the centre before the dispatch, so the result is true only while the fresh canvas
    // has the same colour at both points and nothing drew over either of them.
    MemoryCanvas canvas(80, 30);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = button;
    item.hDC = canvas.dc();
    item.rcItem = {0, 0, 80, 30};
    const COLORREF before = PixelAt(canvas.dc(), 40, 15);
    DispatchDrawItem(registryIndex, item);
    return PixelAt(canvas.dc(), 40, 15) == before && PixelAt(canvas.dc(), 8, 8) == before;
}

// A control's own procedure that drops its owner's registry entry, as application code
// may, when one message reaches it.
UINT dropOnMessage = 0;
// A single message and a single registry index are shared by every control that DroppingProc
// wraps, so only the most recent DropOwnerOn call decides what is dropped and when.
int droppedEntry = 0;
// The procedures are keyed by window, so each wrapped control chains back to the procedure it had
// before DropOwnerOn.
std::map<HWND, WNDPROC> ownProcedures;

LRESULT CALLBACK DroppingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // SkinEntryAt guards the drop, so later copies of the same message pass straight through once
    // the entry is gone instead of dropping and renumbering again.
    if (message == dropOnMessage && SkinEntryAt(droppedEntry)) {
        DropSkinEntry(droppedEntry);
        RenumberSkinRegistry();
    }
    // The call always chains on, even after a drop, so the control's normal handling of the
    // message still runs.
    return CallWindowProcA(ownProcedures[window], window, message, wParam, lParam);
}

void DropOwnerOn(HWND control, UINT message, int registryIndex) {
    // SetWindowLongPtrA returns the procedure it replaces, and that is what DroppingProc later
    // calls.
    ownProcedures[control] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DroppingProc)));
    dropOnMessage = message;
    droppedEntry = registryIndex;
}

class ProcedureTest : public HostedSkinTest {
protected:
    // The recorders are released before the base teardown, which is the reverse of the order in
    // which they were attached on top of the host's controls.
    void TearDown() override {
        recorders_.clear();
        HostedSkinTest::TearDown();
    }

    // A control with a recorder under the skin's procedure.
    HWND AddRecorded(const char* className, DWORD style, int x, int y, int width, int height,
                     const char* text = "", DWORD exStyle = 0) {
        // The tests add controls before calling RegisterAll, so the recorder's subclass is
        // installed first and ends up beneath the skin's procedure. It then counts only what the
        // skin passes on.
        const HWND control = host_->AddChild(className, style, x, y, width, height, text, exStyle);
        recorders_.push_back(std::make_unique<MessageRecorder>(control));
        return control;
    }
    // Positions follow the order of AddRecorded calls. For example, the label in
    // RecordsOutOfRangeOrOfAnotherWindowChangeNothing is added after RegisterAll but is still
    // position 4.
    MessageRecorder& RecorderOf(size_t position) { return *recorders_[position]; }
    // The controls are registered under the host's registry index and window. Calling this again,
    // as SkinPaintedButtonsStayOwnerDrawnThroughSetStyle does, also takes in controls added since
    // the last call.
    void RegisterAll() {
        SkinButtons(host_->index(), host_->hwnd());
        SkinCheckBoxesAndRadios(host_->index(), host_->hwnd());
        SkinEditsAndCombos(host_->index(), host_->hwnd());
    }
    SkinRegistryEntry& Entry() { return host_->entry(); }
    // Whether anything was painted into the cache at a point since it was marked.
    bool Repainted(int x, int y) const { return host_->CacheAt(x, y) != kCacheMarker; }

    // Whether a repaint of `button` reaches the dispatch and paints over its top edge.
    bool PaintsThroughDrawItem(HWND button) {
        // The result is true only if the synchronous repaint both raised the dispatch count and
        // changed the cache on the button's top row, 40 pixels in from its left edge. For a button
        // placed at x 10, y 50 of the host's client area, the point checked is (50, 50).
        const int before = host_->dispatchedDrawItems();
        host_->FillCache(kCacheMarker);
        RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT place{};
        GetWindowRect(button, &place);
        // Two points, the corners of the RECT, are mapped from screen coordinates into the host's
        // client coordinates, where the cache is read.
        MapWindowPoints(nullptr, host_->hwnd(), reinterpret_cast<POINT*>(&place), 2);
        return host_->dispatchedDrawItems() > before &&
               host_->CacheAt(place.left + 40, place.top) != kCacheMarker;
    }

    // Entering paints the hover look at `point` of the cache, moves within paint nothing,
    // leaving paints again, and entering once more paints again.
    void ExpectHoverPaintedOncePerEntry(HWND control, POINT point, int hoverKind) {
        // Each call marks the whole cache and then moves the mouse to (5, 5) of the control. The
        // result therefore reflects only what that one move painted.
        const auto enter = [&] {
            host_->FillCache(kCacheMarker);
            SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
            return Repainted(point.x, point.y);
        };
        EXPECT_TRUE(enter());
        EXPECT_EQ(Entry().hoveredChildKind, hoverKind);
        // No leave comes between the two moves, so the second move must find the control already
        // hot and paint nothing.
        EXPECT_FALSE(enter()) << "once per entry";
        host_->FillCache(kCacheMarker);
        SendMessageA(control, WM_MOUSELEAVE, 0, 0);
        EXPECT_TRUE(Repainted(point.x, point.y));
        // Resetting lastHoveredChild to 0 is what lets the next entry count as new and paint.
        EXPECT_EQ(Entry().lastHoveredChild, 0);
        EXPECT_TRUE(enter()) << "entered again";
    }

    std::vector<std::unique_ptr<MessageRecorder>> recorders_;
};

TEST_F(ProcedureTest, ButtonHoverIsHandedOverThroughTheOwnersFields) {
    std::vector<HWND> buttons;
    for (int i = 0; i < 3; ++i) {
        // The buttons sit at y 10, 50 and 90, each 80 by 30.
        buttons.push_back(AddRecorded("BUTTON", BS_PUSHBUTTON, 10, 10 + 40 * i, 80, 30));
    }
    RegisterAll();
    for (HWND button : buttons) {
        SkinPushButton(button, {}, 1);  // kind 1, no outline: a repaint is plain to see
    }
    const HWND third = buttons[2];
    // The third registered button is expected to carry record id 3. The overrides of the owner's
    // fields below use that number.
    ASSERT_EQ(ReadNumberProp(third, prop::kHwLbId), 3);
    const auto move = [&] { SendMessageA(third, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); };
    const int cx = 50;
    // For the third button (x 10..90, y 90..120), the point is (50, 110), inside it: 10 + 40
    // across and 10 + 80 + 20 down.
    const int cy = 10 + 80 + 20;

    // The last hot child was the edit with the same index: the button repaints.
    Entry().hoveredChildKind = kEditHover;
    // The last hot child carries this button's number but has the edit kind, so the button must
    // not treat it as itself and has to repaint.
    Entry().lastHoveredChild = 3;
    host_->FillCache(kCacheMarker);
    move();
    EXPECT_TRUE(Repainted(cx, cy));
    EXPECT_EQ(Entry().hoveredChild, 3);
    EXPECT_EQ(Entry().lastHoveredChild, 3);
    EXPECT_EQ(Entry().hoveredChildKind, kButtonHover);

    host_->FillCache(kCacheMarker);
    move();
    EXPECT_FALSE(Repainted(cx, cy)) << "moves within the button paint nothing";

    // Releasing the button clears lastHoveredChild, so the next move paints the hot look again.
    SendMessageA(third, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Entry().lastHoveredChild, 0);
    move();
    EXPECT_TRUE(Repainted(cx, cy)) << "hot again after the button came up";

    // Leaving repaints without the hot look: the plain background, or the focus wash.
    host_->FillCache(kCacheMarker);
    SendMessageA(third, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Entry().lastHoveredChild, 0);
    // With no focus, leaving leaves exactly the frame colour at the button's centre.
    EXPECT_EQ(host_->CacheAt(cx, cy), kFrameColour);
    SendMessageA(third, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(ButtonItemOf(third)->focused, 1);
    SendMessageA(third, WM_MOUSELEAVE, 0, 0);
    EXPECT_NE(host_->CacheAt(cx, cy), kFrameColour);
    // With focus, leaving gives the colour that Blend makes from white, 55 and the frame colour,
    // within a distance of 6.
    EXPECT_TRUE(ColourNear(host_->CacheAt(cx, cy), Blend(RGB(255, 255, 255), 55, kFrameColour), 6));
    SendMessageA(third, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(ButtonItemOf(third)->focused, 0);
}

TEST_F(ProcedureTest, ButtonMessagesThatAreKeptFromTheControl) {
    const HWND button = AddRecorded("BUTTON", BS_PUSHBUTTON, 10, 10, 80, 30, "old");
    RegisterAll();
    MessageRecorder& recorder = RecorderOf(0);

    // A double-click is swallowed: the answer is 0 and the control's own procedure never sees it.
    EXPECT_EQ(SendMessageA(button, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5)), 0);
    EXPECT_EQ(recorder.Count(WM_LBUTTONDBLCLK), 0);
    SendMessageA(button, WM_NCPAINT, 1, 0);
    EXPECT_EQ(recorder.Count(WM_NCPAINT), 0);
    // The count is exactly 1, so an unhandled message passes through once and is not duplicated.
    SendMessageA(button, WM_USER + 7, 0, 0);
    EXPECT_EQ(recorder.Count(WM_USER + 7), 1) << "what the skin does not handle passes on";

    // While the left button is down the control keeps its pushed state.
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(ButtonItemOf(button)->pressed, 1);
    recorder.Clear();
    // While the pressed state is held, BM_SETSTATE is swallowed and answered with 0.
    EXPECT_EQ(SendMessageA(button, BM_SETSTATE, FALSE, 0), 0);
    EXPECT_EQ(recorder.Count(BM_SETSTATE), 0);
    // The release happens at (200, 200), outside the 80 by 30 button. ReleaseCapture drops any
    // capture that the press left behind.
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
    ReleaseCapture();
    EXPECT_EQ(ButtonItemOf(button)->pressed, 0);
    recorder.Clear();
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    // Once the press has ended, BM_SETSTATE reaches the control again.
    EXPECT_EQ(recorder.Count(BM_SETSTATE), 1);

    SendMessageA(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new"));
    EXPECT_EQ(ButtonItemOf(button)->caption, "new");
    SendMessageA(button, WM_SETTEXT, 0, 0);
    // A null lParam is stored as an empty caption.
    EXPECT_EQ(ButtonItemOf(button)->caption, "") << "no text is empty text";
}

TEST_F(ProcedureTest, RecordsOutOfRangeOrOfAnotherWindowChangeNothing) {
    const HWND first = AddRecorded("BUTTON", BS_PUSHBUTTON, 10, 10, 80, 30);
    const HWND second = AddRecorded("BUTTON", BS_PUSHBUTTON, 10, 50, 80, 30);
    const HWND edit = AddRecorded("Edit", 0, 100, 10, 80, 24, "", WS_EX_CLIENTEDGE);
    const HWND combo = AddRecorded("ComboBox", CBS_DROPDOWNLIST, 100, 50, 80, 100);
    RegisterAll();
    const HWND label = AddRecorded("Static", 0, 100, 100, 80, 20, "label");
    SkinLabel(label);

    // The first button is given the second button's id. The other controls are given ids that the
    // test expects to change nothing.
    WriteProp(first, prop::kHwLbId, ReadNumberProp(second, prop::kHwLbId));  // another's
    WriteProp(edit, prop::kHwLbId, 9);
    WriteProp(combo, prop::kHwFuId, 7);
    WriteProp(label, prop::kHwLbId, 5);
    host_->FillCache(kCacheMarker);
    // Each control is paired with its recorder position. The second button keeps its own id, so it
    // is left out.
    const std::pair<HWND, size_t> misled[] = {{first, 0}, {edit, 2}, {combo, 3}, {label, 4}};
    for (const auto& [control, recorder] : misled) {
        for (UINT message : {WM_LBUTTONDBLCLK, WM_NCPAINT, WM_ERASEBKGND, WM_MOUSEMOVE}) {
            RecorderOf(recorder).Clear();
            // WM_NCPAINT gets wParam 1, the whole-window region, and every other message gets 0.
            SendMessageA(control, message, message == WM_NCPAINT ? 1 : 0, 0);
            // Each message must reach the control's own procedure once. This shows that the skin
            // handled none of them for the misleading record.
            EXPECT_EQ(RecorderOf(recorder).Count(message), 1) << recorder << ": " << message;
        }
    }
    // (50, 25) lies inside the first button and (140, 20) inside the edit. Both points must still
    // hold the marker.
    EXPECT_EQ(host_->CacheAt(50, 25), kCacheMarker);
    EXPECT_EQ(host_->CacheAt(140, 20), kCacheMarker);
    EXPECT_EQ(Entry().hoveredChild, 0);

    // A WM_DRAWITEM naming a record of another button draws nothing.
    EXPECT_TRUE(DrawItemLeavesCanvasAlone(host_->index(), first));
    // The second call looks up the second button under the registry index one past the host's.
    EXPECT_TRUE(DrawItemLeavesCanvasAlone(host_->index() + 1, second));
}

TEST_F(ProcedureTest, PushButtonsPaintThroughTheParentsDrawItem) {
    const HWND themed = host_->AddChild("BUTTON", BS_PUSHBUTTON, 10, 10, 80, 30, "a");
    const HWND gradient = host_->AddChild("BUTTON", BS_PUSHBUTTON, 10, 50, 80, 30, "b");
    const HWND radio = host_->AddChild("BUTTON", BS_AUTORADIOBUTTON, 10, 90, 80, 20, "c");
    const HWND unlisted = host_->AddChild("BUTTON", BS_OWNERDRAW, 10, 120, 80, 30, "d");
    const HWND check = host_->AddChild("BUTTON", BS_AUTOCHECKBOX, 10, 155, 80, 20, "e");
    RegisterAll();
    // The gradient button is skinned explicitly with kNoGlowColour, while the themed button relies
    // on RegisterAll alone.
    SkinPushButton(gradient, {}, 1, {}, 0, kNoGlowColour, 1);

    for (HWND button : {themed, gradient}) {
        EXPECT_TRUE(PaintsThroughDrawItem(button));
    }
    const int passedOn = host_->passedOnDrawItems();
    RedrawWindow(unlisted, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The application's own owner-draw button is not registered by the skin, so its WM_DRAWITEM is
    // counted as passed on.
    EXPECT_GT(host_->passedOnDrawItems(), passedOn) << "not the skin's";

    // Radio buttons and check boxes paint on their own WM_PAINT; a WM_DRAWITEM for one
    // draws nothing.
    host_->FillCache(kCacheMarker);
    RedrawWindow(radio, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // (15, 100) lies inside the radio button at y 90..110, so its own WM_PAINT painted there.
    EXPECT_NE(host_->CacheAt(15, 100), kCacheMarker);
    for (HWND selfDrawn : {radio, check}) {
        EXPECT_TRUE(DrawItemLeavesCanvasAlone(host_->index(), selfDrawn));
        // (15, 160) lies inside the check box at y 155..175. It was marked above and only the
        // radio was redrawn, so the marker must survive a WM_DRAWITEM for either control.
        EXPECT_EQ(host_->CacheAt(15, 160), kCacheMarker);
    }
}

// The dialog manager restyles push buttons as the default button moves: the buttons the
// skin paints keep BS_OWNERDRAW and their other bits, and repaint only when asked to.
TEST_F(ProcedureTest, SkinPaintedButtonsStayOwnerDrawnThroughSetStyle) {
    // BS_MULTILINE is set here so that the final check can confirm that restyling keeps bits
    // outside the type mask.
    const HWND themed = host_->AddChild("BUTTON", BS_PUSHBUTTON | BS_MULTILINE, 10, 10, 80, 30);
    const HWND wasDefault = host_->AddChild("BUTTON", BS_DEFPUSHBUTTON, 10, 50, 80, 30);
    const HWND gradient = host_->AddChild("BUTTON", BS_PUSHBUTTON, 10, 90, 80, 30);
    RegisterAll();
    SkinPushButton(gradient, {}, 1, {}, 0, kNoGlowColour, 1);

    // They answer the dialog manager as push buttons do, or Enter would never click a
    // focused one.
    const auto dialogCode = [](HWND button) { return SendMessageA(button, WM_GETDLGCODE, 0, 0); };
    EXPECT_EQ(dialogCode(themed), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(dialogCode(wasDefault), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    for (HWND button : {themed, wasDefault, gradient}) {
        for (UINT requested : {BS_DEFPUSHBUTTON, BS_PUSHBUTTON}) {
            // Clearing any pending update first means that GetUpdateRect below reflects only what
            // BM_SETSTYLE asked for.
            ValidateRect(button, nullptr);
            // An lParam of FALSE asks for no redraw and TRUE for a redraw, so the update region
            // must stay empty after this call and be set after the next one.
            SendMessageA(button, BM_SETSTYLE, requested, FALSE);
            EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, BS_OWNERDRAW) << requested;
            EXPECT_EQ(dialogCode(button),
                      DLGC_BUTTON | (requested == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON
                                                                   : DLGC_UNDEFPUSHBUTTON))
                << requested;
            EXPECT_FALSE(GetUpdateRect(button, nullptr, FALSE)) << "not asked to redraw";
            SendMessageA(button, BM_SETSTYLE, requested, TRUE);
            EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, BS_OWNERDRAW) << requested;
            EXPECT_TRUE(GetUpdateRect(button, nullptr, FALSE)) << "asked to redraw";
            EXPECT_TRUE(PaintsThroughDrawItem(button)) << requested;
        }
    }
    EXPECT_EQ(StyleOf(themed) & BS_MULTILINE, BS_MULTILINE);

    // Check boxes and radio buttons paint themselves: they take the type they are given.
    const HWND check = host_->AddChild("BUTTON", BS_AUTOCHECKBOX, 100, 10, 80, 20);
    const HWND radio = host_->AddChild("BUTTON", BS_AUTORADIOBUTTON, 100, 40, 80, 20);
    // The second call registers the check box and radio button that were added after the first
    // one.
    RegisterAll();
    // The requested types differ from the auto types the controls were created with, so a style
    // that was taken is visible in the type bits.
    const std::pair<HWND, LONG> toggles[] = {{check, BS_CHECKBOX}, {radio, BS_RADIOBUTTON}};
    for (const auto& [toggle, requested] : toggles) {
        ASSERT_NE(ButtonItemOf(toggle), nullptr);
        SendMessageA(toggle, BM_SETSTYLE, requested, TRUE);
        EXPECT_EQ(StyleOf(toggle) & BS_TYPEMASK, requested);
    }
}

TEST_F(ProcedureTest, EditFrameFollowsHoverOnceAndNeverReachesTheEdit) {
    const HWND edit = AddRecorded("Edit", 0, 100, 10, 100, 24, "", WS_EX_CLIENTEDGE);
    RegisterAll();
    MessageRecorder& recorder = RecorderOf(0);
    // (150, 10) lies on the top row of the edit at x 100..200, where its frame is painted.
    ExpectHoverPaintedOncePerEntry(edit, {150, 10}, kEditHover);
    EXPECT_EQ(Entry().hoveredChildParent, host_->hwnd());

    recorder.Clear();
    SendMessageA(edit, WM_NCPAINT, 1, 0);
    RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(recorder.Count(WM_NCPAINT), 0);
    // The frame is painted without WM_NCPAINT ever reaching the edit, but WM_PAINT still reaches
    // it.
    EXPECT_GT(recorder.Count(WM_PAINT), 0) << "the edit paints its text itself";

    SendMessageA(edit, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(EditItemOf(edit)->focused, 1);
    SendMessageA(edit, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(EditItemOf(edit)->focused, 0);
    SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(EditItemOf(edit)->pressed, 1);
    SendMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ReleaseCapture();
    EXPECT_EQ(EditItemOf(edit)->pressed, 0);
}

TEST_F(ProcedureTest, AnEditsBrushAndBitmapGoOnceWithIt) {
    const HWND edit = AddRecorded("Edit", 0, 100, 10, 100, 24);
    RegisterAll();
    base::UniqueBitmap bitmap(CreateBitmap(8, 8, 1, 32, nullptr));
    base::UniqueBrush brush(CreatePatternBrush(bitmap.get()));
    // The handles are copied before release because, once they are released, the properties hold
    // them and the wrappers no longer do.
    const HBITMAP bitmapHandle = bitmap.get();
    const HBRUSH brushHandle = brush.get();
    WriteHandleProp(edit, prop::kKjWtjb, bitmap.release());
    WriteHandleProp(edit, prop::kKjDxjb, brush.release());
    SendMessageA(edit, WM_DESTROY, 0, 0);
    // GetObjectType returns 0 for a handle that has been deleted, so both objects were freed on
    // WM_DESTROY.
    EXPECT_EQ(GetObjectType(bitmapHandle), 0u);
    EXPECT_EQ(GetObjectType(brushHandle), 0u);
    // The properties are cleared as well as the objects freed, so a second WM_DESTROY finds
    // nothing to delete.
    EXPECT_EQ(ReadProp(edit, prop::kKjWtjb), 0) << "nothing left to free a second time";
    EXPECT_EQ(ReadProp(edit, prop::kKjDxjb), 0);
}

TEST_F(ProcedureTest, ComboBoxHoverAndTextMessages) {
    const HWND combo = AddRecorded("ComboBox", CBS_DROPDOWN, 100, 10, 120, 100);
    RegisterAll();
    MessageRecorder& recorder = RecorderOf(0);
    ExpectHoverPaintedOncePerEntry(combo, {160, 10}, kComboHover);

    recorder.Clear();
    // WM_SETTEXT is passed on once, and its answer is the combo box's own, which is nonzero.
    EXPECT_NE(SendMessageA(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed")), 0)
        << "the combo box's own answer";
    EXPECT_EQ(recorder.Count(WM_SETTEXT), 1);
    char text[16] = {};
    GetWindowTextA(combo, text, sizeof(text));
    EXPECT_STREQ(text, "typed");
    SendMessageA(combo, WM_NCPAINT, 1, 0);
    EXPECT_EQ(recorder.Count(WM_NCPAINT), 0);
    SendMessageA(combo, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(ComboItemOf(combo)->focused, 1);
}

TEST_F(ProcedureTest, AnOwnerDroppedWhileAMessageIsPassedOnIsNotTouchedAfterwards) {
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Case cases[] = {
        {"check box pressed", "BUTTON", BS_AUTOCHECKBOX, WM_LBUTTONDOWN, MK_LBUTTON, 0},
        {"radio button checked", "BUTTON", BS_AUTORADIOBUTTON, BM_SETCHECK, BST_CHECKED, 0},
        {"check box losing focus", "BUTTON", BS_AUTOCHECKBOX, WM_KILLFOCUS, 0, 0},
        {"edit painted", "Edit", WS_VSCROLL | ES_MULTILINE, WM_PAINT, 0, 0},
        {"edit scrolled", "Edit", WS_VSCROLL | ES_MULTILINE, WM_VSCROLL, SB_LINEDOWN, 0},
        {"combo box text", "ComboBox", CBS_DROPDOWN, WM_SETTEXT, 0,
         reinterpret_cast<LPARAM>("text")},
        {"combo box emptied", "ComboBox", CBS_DROPDOWNLIST, CB_RESETCONTENT, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh owner, so a drop affects only that case's own registry entry.
        SkinnedHost owner(100, 150, 300, 150);
        const HWND control = owner.AddChild(c.className, c.style, 10, 10, 120, 60);
        // The dropping subclass is installed before the skin registers the control, so it sits
        // beneath the skin's procedure. The entry is therefore dropped while the skin is passing
        // the message on.
        DropOwnerOn(control, c.message, owner.index());
        SkinButtons(owner.index(), owner.hwnd());
        SkinCheckBoxesAndRadios(owner.index(), owner.hwnd());
        SkinEditsAndCombos(owner.index(), owner.hwnd());
        SendMessageA(control, c.message, c.wParam, c.lParam);
        // After the drop and renumbering, the owner's index reads 0.
        EXPECT_EQ(owner.index(), 0) << "dropped";
        // The control must still answer a plain message after its owner's entry has gone.
        EXPECT_GE(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0), 0) << "still answers";
        // Any capture taken by a press in one case is released here, so it cannot carry over into
        // the next case.
        ReleaseCapture();
    }
}

}  // namespace
}  // namespace vendaxo::skin::test
