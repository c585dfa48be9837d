// The registry of skinned windows: the owner rule, the lookups, and the renumbering of
// every property that holds a registry index when an entry goes.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinnedControlBase.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/core/SkinTestSupport.h"

namespace vendaxo::skin::test {
namespace {

// Owns test windows and destroys them in reverse order of creation.
class Windows {
public:
    // Children are added after their parents, so going backwards destroys each child while its
    // handle is still valid, before its parent's destruction would take it down.
    ~Windows() {
        for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
            DestroyWindow(*it);
        }
    }
    HWND Add(HWND window) {
        windows_.push_back(window);
        return window;
    }

private:
    std::vector<HWND> windows_;
};

// Fills a list's record as a registration does: window, position and owner property.
template <typename Item>
Item& Register(OneBasedList<Item>& list, HWND window, int owner, const char* ownerProperty) {
    // TakeBlankOrAppend reuses the list's blank record or appends a new one, and it reports the
    // record's one-based position in index.
    int index = 0;
    Item& item = TakeBlankOrAppend(list, index);
    item.window = window;
    WriteProp(window, ownerProperty, owner);
    // The position goes into Kj_lbID for the Kj family and into Hw_lbID for every other owner
    // property.
    WriteProp(window, ownerProperty == prop::kKjFuId ? prop::kKjLbId : prop::kHwLbId, index);
    return item;
}

class RegistryTest : public ::testing::Test {
protected:
    HWND NewTopLevel() { return windows_.Add(CreatePopup(0, 0, 300, 200, false)); }
    HWND NewChild(HWND parent) { return windows_.Add(CreateChild(parent, 10, 10, 50, 20)); }

    // globals_ is declared first, so it is destroyed last, after windows_ has destroyed the
    // windows while the registry still exists.
    SkinGlobalsScope globals_;
    Windows windows_;
};

// One skinned window with a control of every kind, as the later subsystems register them.
struct SkinnedWindow {
    HWND window = nullptr;
    std::vector<HWND> hwFuIdWindows;  // carry Hw_FuID
    std::vector<HWND> kjFuIdWindows;  // carry Kj_FuID
};

class RenumberingTest : public RegistryTest {
protected:
    // Registers a top-level window and gives it one control per list, each carrying the entry
    // index in kHwFuId; buttonItems gets two records, so a list with more than one record is
    // checked too.
    SkinnedWindow Build() {
        SkinnedWindow built;
        built.window = NewTopLevel();
        const int index = RegisterPlainWindow(built.window);
        SkinRegistryEntry& entry = *SkinEntryAt(index);
        const auto control = [&](auto& list) {
            HWND child = NewChild(built.window);
            Register(list, child, index, prop::kHwFuId);
            built.hwFuIdWindows.push_back(child);
            return child;
        };
        // The first control of each list takes that list's blank record, which is number 1.
        control(entry.buttonItems);
        control(entry.comboItems);
        control(entry.headerItems);
        control(entry.upDownItems);
        control(entry.trackbarItems);
        control(entry.progressBarItems);
        control(entry.containerItems);
        control(entry.labelItems);
        control(entry.messageBoxStatics);
        control(entry.buttonItems);  // a second record of one kind
        HWND list = control(entry.listControlItems);
        HWND edit = control(entry.editItems);
        // The list and edit controls each get two overlay windows that are tied to the entry only
        // through the record's overlay fields and their kHwFuId, so renumbering is checked on them
        // as well.
        for (HWND overlaid : {list, edit}) {
            HWND vertical = NewChild(built.window);
            HWND horizontal = NewChild(built.window);
            WriteProp(vertical, prop::kHwFuId, index);
            WriteProp(horizontal, prop::kHwFuId, index);
            built.hwFuIdWindows.push_back(vertical);
            built.hwFuIdWindows.push_back(horizontal);
            if (overlaid == list) {
                // At(1) is the record that control() filled just above, since every list started
                // with one blank record.
                entry.listControlItems.At(1)->verticalOverlay = vertical;
                entry.listControlItems.At(1)->horizontalOverlay = horizontal;
            } else {
                entry.editItems.At(1)->verticalOverlay = vertical;
                entry.editItems.At(1)->horizontalOverlay = horizontal;
            }
        }
        // The generic control belongs to the Kj property family and is its list's first record.
        HWND generic = NewChild(built.window);
        Register(entry.genericControlItems, generic, index, prop::kKjFuId);
        built.kjFuIdWindows.push_back(generic);
        return built;
    }

    // The window's own Hw_lbID is its registry index, and every control's owner property must
    // equal that index. The generic control's Kj_lbID is its position within its list and must not
    // change.
    void ExpectIndex(const SkinnedWindow& built, int index) {
        EXPECT_EQ(ReadNumberProp(built.window, prop::kHwLbId), index);
        for (HWND window : built.hwFuIdWindows) {
            EXPECT_EQ(ReadNumberProp(window, prop::kHwFuId), index);
        }
        for (HWND window : built.kjFuIdWindows) {
            EXPECT_EQ(ReadNumberProp(window, prop::kKjFuId), index);
            EXPECT_EQ(ReadNumberProp(window, prop::kKjLbId), 1) << "kind indexes stay";
        }
    }
};

// A skinned control whose procedure only calls the previous one; the test uses it for the
// properties that AttachToWindow writes on a window.
class NavigationStandIn : public SkinnedControlBase {
public:
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
};

TEST_F(RenumberingTest, RemovingTheFirstOrAMiddleEntryRenumbersEveryProperty) {
    // Each pass empties both tables first, so the three builds always become entries 1, 2 and 3.
    for (int removed : {1, 2}) {
        SCOPED_TRACE(removed);
        skinRegistry.Clear();
        controlTable.Clear();
        const SkinnedWindow first = Build();
        const SkinnedWindow second = Build();
        const SkinnedWindow third = Build();
        ExpectIndex(third, 3);
        NavigationStandIn navigation;
        HWND canvas = NewChild(third.window);
        // Attaching under the third window sets the canvas's kHwFuId to 3, and its kHwLbId holds
        // its index in the emptied control table.
        navigation.AttachToWindow(canvas, prop::kHwLbId, prop::kHwHProc);
        EXPECT_EQ(ReadNumberProp(canvas, prop::kHwFuId), 3);

        // The properties match the new positions only after RenumberSkinRegistry: with entry 1
        // removed, the second window moves from 2 to 1; with entry 2 removed, the first window
        // keeps 1; the third window becomes 2 in both cases.
        ASSERT_TRUE(DropSkinEntry(removed));
        RenumberSkinRegistry();
        ASSERT_EQ(skinRegistry.Count(), 2);
        ExpectIndex(removed == 1 ? second : first, 1);
        ExpectIndex(third, 2);
        EXPECT_EQ(ReadNumberProp(canvas, prop::kHwFuId), 2);
        EXPECT_EQ(ReadNumberProp(canvas, prop::kHwLbId), 1) << "its table index stays";
        navigation.DetachFromWindow(prop::kHwHProc);
    }
}

TEST_F(RenumberingTest, RemovingTheLastEntryOrNoneChangesNothing) {
    const SkinnedWindow first = Build();
    const SkinnedWindow second = Build();
    // There is no entry 3 when only two exist, so the drop fails and nothing is renumbered;
    // dropping the last entry then leaves the earlier ones unchanged.
    EXPECT_FALSE(DropSkinEntry(3));
    RenumberSkinRegistry();
    ExpectIndex(first, 1);
    ExpectIndex(second, 2);
    EXPECT_TRUE(DropSkinEntry(2));
    RenumberSkinRegistry();
    ExpectIndex(first, 1);
}

TEST_F(RegistryTest, ANewEntryHoldsOneBlankRecordPerList) {
    HWND window = NewTopLevel();
    const int index = RegisterPlainWindow(window);
    const SkinRegistryEntry& entry = *SkinEntryAt(index);
    EXPECT_EQ(entry.window, window);
    // Each item list starts with one blank record whose window is null, and a container's blank
    // record holds a blank docked-child record of its own; captionButtons starts with none.
    EXPECT_EQ(entry.buttonItems.Count(), 1);
    EXPECT_EQ(entry.buttonItems.At(1)->window, nullptr);
    EXPECT_EQ(entry.containerItems.At(1)->dockedChildren.Count(), 1);
    EXPECT_EQ(entry.statusPanels.Count(), 1);
    EXPECT_EQ(entry.captionButtons.Count(), 0);
    EXPECT_FALSE(entry.buttonImage.IsLoaded());

    // The first registration takes the blank record, the next one appends.
    int first = 0;
    int second = 0;
    // The first call's record gets a window, as a registration would give it, and the second call
    // then appends as record 2.
    TakeBlankOrAppend(SkinEntryAt(index)->labelItems, first).window = window;
    TakeBlankOrAppend(SkinEntryAt(index)->labelItems, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(RegistryTest, OwnerRuleOverThePropertyFamilies) {
    HWND top = NewTopLevel();
    const int index = RegisterPlainWindow(top);
    HWND control = NewChild(top);
    HWND generic = NewChild(top);
    WriteProp(control, prop::kHwFuId, index);
    WriteProp(control, prop::kHwLbId, 7);
    WriteProp(generic, prop::kKjFuId, index);
    // kHwFuId alone names the owner, while a generic control's kKjFuId counts only when the second
    // argument is true; a registered window is its own owner, and an untagged child gives 0.
    EXPECT_EQ(OwnerIndexOf(control), index);
    EXPECT_EQ(OwnerIndexOf(generic, true), index);
    EXPECT_EQ(OwnerIndexOf(generic), 0) << "no Hw_FuID and no Hw_lbID";
    EXPECT_EQ(OwnerIndexOf(top), index) << "a registered window owns itself";
    EXPECT_EQ(OwnerIndexOf(NewChild(top)), 0);
}

TEST_F(RegistryTest, FindSkinWindowIndexWalksParentsAndOwners) {
    HWND other = NewTopLevel();
    HWND top = NewTopLevel();
    // Registering another window first makes top entry 2, so a lookup that fell back to 1 would
    // not pass.
    RegisterPlainWindow(other);
    const int index = RegisterPlainWindow(top);
    HWND child = NewChild(top);
    HWND grandchild = NewChild(child);
    // A WS_POPUP window given top as its parent argument is owned by top rather than being its
    // child, which covers the owner step of the walk.
    HWND owned = windows_.Add(CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 5, 5, top, nullptr,
                                              GetModuleHandleA(nullptr), nullptr));
    HWND stranger = NewTopLevel();
    EXPECT_EQ(FindSkinEntry(top), index);
    // FindSkinEntry matches only a registered window itself, while FindSkinWindowIndex climbs
    // through parents and owners.
    EXPECT_EQ(FindSkinEntry(child), 0);
    EXPECT_EQ(FindSkinWindowIndex(top), index);
    EXPECT_EQ(FindSkinWindowIndex(child), index);
    EXPECT_EQ(FindSkinWindowIndex(grandchild), index);
    EXPECT_EQ(FindSkinWindowIndex(owned), index);
    EXPECT_EQ(FindSkinWindowIndex(stranger), 0);
    EXPECT_EQ(FindSkinWindowIndex(NewChild(stranger)), 0);
}

class ContainerLookupTest : public RegistryTest {
protected:
    void SetUp() override {
        // The chain is top, then panel, then group box, then control; the panel is container 1 and
        // draws a face, and the group box is container 2 and draws none.
        top = NewTopLevel();
        index = RegisterPlainWindow(top);
        panel = NewChild(top);
        groupBox = NewChild(panel);
        control = NewChild(groupBox);
        SkinRegistryEntry& entry = *SkinEntryAt(index);
        Register(entry.containerItems, panel, index, prop::kHwFuId).drawsFace = 1;
        Register(entry.containerItems, groupBox, index, prop::kHwFuId).drawsFace = 0;
    }

    HWND top = nullptr;
    HWND panel = nullptr;
    HWND groupBox = nullptr;
    HWND control = nullptr;
    int index = 0;
};

TEST_F(ContainerLookupTest, FindsContainersAndTheNearestOneWithAFace) {
    // Only a record whose window is the one given matches, and only within the given entry; index
    // + 1 has no entry, so the result is 0.
    EXPECT_EQ(FindContainerIndex(index, panel), 1);
    EXPECT_EQ(FindContainerIndex(index, groupBox), 2);
    EXPECT_EQ(FindContainerIndex(index, control), 0);
    EXPECT_EQ(FindContainerIndex(index + 1, panel), 0);
    // The group box passes the skin on without a face: the panel above it counts.
    EXPECT_EQ(FindEnclosingContainer(index, control), 1);
    EXPECT_EQ(FindEnclosingContainer(index, control, groupBox), 0) << "stop window";
    EXPECT_EQ(FindEnclosingContainer(index, panel), 0) << "the window itself is not examined";
    EXPECT_EQ(FindEnclosingContainer(0, control), 0);
}

TEST_F(ContainerLookupTest, FindBackgroundOwnerCases) {
    struct Result {
        bool owned;
        int registry;
        int container;
        HWND panel;
    };
    const auto find = [](HWND window, bool layered) {
        // Each output starts at -1 so the test can tell which outputs a call wrote and which it
        // left alone.
        Result result{false, -1, -1, reinterpret_cast<HWND>(-1)};
        result.owned =
            FindBackgroundOwner(window, result.registry, result.container, result.panel, layered);
        return result;
    };
    const HWND untouched = reinterpret_cast<HWND>(-1);

    // A registered container, or the registered window itself, owns its background: the call
    // returns true and reports the entry index.
    Result direct = find(panel, true);
    EXPECT_TRUE(direct.owned);
    EXPECT_EQ(direct.registry, index);

    Result self = find(top, true);
    EXPECT_TRUE(self.owned);
    EXPECT_EQ(self.registry, index);

    // The control itself is not a container, so the call returns false but reports the nearest
    // container, the faceless group box (2), unlike FindEnclosingContainer, which passes over it
    // to the panel.
    Result inContainer = find(control, true);
    EXPECT_FALSE(inContainer.owned);
    EXPECT_EQ(inContainer.registry, index);
    EXPECT_EQ(inContainer.container, 2);
    EXPECT_EQ(inContainer.panel, untouched);

    // A layered-panel source above the control counts only with the switch on.
    WriteProp(groupBox, prop::kWxkZpf, 1);
    // With kWxkZpf set on the group box and layered true, the group box is reported as the panel
    // and the registry output stays -1; with layered false, the property is ignored.
    Result layered = find(control, true);
    EXPECT_FALSE(layered.owned);
    EXPECT_EQ(layered.panel, groupBox);
    EXPECT_EQ(layered.registry, -1);
    Result notCounted = find(control, false);
    EXPECT_EQ(notCounted.container, 2);
    EXPECT_EQ(notCounted.panel, untouched);
    Result sourceItself = find(groupBox, true);
    EXPECT_EQ(sourceItself.panel, groupBox);
    WriteProp(groupBox, prop::kWxkZpf, 0);

    // A container that names a layered panel as its background source.
    HWND source = NewTopLevel();
    // A container's kMbZpf names another window, and that window is reported as the panel in place
    // of the container.
    WriteHandleProp(groupBox, prop::kMbZpf, source);
    EXPECT_EQ(find(control, true).panel, source);
    EXPECT_EQ(find(control, false).container, 2);

    // An unregistered top-level window leaves all three outputs untouched.
    Result none = find(NewTopLevel(), true);
    EXPECT_FALSE(none.owned);
    EXPECT_EQ(none.registry, -1);
    EXPECT_EQ(none.container, -1);
    EXPECT_EQ(none.panel, untouched);
}

TEST_F(RegistryTest, EntryDrawFlagFollowsMovingSizingAndActive) {
    HWND top = NewTopLevel();
    const int index = RegisterPlainWindow(top);
    HWND control = NewChild(top);
    HWND generic = NewChild(top);
    WriteProp(control, prop::kHwFuId, index);
    WriteProp(generic, prop::kKjFuId, index);
    struct Case {
        int moving, sizing, active, expected;
    };
    // The cases fit one rule: while moving, the flag follows sizing, and otherwise it follows
    // active; so {1, 0, 1} gives 0 and {1, 1, 0} gives 1.
    const Case cases[] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0}, {1, 1, 0, 1}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        SkinRegistryEntry& entry = *SkinEntryAt(index);
        entry.moving = c.moving;
        entry.sizing = c.sizing;
        entry.active = c.active;
        EXPECT_EQ(GetEntryDrawFlag(control), c.expected);
        EXPECT_EQ(GetEntryDrawFlag(generic, true), c.expected);
        // Without the second argument, a generic control's kKjFuId is not read, so the flag is 0.
        EXPECT_EQ(GetEntryDrawFlag(generic), 0);
    }
    // An owner index that names no entry gives 0.
    WriteProp(control, prop::kHwFuId, index + 1);
    EXPECT_EQ(GetEntryDrawFlag(control), 0);
}

}  // namespace
}  // namespace vendaxo::skin::test
