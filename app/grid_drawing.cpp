#include "grid_drawing.h"

namespace quindara::app {

void StringGrid1DrawCell(ui::StringGrid& sender, ui::Canvas& canvas, int ACol, int ARow, const RECT& Rect,
                         ui::GridDrawState /*State*/, int windowFontSize) {
    const Text& text = sender.Cell(ACol, ARow);
    if (ARow == 0 || ACol == 0) {
        // Header row and point numbers: a header may run on past its cell.
        canvas.SetBrushColor(kFixedCellColor);
        canvas.FillRect(Rect);
        canvas.SetFontSize(windowFontSize);
        canvas.SetFontColor(ui::kColorBlack);
        canvas.TextAt(Rect.left + kCellTextOffset, Rect.top + kCellTextOffset, text);
    } else {
        // Results: a point smaller, and a long number is cut at the cell's edge.
        canvas.SetBrushColor(ui::kColorWhite);
        canvas.FillRect(Rect);
        canvas.SetFontSize(windowFontSize - 1);
        canvas.SetFontColor(ui::kColorBlack);
        canvas.TextRect(Rect, Rect.left + kCellTextOffset, Rect.top + kCellTextOffset, text);
    }
}

}  // namespace quindara::app
