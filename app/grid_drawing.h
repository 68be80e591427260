// How the result grid's cells look: the header row and the point-number
// column on amber in the window's font size, the data cells on white one point
// smaller and cut at their edges. Every cell's text starts 4 pixels from the
// cell's left and top edges at any pixel density.
#pragma once

#include <windows.h>

#include "canvas.h"
#include "string_grid.h"

namespace quindara::app {

// Background of the header row and of column 0 (red 255, green 201, blue 14).
constexpr COLORREF kFixedCellColor = RGB(255, 201, 14);
// Distance of a cell's text from its cell's left and top edges, in pixels.
constexpr int kCellTextOffset = 4;

// The grid's OnDrawCell handler. windowFontSize is the main window's font
// size in points; the handler ignores state and leaves the canvas's font face
// and style as they are.
void StringGrid1DrawCell(ui::StringGrid& sender, ui::Canvas& canvas, int ACol, int ARow, const RECT& Rect,
                         ui::GridDrawState State, int windowFontSize);

}  // namespace quindara::app
