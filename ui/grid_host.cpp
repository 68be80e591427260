#include "grid_host.h"

namespace quindara::ui {

HWND HostedStringGrid::CreateWindowHandle(HWND parent, int id) {
    return grid_.Create(parent, 0, 0, 0, 0, id) ? grid_.Handle() : nullptr;
}

void HostedStringGrid::ScaleBy(int m, int d, bool scaleFont) {
    Control::ScaleBy(m, d, false);
    if (scaleFont) grid_.SetFontSize(MulDiv(grid_.FontSize(), m, d));
}

}  // namespace quindara::ui
