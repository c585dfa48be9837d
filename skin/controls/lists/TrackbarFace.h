#pragma once

// The face of a skinned trackbar, drawn whole over the owner's background: an optional
// rounded frame, a thin channel, the selection band, a fill from the channel's start to
// the thumb and a disc for the thumb that grows while the mouse is over it. No tick
// marks, no focus mark.

#include "gdiplus/Graphics.h"

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

// Tick sides of a trackbar's record.
enum TickPlacement { kTicksTopOrLeft = 0, kTicksBottomOrRight = 1, kTicksBoth = 2, kNoTicks = 3 };

struct TrackbarFaceState {
    int width = 0;  // of the trackbar window
    int height = 0;
    // The channel with its along extent in left..right and its across extent in
    // top..bottom, whatever the orientation.
    RECT channel{};
    RECT thumb{};  // in window axes
    int position = 0;
    int maximum = 0;
    int framed = 0;
    int vertical = 0;
    int selectionEnabled = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    int tickPlacement = kTicksBottomOrRight;
    int hot = 0;
};

struct TrackbarFaceColours {
    COLORREF edge = 0x808080;        // the thumb's rim
    COLORREF shade = 0x000000;       // the channel's shading
    std::optional<COLORREF> accent;  // the fill; themeColour when not given
};

void DrawTrackbarFace(gdiplus::GraphicsWrapper& graphics, const TrackbarFaceState& state,
                      const TrackbarFaceColours& colours = {});

}  // namespace vendaxo::skin
