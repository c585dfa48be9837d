/*
 * Skins the standard message box. ShowSkinnedMessageBox records the owner in messageBoxOwner,
 * installs a CBT hook on the current thread and calls MessageBoxExA. When the hook sees a "#32770"
 * dialog activate that has no previous procedure, SkinMessageBoxDialog reshapes the dialog and
 * lays out its buttons. It then registers the dialog as a skin entry with a fixed caption and one
 * close button, and subclasses it with MessageBoxProc. messageBoxHook is reset after MessageBoxExA
 * returns, whether or not the box ever activated.
 */
#include "skin/frame/SkinnedMessageBox.h"

#include "skin/frame/CaptionButtons.h"
#include "skin/frame/ChildSkins.h"
#include "skin/frame/DropShadow.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/MessageBoxProc.h"
#include "skin/frame/MessageBoxStatics.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/GlowText.h"
#include "skin/core/LayeredWindows.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowRects.h"

#include <vector>

namespace vendaxo::skin {

HWND messageBoxOwner = nullptr;
base::UniqueHook messageBoxHook;

namespace {

constexpr char kDialogClass[] = "#32770";
constexpr char kButtonClass[] = "BUTTON";
constexpr int kWidening = 10;
constexpr int kRegionCorner = 5;
constexpr int kCaptionHeight = 25;
constexpr int kButtonAreaY = 2;
constexpr int kButtonAreaHeight = 22;
constexpr int kCloseBoxInset = 36;
constexpr int kCloseBoxWidth = 36;
constexpr int kCloseBoxHeight = 22;
constexpr int kButtonGap = 5;
constexpr int kRowRightMargin = 12;
constexpr int kRowBottomMargin = 33;
constexpr int kBandAboveButtons = 7;
constexpr int kTitleFontSize = 13;
constexpr int kStaticExtraWidth = 9;
constexpr int kStaticExtraHeight = 14;
constexpr int kShadowDepth = 15;
constexpr int kShadowTransparency = 20;

int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}

int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

// These are constants, unlike SkinWindow's options: every message box gets the same caption, one
// close button and no sizing.
void SetFrameFields(SkinRegistryEntry& entry) {
    entry.captionHeight = kCaptionHeight;
    entry.hasHelpButton = 0;
    entry.hasMenuButton = 0;
    entry.hasMinimizeButton = 0;
    entry.hasMaximizeButton = 0;
    entry.hasCloseButton = 1;
    entry.drawTitle = 1;
    entry.captionBand = 0;
    entry.sizable = 0;
    entry.frameShown = 1;
    entry.titleColour = 0xFFFFFF;
    entry.titleHaloColour = 0x808080;
    entry.titleFont = kDefaultFontName;
    entry.titleFontSize = kTitleFontSize;
    entry.titleStyle = 0;
}

// The dialog's push buttons in one row at the bottom right, 5 pixels apart, each keeping
// its size. Returns the height of the band that holds them, 0 without buttons.
int LayOutPushButtons(HWND dialog, int width, int height) {
    // Buttons are collected in FindWindowExA order, which becomes their left-to-right order in the
    // row.
    std::vector<HWND> buttons;
    for (HWND button = FindWindowExA(dialog, nullptr, kButtonClass, nullptr); button;
         button = FindWindowExA(dialog, button, kButtonClass, nullptr)) {
        buttons.push_back(button);
    }
    if (buttons.empty()) {
        return 0;
    }
    // Example: two buttons 75 wide give 5 + 150 = 155, so in a dialog 300 wide the row starts at
    // 300 - 155 - 12 = 133.
    int total = kButtonGap * (static_cast<int>(buttons.size()) - 1);
    for (const HWND button : buttons) {
        total += WidthOf(GetRectRelativeTo(dialog, button));
    }
    int x = width - total - kRowRightMargin;
    int band = 0;
    for (const HWND button : buttons) {
        const RECT rect = GetRectRelativeTo(dialog, button);
        // The top is height minus button height minus 33: a button 23 high in a dialog 150 high
        // goes to 94.
        MoveWindow(button, x, height - HeightOf(rect) - kRowBottomMargin, WidthOf(rect),
                   HeightOf(rect), FALSE);
        // Overwritten on each pass, so the last button decides the band: a top of 94 in height 150
        // gives 150 - 94 + 7 = 63.
        band = height - GetRectRelativeTo(dialog, button).top + kBandAboveButtons;
        x += WidthOf(rect) + kButtonGap;
    }
    return band;
}

}  // namespace

int ShowSkinnedMessageBox(HWND owner, const std::string& text, UINT type,
                          const std::optional<std::string>& caption) {
    // Set before the box exists, so the skinning that runs inside MessageBoxExA sees this owner.
    messageBoxOwner = owner;
    InstallMessageBoxHook();
    // The hook fires inside this call, during the box's modal loop. With the mapping below, IDOK
    // (1) returns 0 and IDCANCEL (2) returns 1.
    const int result =
        MessageBoxExA(owner, text.c_str(), caption ? caption->c_str() : nullptr, type, 0);
    // A box that never activated left its hook; it must not skin later dialogs.
    messageBoxHook.reset();
    // Failures come as 0, and as -1 for an owner that is no window.
    return result < 1 ? -1 : result - 1;
}

void InstallMessageBoxHook() {
    // The hook is bound to the current thread id with no module, so only this thread's windows
    // pass through it.
    messageBoxHook.reset(
        SetWindowsHookExA(WH_CBT, &MessageBoxCbtProc, nullptr, GetCurrentThreadId()));
}

// Only HCBT_ACTIVATE is acted on. A dialog that already has a previous procedure is taken as
// skinned and skipped, and every code is passed on to the next hook.
LRESULT CALLBACK MessageBoxCbtProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        if (GetClassNameText(window) == kDialogClass && !PreviousProcedure(window)) {
            SkinMessageBoxDialog(window);
        }
    }
    return CallNextHookEx(messageBoxHook.get(), code, wParam, lParam);
}

void SkinMessageBoxDialog(HWND dialog) {
    if (FindSkinEntry(dialog) >= 1) {
        return;
    }
    const RECT original = WindowRectOf(dialog);
    // Widened by 10 pixels with a repaint. The size is then read back, and the region and layout
    // use the size the window actually got.
    MoveWindow(dialog, original.left, original.top, WidthOf(original) + kWidening,
               HeightOf(original), TRUE);
    const RECT widened = WindowRectOf(dialog);
    const int width = WidthOf(widened);
    const int height = HeightOf(widened);
    // The region is one pixel larger than the window in each direction, with corners of 5.
    // release() hands the region to SetWindowRgn, after which the system owns it.
    base::UniqueRegion region(
        CreateRoundRectRgn(0, 0, width + 1, height + 1, kRegionCorner, kRegionCorner));
    SetWindowRgn(dialog, region.release(), TRUE);

    auto entry = NewBlankSkinEntry(dialog);
    SetFrameFields(*entry);
    // The band height returned by the button layout is kept in messageBoxButtonY.
    entry->messageBoxButtonY = LayOutPushButtons(dialog, width, height);
    entry->captionButtons.Clear();
    entry->captionButtons.Append(NewMessageBoxCloseButton());
    entry->buttonAreaWidth = CaptionButtonAreaWidth(entry->captionButtons);
    entry->buttonAreaHeight = kButtonAreaHeight;
    entry->buttonAreaY = kButtonAreaY;
    SetLayeredAlpha(dialog, 0);

    const int index = AppendSkinEntry(std::move(entry));
    // These steps take the registry index, so they must follow AppendSkinEntry.
    LayoutMessageBoxCaption(index);
    SkinMessageBoxControls(index, dialog);
    SkinMessageBoxStatics(index, dialog, kStaticExtraWidth, kStaticExtraHeight);
    SkinMessageBoxToolbars(index, dialog);
    SkinRegistryEntry* added = FrameEntryAt(index, dialog);
    // If the fetched entry is not this dialog's, the dialog stays unsubclassed, unregistered and
    // without a shadow.
    if (!added) {
        return;
    }
    added->registered = 1;
    added->renderPending = 1;
    SubclassWindow(dialog, &MessageBoxProc);
    ShadowOptions shadow;
    shadow.depth = kShadowDepth;
    shadow.transparency = kShadowTransparency;
    AttachShadow(dialog, shadow);
}

void LayoutMessageBoxCaption(int registryIndex) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const int width = WidthOf(WindowRectOf(entry->window));
    // Starting 36 from the right with a width of 36 puts the box flush with the right edge: a
    // width of 310 gives a box from 274 to 310.
    entry->buttonAreaX = width - kCloseBoxInset;
    entry->captionButtons.ForEach([&](CaptionButton& button) {
        button.rect = {static_cast<float>(width - kCloseBoxInset), kButtonAreaY, kCloseBoxWidth,
                       kCloseBoxHeight};
    });
}

}  // namespace vendaxo::skin
