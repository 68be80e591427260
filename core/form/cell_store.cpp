/*
 * Keeps a grid's texts in one flat vector, with the column count as the stride between rows. The
 * rows that have cells, storedRows_, and the rows in use, rowCount_, change separately: writes
 * grow the first, SetRowCount sets the second.
 */
#include "form/cell_store.h"

#include <algorithm>

namespace quindara {

namespace {
const Text kEmpty;
}

CellStore::CellStore(int colCount, int rowCount)
    : colCount_(std::max(colCount, 0)), rowCount_(std::max(rowCount, 0)) {}

void CellStore::SetColCount(int cols) {
    cols = std::max(cols, 0);
    if (cols == colCount_) return;
    // The stride changes, so cells must move: row 1, column 2 is index 7 with 5 columns but index
    // 5 with 3.
    std::vector<Text> moved(static_cast<size_t>(storedRows_) * cols);
    const int keep = std::min(cols, colCount_);
    for (int r = 0; r < storedRows_; ++r)
        for (int c = 0; c < keep; ++c)
            moved[static_cast<size_t>(r) * cols + c] = std::move(cells_[static_cast<size_t>(r) * colCount_ + c]);
    cells_ = std::move(moved);
    colCount_ = cols;
}

void CellStore::SetRowCount(int rows) { rowCount_ = std::max(rows, 0); }

const Text& CellStore::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= storedRows_) return kEmpty;
    return cells_[static_cast<size_t>(row) * colCount_ + col];
}

void CellStore::SetCell(int col, int row, Text&& text) {
    if (col < 0 || row < 0 || col >= colCount_) return;
    if (row >= storedRows_) {
        // Grow to the row count at once, so that filling a table row by row
        // does not reallocate per row.
        storedRows_ = std::max(row + 1, rowCount_);
        cells_.resize(static_cast<size_t>(storedRows_) * colCount_);
    }
    cells_[static_cast<size_t>(row) * colCount_ + col] = std::move(text);
}

void CellStore::ClearColumn(int col) {
    if (col < 0 || col >= colCount_) return;
    // Rows within the count that were never written may have no cells yet, so the smaller number
    // bounds the loop.
    const int rows = std::min(rowCount_, storedRows_);
    for (int r = 0; r < rows; ++r) cells_[static_cast<size_t>(r) * colCount_ + col].clear();
}

}  // namespace quindara
