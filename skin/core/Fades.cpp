/*
 * Keeps a list of fades. Each fade starts its own window-less timer, and the timer's id later
 * finds the fade again. On each tick the step goes up, the source is blended over the target at 25
 * times the step, and a layered window is presented again. At the last step the fade is removed,
 * and its members give back the timer and DCs.
 */
#include "skin/core/Fades.h"

#include "skin/core/LayeredWindows.h"
#include "skin/core/SkinGlobals.h"

namespace vendaxo::skin {
namespace {

UINT_PTR StartThreadTimer(UINT elapseMs, TIMERPROC procedure) {
    return SetTimer(nullptr, 0, elapseMs, procedure);
}

// SetFadeTimerStarter can swap this for a test's starter.
FadeTimerStarter startTimer = &StartThreadTimer;

}  // namespace

void StartFade(HWND window, int destX, int destY, int width, int height, HDC sourceDc, int sourceX,
               int sourceY, FadeOptions options) {
    // The fade is filled in place at the end of the list.
    FadeAnimation& fade = fadeList.AppendNew();
    fade.window = window;
    fade.targetDc = options.targetDc;
    if (!fade.targetDc) {
        // A DC taken here is held in takenTargetDc, so it is released with the fade.
        fade.takenTargetDc = base::WindowDc::OfClient(window);
        fade.targetDc = fade.takenTargetDc.get();
    }
    fade.destX = destX;
    fade.destY = destY;
    fade.width = width;
    fade.height = height;
    fade.sourceDc = sourceDc;
    if (!options.keepSource) {
        // Wrapping the source DC hands it over to the fade, so it goes back with the fade when the
        // fade ends.
        fade.ownedSourceDc = PooledMemoryDc(sourceDc);
    }
    fade.sourceX = sourceX;
    fade.sourceY = sourceY;
    // Starts at 1, so the first tick blends at step 2, alpha 50. Step 10 blends at alpha 250 and
    // ends the fade.
    fade.step = 1;
    fade.layered = options.layered ? 1 : 0;
    fade.keepSource = options.keepSource ? 1 : 0;
    // Thread timers have no window, so the timer's id alone links a tick to its fade.
    fade.timer = base::UniqueTimer(base::TimerId{nullptr, startTimer(kFadeTickMs, &FadeTimerProc)});
    if (!fade.timer) {
        fadeList.RemoveAt(fadeList.Count());  // no tick would ever reach it
    }
}

void CALLBACK FadeTimerProc(HWND, UINT, UINT_PTR timerId, DWORD) {
    FadeStep(timerId);
}

void FadeStep(UINT_PTR timerId) {
    // A tick that matches no fade, for example after StopAllFades, does nothing.
    const int index = FindFadeByTimer(timerId);
    FadeAnimation* fade = fadeList.At(index);
    if (!fade) {
        return;
    }
    fade->step += 1;
    AlphaBlendConstant(fade->targetDc, fade->destX, fade->destY, fade->width, fade->height,
                       fade->sourceDc, fade->sourceX, fade->sourceY, fade->width, fade->height,
                       static_cast<BYTE>(kFadeAlphaPerStep * fade->step));
    if (fade->layered) {
        LayeredPresentation presentation;
        presentation.sourceDc = fade->targetDc;
        // A layered window shows only what is presented to it, so the blended target DC is
        // presented after each step.
        PresentLayeredWindow(fade->window, presentation);
    }
    if (fade->step >= kFadeLastStep) {
        fadeList.RemoveAt(index);  // its timer, taken DC and source go with it
    }
}

int FindFadeByTimer(UINT_PTR timerId) {
    return fadeList.FindIndex(
        [timerId](const FadeAnimation& fade) { return fade.timerId() == timerId; });
}

void StopAllFades() {
    // Clearing the list ends every fade at once and gives back their timers and DCs.
    fadeList.Clear();
}

void SetFadeTimerStarter(FadeTimerStarter starter) {
    // A null starter puts SetTimer back.
    startTimer = starter ? starter : &StartThreadTimer;
}

}  // namespace vendaxo::skin
