#include "skin/core/Fades.h"

#include "skin/core/LayeredWindows.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/SkinGlobals.h"

namespace vendaxo::skin {
namespace {

// Gives back what a fade holds: its timer, the DC it took, its source unless kept.
void ReleaseFadeResources(const FadeAnimation& fade) {
    KillTimer(nullptr, fade.timerId);
    if (fade.ownsTargetDc && fade.window) {
        ReleaseDC(fade.window, fade.targetDc);
    }
    if (!fade.keepSource) {
        ReleaseMemoryDc(fade.sourceDc);
    }
}

}  // namespace

void StartFade(HWND window, int destX, int destY, int width, int height, HDC sourceDc, int sourceX,
               int sourceY, FadeOptions options) {
    FadeAnimation& fade = fadeList.AppendNew();
    fade.window = window;
    fade.targetDc = options.targetDc;
    if (!fade.targetDc) {
        fade.targetDc = GetDC(window);
        fade.ownsTargetDc = 1;
    }
    fade.destX = destX;
    fade.destY = destY;
    fade.width = width;
    fade.height = height;
    fade.sourceDc = sourceDc;
    fade.sourceX = sourceX;
    fade.sourceY = sourceY;
    fade.step = 1;
    fade.layered = options.layered ? 1 : 0;
    fade.keepSource = options.keepSource ? 1 : 0;
    fade.timerId = SetTimer(nullptr, 0, kFadeTickMs, &FadeTimerProc);
}

void CALLBACK FadeTimerProc(HWND, UINT, UINT_PTR timerId, DWORD) {
    FadeStep(timerId);
}

void FadeStep(UINT_PTR timerId) {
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
        PresentLayeredWindow(fade->window, presentation);
    }
    if (fade->step < kFadeLastStep) {
        return;
    }
    ReleaseFadeResources(*fade);
    fadeList.RemoveAt(index);
}

int FindFadeByTimer(UINT_PTR timerId) {
    return fadeList.FindIndex(
        [timerId](const FadeAnimation& fade) { return fade.timerId == timerId; });
}

void StopAllFades() {
    fadeList.ForEach([](FadeAnimation& fade) {
        ReleaseFadeResources(fade);
        fade.step = 0;
    });
    fadeList.Clear();
}

}  // namespace vendaxo::skin
