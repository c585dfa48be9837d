/*
 * Forwards each frame-side call one to one into the control skin folders, so the frame code
 * reaches them through this file alone. Only WindowFont reshapes a result, copying the name, size
 * and style of the control side's font info into a ChildFont.
 */
#include "skin/frame/ChildSkins.h"

#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/basic/OwnerDraw.h"
#include "skin/controls/basic/WindowFontInfo.h"
#include "skin/controls/basic/WindowStyleTests.h"
#include "skin/controls/lists/ChildSkinning.h"
#include "skin/controls/lists/Containers.h"
#include "skin/controls/lists/ListBoxBrush.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/TabPaths.h"

namespace vendaxo::skin {

void SkinFrameChildren(int registryIndex, HWND window) {
    SkinChildControls(registryIndex, window, true);
}

void SkinMessageBoxControls(int registryIndex, HWND dialog) {
    // The registrations run in a fixed order, buttons first and headers last. Toolbars are left to
    // SkinMessageBoxToolbars, so the caller can skin other controls between the two calls.
    SkinButtons(registryIndex, dialog);
    SkinCheckBoxesAndRadios(registryIndex, dialog);
    SkinEditsAndCombos(registryIndex, dialog);
    SkinTrackbars(registryIndex, dialog);
    SkinProgressBars(registryIndex, dialog);
    SkinListControls(registryIndex, dialog);
    SkinUpDowns(registryIndex, dialog);
    SkinHeaders(registryIndex, dialog);
}

void SkinMessageBoxToolbars(int registryIndex, HWND dialog) {
    SkinToolbars(registryIndex, dialog);
}

void MarkChildCachesDirty(HWND window) {
    MarkCachesDirty(window);
}

void RepaintTransparentChildren(HWND window) {
    RefreshTransparentChildren(window);
}

void DispatchOwnerDraw(int registryIndex, const DRAWITEMSTRUCT& item) {
    DispatchDrawItem(registryIndex, item);
}

HBRUSH ListBoxColourBrush(HDC dc, HWND listBox) {
    return AnswerListBoxColour(dc, listBox);
}

void FreeListBoxColourBrush(HWND listBox) {
    FreeListBoxBrush(listBox);
}

void SkinPanelContainer(HWND window, int mode, COLORREF fillColour, int fillAlpha, int framed) {
    SkinContainer(window, mode, fillColour, fillAlpha, framed);
}

bool AddTopTabPath(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                   int corner) {
    return AddTabPathTop(path, x, y, width, height, corner);
}

bool HasVisibleStyle(HWND window) {
    return IsVisibleStyle(window);
}

// Copied field by field, so a change to WindowFontInfo's fields needs a matching change here.
ChildFont WindowFont(HWND window) {
    const WindowFontInfo info = GetWindowFontInfo(window);
    return {info.name, info.size, info.style};
}

std::string ControlText(HWND window) {
    return ReadControlText(window);
}

}  // namespace vendaxo::skin
