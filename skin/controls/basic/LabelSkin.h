#pragma once

// Skinned labels: their text drawn with GDI+ on the owner's background, plain or with a
// glow, the picture kept in the owner's background cache and copied back from there
// until something changes.

#include <windows.h>

#include <optional>
#include <string>

namespace vendaxo::skin {

// Registers the label under its skinned window, or updates the record it already has.
// Without a glow colour the text is plain; a given colour glows, 0 (black) too.
// Alignments are GDI+ string alignments (0 near, 1 centre, 2 far); `wrap` 0 keeps each
// line whole. Answers 0, changing nothing, for a label outside every skinned window.
int SkinLabel(HWND label, const std::string& fontName = "宋体", int fontSize = 12,
              int fontStyle = 0, COLORREF textColour = 0,
              std::optional<COLORREF> glowColour = std::nullopt, int alignment = 0,
              int lineAlignment = 1, int wrap = 0);

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Draws the label anew with `text`, or with its own text when none is given.
void PaintLabel(HWND label, const std::optional<std::string>& text = std::nullopt);

}  // namespace vendaxo::skin
