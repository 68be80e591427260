// A grid's texts, addressed by column and row. Rows beyond the row count keep
// their texts, so raising the count again shows them; clearing a column
// touches only the rows within the count.
#pragma once

#include <vector>

#include "numbers/real.h"

namespace quindara {

class CellStore {
public:
    CellStore(int colCount, int rowCount);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int cols);
    void SetRowCount(int rows);

    // The empty text where nothing is stored or outside the grid.
    const Text& Cell(int col, int row) const;
    // Writes within the stored area; a row beyond what is stored grows the store.
    void SetCell(int col, int row, Text&& text);
    void ClearColumn(int col);

private:
    int colCount_;
    int rowCount_;
    int storedRows_ = 0;
    std::vector<Text> cells_;  // row-major, storedRows_ x colCount_
};

}  // namespace quindara
