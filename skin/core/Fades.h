#pragma once

// Fade animations: a new picture blended over what a window shows in nine steps of
// 20 ms, driven by window-less timers on the UI thread.

#include <windows.h>

namespace vendaxo::skin {

struct FadeAnimation {
    int layered = 0;
    int keepSource = 0;
    int step = 0;
    UINT_PTR timerId = 0;
    HWND window = nullptr;
    HDC targetDc = nullptr;
    int destX = 0;
    int destY = 0;
    int width = 0;
    int height = 0;
    HDC sourceDc = nullptr;
    int sourceX = 0;
    int sourceY = 0;
    // The fade took targetDc with GetDC and gives it back; a caller's DC stays theirs.
    int ownsTargetDc = 0;
};

struct FadeOptions {
    HDC targetDc = nullptr;  // default: GetDC of the window
    bool layered = false;
    bool keepSource = false;
};

void StartFade(HWND window, int destX, int destY, int width, int height, HDC sourceDc, int sourceX,
               int sourceY, FadeOptions options = {});
void CALLBACK FadeTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);
void FadeStep(UINT_PTR timerId);
int FindFadeByTimer(UINT_PTR timerId);
void StopAllFades();

// The alphas a fade blends at: 25 times the step, for steps 2 to 10.
inline constexpr int kFadeAlphaPerStep = 25;
inline constexpr int kFadeLastStep = 10;
inline constexpr UINT kFadeTickMs = 20;

}  // namespace vendaxo::skin
