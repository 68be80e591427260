// What the main window shows after its frame is dragged with the mouse:
// the status bar, size grip included, as a full repaint draws it, with no
// grip left behind where the bar's right edge used to be.
#include <gtest/gtest.h>

#include <string>

#include "main_form_test_support.h"
#include "pixels.h"
#include "real_input.h"

namespace quindara::testing {
namespace {

using app::TForm1;

Pixels CaptureAfterFullRepaint(HWND hwnd) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    return CaptureClient(hwnd);
}

// The columns in which two pictures of the same size differ, for the message.
std::string DifferingColumns(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return "the sizes differ";
    int first = -1, last = -1;
    for (int x = 0; x < a.width; ++x)
        for (int y = 0; y < a.height; ++y)
            if (a.At(x, y) != b.At(x, y)) {
                if (first < 0) first = x;
                last = x;
            }
    return "columns " + std::to_string(first) + " to " + std::to_string(last) + " differ";
}

TEST(MainWindowRepaint, TheStatusBarIsPaintedWholeAfterEveryFrameDrag) {
    TForm1& f = MainWindow();
    HWND form = f.Handle();
    HWND bar = f.StatusBar1.Handle();
    SetForegroundWindow(form);
    Pump();
    RECT start;
    GetWindowRect(form, &start);
    // Moves of the right frame edge, in pixels.
    const int drags[] = {80, 37, -50, 120};
    for (int dx : drags) {
        SCOPED_TRACE("right edge moved by " + std::to_string(dx));
        RECT outer;
        GetWindowRect(form, &outer);
        // On the frame's right edge, half way down.
        const POINT edge{outer.right - 2, (outer.top + outer.bottom) / 2};
        input::LeftDragIntoModalLoop(edge, POINT{edge.x + dx, edge.y}, Pump);
        RECT after;
        GetWindowRect(form, &after);
        ASSERT_EQ(after.right - after.left, outer.right - outer.left + dx) << "the drag resized the window";
        RECT client;
        GetClientRect(form, &client);
        ASSERT_EQ(ClientBounds(bar).right, client.right) << "the bar spans the new width";
        const Pixels shown = CaptureClient(bar);
        const Pixels repainted = CaptureAfterFullRepaint(bar);
        EXPECT_TRUE(shown == repainted) << "stale pixels in the status bar: " << DifferingColumns(shown, repainted);
    }
    SetWindowPos(form, nullptr, 0, 0, start.right - start.left, start.bottom - start.top, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
}

}  // namespace
}  // namespace quindara::testing
