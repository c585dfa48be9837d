#pragma once

// Fade animations: a new picture blended over what a window shows in nine steps of
// 20 ms, driven by window-less timers on the UI thread.

#include "base/GdiObjects.h"
#include "base/UserObjects.h"
#include "skin/core/MemoryDcPool.h"

#include <windows.h>

namespace vendaxo::skin {

struct FadeAnimation {
    int layered = 0;
    int keepSource = 0;
    int step = 0;
    base::UniqueTimer timer;
    HWND window = nullptr;
    HDC targetDc = nullptr;
    int destX = 0;
    int destY = 0;
    int width = 0;
    int height = 0;
    HDC sourceDc = nullptr;
    int sourceX = 0;
    int sourceY = 0;
    // What the fade gives back when it ends or is stopped: the window DC it took itself
    // (a caller's DC stays theirs) and its source DC, unless that is kept.
    base::WindowDc takenTargetDc;
    PooledMemoryDc ownedSourceDc;

    // The id SetTimer gave the fade's timer, which names the fade.
    UINT_PTR timerId() const { return timer.get().id; }
};

struct FadeOptions {
    HDC targetDc = nullptr;  // default: GetDC of the window
    bool layered = false;
    bool keepSource = false;
};

// Unless keepSource is set the fade takes over `sourceDc`, a pool DC. A fade whose timer
// cannot be started ends at once, giving back what it took.
void StartFade(HWND window, int destX, int destY, int width, int height, HDC sourceDc, int sourceX,
               int sourceY, FadeOptions options = {});
void CALLBACK FadeTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);
void FadeStep(UINT_PTR timerId);
int FindFadeByTimer(UINT_PTR timerId);
void StopAllFades();

// How a fade starts its window-less timer: SetTimer, unless a test puts in another
// (nullptr puts SetTimer back). Returns the timer's id, 0 when it failed.
using FadeTimerStarter = UINT_PTR (*)(UINT elapseMs, TIMERPROC procedure);
void SetFadeTimerStarter(FadeTimerStarter starter);

// The alphas a fade blends at: 25 times the step, for steps 2 to 10.
inline constexpr int kFadeAlphaPerStep = 25;
inline constexpr int kFadeLastStep = 10;
inline constexpr UINT kFadeTickMs = 20;

}  // namespace vendaxo::skin
