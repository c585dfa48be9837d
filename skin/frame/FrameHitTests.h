#pragma once

// Where a point on a skinned frame lies: caption buttons, status panels and the sizing
// zones of the border. Points are client coordinates, lParam points signed 16-bit halves.

#include <windows.h>

namespace vendaxo::skin {

bool IsInCaptionButtonArea(int registryIndex, LPARAM point);
// The 1-based caption button whose box holds the point strictly; 0 for none.
int HitTestCaptionButton(int registryIndex, int x, int y);
// The 1-based status panel whose rectangle holds the point strictly; 0 for none.
int HitTestStatusPanel(int registryIndex, int x, int y);
// The first maximise/restore caption button; 0 for none.
int FindMaximizeButton(int registryIndex);

struct SizingZone {
    WPARAM command;  // SC_SIZE plus the sizing edge
    LPCSTR cursor;
};

// The first sizing zone that holds the point (edges before corners); nullptr for none.
const SizingZone* FindSizingZone(POINT point, const RECT& client);
void UpdateSizingCursor(int registryIndex, LPARAM point, const RECT& client);
// A press where the caption buttons and the status bar are not: sizing at a sizing zone
// of a sizable shown frame, else a drag where no child window lies. Runs the system's loop.
void BeginSizeOrDrag(int registryIndex, LPARAM point, const RECT& client);

POINT PointOf(LPARAM point);

}  // namespace vendaxo::skin
