/*
 * Handles the mouse and timer messages of a skinned frame, keeping hover and fade state in each
 * window's registry entry. Mouse moves hit-test the caption buttons: a newly hovered button starts
 * a fade-in, and the button just left starts a fade-out. A window timer runs while the pointer is
 * over the button area. Each tick advances both fades one step and redraws, and the timer is
 * dropped once the pointer has gone and the fade-out is over. Presses draw the pressed look,
 * releases carry out the button the latest hit test found, and status-panel clicks go to the
 * entry's callbacks.
 */
#include "skin/frame/CaptionButtonMouse.h"

#include "skin/frame/CaptionButtons.h"
#include "skin/frame/CaptionPainting.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameHitTests.h"

#include "skin/controls/basic/HoverTracking.h"
#include "skin/core/ControlTable.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {

int lastCaptionButtonHit = 0;

namespace {

// The glow a fade-in reaches at its last step: 30 times 8 gives 240.
constexpr int kFullGlow = kCaptionGlowPerStep * kCaptionFadeSteps;

// The handle doubles as the timer id, giving each window one fade timer id.
UINT_PTR FadeTimerId(HWND window) {
    return reinterpret_cast<UINT_PTR>(window);
}

void StartCaptionFadeTimer(SkinRegistryEntry& entry) {
    // Only starts a timer when the entry holds none, so repeated moves never restart it.
    if (!entry.captionFadeTimer) {
        entry.captionFadeTimer =
            base::UniqueTimer::Start(entry.window, FadeTimerId(entry.window), kCaptionFadeTickMs);
    }
}

// One caption button drawn alone, at a glow strength or pressed.
void RedrawButton(int registryIndex, int button, int glowAlpha, bool pressed = false) {
    gdiplus::GraphicsWrapper graphics;
    DrawCaptionButton(registryIndex, button, graphics, false, pressed, glowAlpha);
}

// The button of an unfinished fade-out goes straight to its normal look.
void CutShortFadeOut(int registryIndex, const CaptionFade& fadeOut) {
    if (fadeOut.button >= 1) {
        RedrawButton(registryIndex, fadeOut.button, 0);
    }
}

// A fade with no button, or one at its last step, needs no more ticks.
bool Running(const CaptionFade& fade) {
    return fade.button >= 1 && fade.step < kCaptionFadeSteps;
}

// Calls the entry's panel callback with the panel under the point; false off the panels.
bool CallPanelCallbackAt(int registryIndex, POINT point,
                         RoutineAddress SkinRegistryEntry::*callback) {
    // Panels are numbered from 1; below 1 means no panel under the point.
    const int panel = HitTestStatusPanel(registryIndex, point.x, point.y);
    if (panel < 1) {
        return false;
    }
    if (const RoutineAddress routine = SkinEntryAt(registryIndex)->*callback) {
        CallRoutineWithArgs(routine, {panel});
    }
    // True even without a callback, so a double-click on any panel never reaches the caption's
    // maximise.
    return true;
}

}  // namespace

void StopCaptionFadeTimer(HWND window) {
    if (SkinRegistryEntry* entry = SkinEntryAt(FindSkinEntry(window))) {
        entry->captionFadeTimer.reset();
    }
}

void OnFrameMouseMove(int registryIndex, LPARAM point) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const HWND window = entry->window;
    const RECT client = ClientRectOf(window);
    // Hover and leave tracking is requested until the hover message marks the mouse inside.
    if (!entry->mouseInside) {
        TrackHoverAndLeave(window);
    }
    if (!entry->frameShown) {
        return;
    }
    // The flag set here stays on only while the pointer is over the button area; the tick handler
    // stops the timer once it is off.
    if (IsInCaptionButtonArea(registryIndex, point)) {
        if (!entry->captionFadeTimerOn) {
            StartCaptionFadeTimer(*entry);
            entry->captionFadeTimerOn = 1;
        }
    } else {
        entry->captionFadeTimerOn = 0;
    }
    const POINT p = PointOf(point);
    const int hit = HitTestCaptionButton(registryIndex, p.x, p.y);
    lastCaptionButtonHit = hit;
    const int hovered = entry->hoveredCaptionButton;
    // Leaving a button first cuts any unfinished fade-out of an earlier button to its normal look,
    // then fades the left button out from step 0.
    if (hovered >= 1 && hovered != hit) {
        if (entry->captionFadeOut.step < kCaptionFadeSteps) {
            CutShortFadeOut(registryIndex, entry->captionFadeOut);
        }
        entry->captionFadeOut = {hovered, 0};
    }
    // Entering a different button restarts its fade-in from step 0.
    if (hit >= 1 && hit != hovered) {
        entry->captionFadeIn = {hit, 0};
    }
    entry->hoveredCaptionButton = hit;
    // A maximised window gets no sizing cursor.
    if (!entry->maximized) {
        UpdateSizingCursor(registryIndex, point, client);
    }
}

void OnFrameMouseHover(int registryIndex) {
    if (SkinRegistryEntry* entry = SkinEntryAt(registryIndex)) {
        entry->mouseInside = 1;
    }
}

void OnFrameMouseLeave(int registryIndex) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    entry->mouseInside = 0;
    if (entry->hoveredCaptionButton < 1 || !entry->frameShown) {
        return;
    }
    // With both fades unfinished, the older fade-out snaps to normal and the fade-in is dropped,
    // so only the button being left keeps animating.
    if (entry->captionFadeOut.step < kCaptionFadeSteps &&
        entry->captionFadeIn.step < kCaptionFadeSteps) {
        CutShortFadeOut(registryIndex, entry->captionFadeOut);
        entry->captionFadeIn = {};
    }
    entry->captionFadeOut = {entry->hoveredCaptionButton, 0};
    entry->hoveredCaptionButton = 0;
}

void OnCaptionFadeTimer(int registryIndex) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    if (Running(entry->captionFadeIn)) {
        // Fade-in step 3 draws glow 90; step 8 reaches 240.
        const int step = ++entry->captionFadeIn.step;
        RedrawButton(registryIndex, entry->captionFadeIn.button, kCaptionGlowPerStep * step);
    }
    if (Running(entry->captionFadeOut)) {
        // Fade-out mirrors it: step 3 draws 150 and step 8 draws 0.
        const int step = ++entry->captionFadeOut.step;
        RedrawButton(registryIndex, entry->captionFadeOut.button,
                     kFullGlow - kCaptionGlowPerStep * step);
    }
    const bool pointerGone = !entry->mouseInside || !entry->captionFadeTimerOn;
    const bool fadeOutDone =
        entry->captionFadeOut.step >= kCaptionFadeSteps || entry->captionFadeOut.button == 0;
    // Everything is reset together, so the next hover starts with a new timer and empty fades.
    if (pointerGone && fadeOutDone) {
        entry->captionFadeTimerOn = 0;
        entry->captionFadeTimer.reset();
        entry->hoveredCaptionButton = 0;
        entry->captionFadeIn = {};
        entry->captionFadeOut = {};
    }
}

void OnFrameLeftButtonDown(int registryIndex, LPARAM point) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const HWND window = entry->window;
    // A press stops the fade-in from brightening the button further.
    entry->captionFadeIn.button = 0;
    if (!entry->maximized && !entry->minimized) {
        BeginSizeOrDrag(registryIndex, point, ClientRectOf(window));
        // The sizing or moving loop ran the window's messages.
        entry = FrameEntryAt(registryIndex, window);
        if (!entry) {
            return;
        }
    }
    const POINT p = PointOf(point);
    const int hit = HitTestCaptionButton(registryIndex, p.x, p.y);
    lastCaptionButtonHit = hit;
    // The pressed look, drawn with no glow.
    if (hit >= 1) {
        RedrawButton(registryIndex, hit, 0, true);
    }
    CallPanelCallbackAt(registryIndex, p, &SkinRegistryEntry::panelClickCallback);
}

void OnFrameLeftButtonUp(int registryIndex) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    // The hit may come from another skinned window, so it is checked against this window's button
    // count first.
    if (entry && entry->frameShown && lastCaptionButtonHit >= 1 &&
        lastCaptionButtonHit <= entry->captionButtons.Count()) {
        CaptionButtonAction(registryIndex, lastCaptionButtonHit);
    }
}

void OnFrameDoubleClick(int registryIndex, LPARAM point) {
    const SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    if (!entry) {
        return;
    }
    const POINT p = PointOf(point);
    if (CallPanelCallbackAt(registryIndex, p, &SkinRegistryEntry::panelDoubleClickCallback)) {
        return;
    }
    // A double-click in the caption of a sizable window acts as the maximise button, toggling
    // maximise and restore. Without such a button nothing happens.
    if (p.y <= entry->captionHeight && entry->sizable) {
        if (const int maximize = FindMaximizeButton(registryIndex)) {
            CaptionButtonAction(registryIndex, maximize);
        }
    }
}

void OnFrameRightButtonDown(int registryIndex, LPARAM point) {
    if (SkinEntryAt(registryIndex)) {
        CallPanelCallbackAt(registryIndex, PointOf(point),
                            &SkinRegistryEntry::panelRightClickCallback);
    }
}

void CaptionButtonAction(int registryIndex, int button) {
    SkinRegistryEntry* entry = SkinEntryAt(registryIndex);
    CaptionButton* record = entry ? entry->captionButtons.At(button) : nullptr;
    if (!record) {
        return;
    }
    const HWND window = entry->window;
    // Posted, not sent, so the system command runs after the current handler returns.
    const auto post = [window](WPARAM command) { PostMessageA(window, WM_SYSCOMMAND, command, 0); };
    RoutineAddress callback = 0;
    switch (record->kind) {
        case kCloseButton:
            post(SC_CLOSE);
            return;
        case kMaximizeButton:
            // The state flips before the posted command runs. The tip then names what the next
            // click will do.
            entry->renderPending = 1;
            entry->minimized = 0;
            if (entry->maximized) {
                entry->maximized = 0;
                record->tipText = kMaximizeTip;
                post(SC_RESTORE);
            } else {
                entry->maximized = 1;
                record->tipText = kRestoreTip;
                post(SC_MAXIMIZE);
            }
            return;
        case kMinimizeButton:
            entry->minimized = 1;
            post(SC_MINIMIZE);
            return;
        case kMenuButton:
            // Menu and help use callbacks stored on the entry, while custom buttons use their own.
            // An address of 0 calls nothing.
            callback = entry->menuCallback;
            break;
        case kHelpButton:
            callback = entry->helpCallback;
            break;
        case kCustomButton:
            callback = record->callback;
            break;
    }
    if (callback) {
        CallRoutineWithArgs(callback, {});
    }
}

}  // namespace vendaxo::skin
