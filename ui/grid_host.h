// Puts a StringGrid on a form as one of its controls: the form design gives
// its place, anchors and tab stop, and the form's scaling reaches its font.
// The grid's texts are forwarded, so the commands see a StringGridControl.
#pragma once

#include "control.h"
#include "string_grid.h"

namespace quindara::ui {

class HostedStringGrid : public Control, public StringGridControl {
public:
    explicit HostedStringGrid(std::wstring name) : Control(std::move(name)) {}

    StringGrid& Grid() { return grid_; }

    int GetRowCount() const override { return grid_.GetRowCount(); }
    void SetRowCount(int rows) override { grid_.SetRowCount(rows); }
    Text GetCell(int col, int row) const override { return grid_.GetCell(col, row); }
    void SetCell(int col, int row, Text text) override { grid_.SetCell(col, row, std::move(text)); }
    void ClearColumn(int col) override { grid_.ClearColumn(col); }

    // The grid's font is its own: scaled in points with the rest.
    void ScaleBy(int m, int d, bool scaleFont) override;

protected:
    HWND CreateWindowHandle(HWND parent, int id) override;

private:
    StringGrid grid_;
};

}  // namespace quindara::ui
