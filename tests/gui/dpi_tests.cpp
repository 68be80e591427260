// The main window and the display's pixel density: the scaling at start
// (run once per density, the density taken from Wine's LogPixels setting),
// round trips between densities with resizes between them, WM_DPICHANGED
// with its outer sizes and metrics, and a zero density before the first
// Process reaching the error report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "arithmetic/fp_environment.h"
#include "main_form_test_support.h"
#include "pixels.h"

namespace quindara::testing {
namespace {

using app::TForm1;

// Sizes are scaled by m/d rounded to the nearest pixel, halves up.
int Scaled(int value, int m, int d) { return (value * m + d / 2) / d; }

// n / den rounded to the nearest integer, halves to even (positive values).
int RoundHalfEven(long long n, long long den) {
    long long q = n / den;
    const long long twiceRest = 2 * (n - q * den);
    if (twiceRest > den || (twiceRest == den && (q % 2) != 0)) ++q;
    return static_cast<int>(q);
}

// The density metrics: RoundToInteger(p * b / 96).
int Metric(int p, int b) { return RoundHalfEven(static_cast<long long>(p) * b, 96); }

struct Place {
    const char* name;
    ui::Control* control;
    int left, top, width, height;  // at 96 pixels per inch; height -1: not checked
};

std::vector<Place> DesignPlaces(TForm1& f) {
    return {
        {"Label1", &f.Label1, 8, 16, 137, 26},    {"Edit1", &f.Edit1, 160, 16, 121, 24},
        {"Label2", &f.Label2, 8, 48, 137, 26},    {"Edit2", &f.Edit2, 160, 48, 121, 24},
        {"Label3", &f.Label3, 8, 80, 137, 26},    {"Edit3", &f.Edit3, 160, 80, 121, 24},
        {"ComboBox3", &f.ComboBox3, 24, 112, 121, -1}, {"Edit4", &f.Edit4, 160, 112, 121, 24},
        {"ComboBox2", &f.ComboBox2, 24, 144, 121, -1}, {"Edit5", &f.Edit5, 160, 144, 121, 24},
        {"ComboBox1", &f.ComboBox1, 24, 176, 121, -1}, {"Edit6", &f.Edit6, 160, 176, 121, 24},
        {"Button2", &f.Button2, 24, 207, 121, 34}, {"Button1", &f.Button1, 160, 207, 121, 34},
        {"Label7", &f.Label7, 0, 264, 145, 26},   {"Edit7", &f.Edit7, 160, 264, 121, 24},
        {"Label8", &f.Label8, 0, 296, 145, 26},   {"Edit8", &f.Edit8, 160, 296, 121, 24},
        {"Label9", &f.Label9, 0, 328, 145, 26},   {"Edit9", &f.Edit9, 160, 328, 121, 24},
        {"Label10", &f.Label10, 8, 360, 137, 26}, {"Edit10", &f.Edit10, 160, 360, 121, 24},
    };
}

void ExpectPlacesAt(TForm1& f, int ppi) {
    for (const Place& p : DesignPlaces(f)) {
        const RECT r = ClientBounds(p.control->Handle());
        EXPECT_EQ(r.left, Scaled(p.left, ppi, 96)) << p.name << " left at " << ppi;
        EXPECT_EQ(r.top, Scaled(p.top, ppi, 96)) << p.name << " top at " << ppi;
        EXPECT_EQ(r.right - r.left, Scaled(p.width, ppi, 96)) << p.name << " width at " << ppi;
        if (p.height >= 0) {
            EXPECT_EQ(r.bottom - r.top, Scaled(p.height, ppi, 96)) << p.name << " height at " << ppi;
        }
    }
    const RECT grid = ClientBounds(f.StringGrid1.Grid().Handle());
    EXPECT_EQ(grid.left, Scaled(296, ppi, 96)) << "grid left at " << ppi;
    EXPECT_EQ(grid.top, Scaled(16, ppi, 96)) << "grid top at " << ppi;
}

void ExpectMetricsAt(TForm1& f, int ppi) {
    ui::StringGrid& grid = f.StringGrid1.Grid();
    EXPECT_EQ(grid.DefaultRowHeight(), Metric(ppi, 24)) << "row height at " << ppi;
    EXPECT_EQ(grid.ColWidth(0), Metric(ppi, 32)) << "column 0 at " << ppi;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(grid.ColWidth(c), Metric(ppi, 80)) << "column " << c << " at " << ppi;
    EXPECT_EQ(grid.ColWidth(4), Metric(ppi, 128)) << "column 4 at " << ppi;
    RECT bar;
    GetWindowRect(f.StatusBar1.Handle(), &bar);
    EXPECT_EQ(bar.bottom - bar.top, Metric(ppi, 32)) << "status bar height at " << ppi;
    // The grid and the status bar follow the window's font size.
    EXPECT_EQ(grid.FontSize(), f.GetFont().Size()) << "grid font at " << ppi;
    EXPECT_EQ(f.StatusBar1.GetFont().Size(), f.GetFont().Size()) << "status bar font at " << ppi;
    EXPECT_EQ(app::CurrentPpi, ppi);
}

int ExpectedStartPpi() {
    const char* text = std::getenv("QUINDARA_EXPECTED_PPI");
    return text != nullptr ? std::atoi(text) : 96;
}

TEST(StartUpScaling, LaidOutForTheDisplayDensity) {
    TForm1& f = MainWindow();
    const int ppi = ExpectedStartPpi();
    ExpectPlacesAt(f, ppi);
    ExpectMetricsAt(f, ppi);
    EXPECT_EQ(f.ClientWidth(), Scaled(721, ppi, 96));
    // The minimum outer height can be more than the designed window's, which
    // then grows to it.
    RECT outer;
    GetWindowRect(f.Handle(), &outer);
    const int frame = (outer.bottom - outer.top) - f.ClientHeight();
    EXPECT_EQ(f.ClientHeight(), std::max(Scaled(430, ppi, 96), f.MinHeight() - frame));
    EXPECT_EQ(f.MinWidth(), Scaled(308, ppi, 96));
    EXPECT_EQ(f.MinHeight(), Scaled(488, ppi, 96));
    // The window's 13-pixel Tahoma is 10 points at 96; every font follows.
    EXPECT_EQ(f.GetFont().Size(), Scaled(10, ppi, 96));
    EXPECT_EQ(f.Edit1.GetFont().Size(), Scaled(10, ppi, 96));
    EXPECT_EQ(f.Label7.GetFont().Size(), Scaled(10, ppi, 96));
    // The text is drawn by Windows at the scaled point size, not stretched.
    EXPECT_EQ(-WindowFont(f.Edit1.Handle()).lfHeight, Scaled(Scaled(10, ppi, 96), 96, 72))
        << "Edit1's font height in pixels";
}

// The grid's margins to the client area's right and bottom edges in the
// design: a 721 x 430 client area, the grid at 296, 16, 409 x 368.
constexpr int kGridRightMargin = 721 - (296 + 409);
constexpr int kGridBottomMargin = 430 - (16 + 368);

struct Margins {
    int right, bottom;
};

Margins GridMargins(TForm1& f) {
    RECT client;
    GetClientRect(f.Handle(), &client);
    const RECT grid = ClientBounds(f.StringGrid1.Grid().Handle());
    return {client.right - grid.right, client.bottom - grid.bottom};
}

// The whole window as it is on screen, frame included.
Pixels CaptureWindow(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    HDC dc = GetWindowDC(hwnd);
    Pixels p = ReadDc(dc, r.right - r.left, r.bottom - r.top);
    ReleaseDC(hwnd, dc);
    return p;
}

Pixels CaptureWindowAfterFullRepaint(HWND hwnd) {
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    return CaptureWindow(hwnd);
}

// Where the pictures differ, for the failure message.
std::string FirstDifference(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return "the sizes differ";
    int count = 0, x0 = -1, y0 = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y) && count++ == 0) x0 = x, y0 = y;
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(x0) + ", " + std::to_string(y0) +
           ")";
}

TEST(StartUpScaling, TheGridKeepsTheDesignMarginsScaled) {
    TForm1& f = MainWindow();
    const int ppi = ExpectedStartPpi();
    const Margins m = GridMargins(f);
    EXPECT_EQ(m.right, Scaled(kGridRightMargin, ppi, 96)) << "at " << ppi;
    EXPECT_EQ(m.bottom, Scaled(kGridBottomMargin, ppi, 96)) << "at " << ppi;
}

// One step of a sequence: a density change (ppi > 0) or a resize of the
// outer size by dw x dh (ppi 0).
struct Step {
    int ppi, dw, dh;
};

// Density changes with resizes between them: after every step each
// anchored control keeps the margins that the start-up layout has at that
// density, and the window on screen is what a full repaint shows.
TEST(DpiRoundTrip, AnchoredControlsAndPaintingAfterEverySequence) {
    TForm1& f = MainWindow();
    const int start = ExpectedStartPpi();
    ASSERT_EQ(app::CurrentPpi, start);
    // The fresh start-up layout at this density.
    const Margins fresh = GridMargins(f);
    // A focus without a blinking caret, so that two captures can agree.
    SetFocus(f.Button2.Handle());
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
    };
    const Sequence sequences[] = {
        // name, steps; each sequence returns to the start-up density
        {"to 144 and back", {{144, 0, 0}, {start, 0, 0}}},
        {"to 144, resized there, back", {{144, 0, 0}, {0, 60, 45}, {start, 0, 0}}},
        {"resized, to 120, resized, to 144, back", {{0, -30, 21}, {120, 0, 0}, {0, 53, 17}, {144, 0, 0}, {start, 0, 0}}},
        {"to 192, 144, 96, back", {{192, 0, 0}, {144, 0, 0}, {96, 0, 0}, {start, 0, 0}}},
        {"to the same density", {{start, 0, 0}}},
        {"resized at the start-up density", {{0, 41, 33}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        for (const Step& step : sequence.steps) {
            if (step.ppi > 0) {
                SendMessageW(f.Handle(), WM_DPICHANGED, MAKEWPARAM(step.ppi, step.ppi), 0);
            } else {
                RECT outer;
                GetWindowRect(f.Handle(), &outer);
                SetWindowPos(f.Handle(), nullptr, 0, 0, outer.right - outer.left + step.dw,
                             outer.bottom - outer.top + step.dh, SWP_NOMOVE | SWP_NOZORDER);
            }
            Pump();
            const int q = app::CurrentPpi;
            RECT client;
            GetClientRect(f.Handle(), &client);
            const RECT grid = ClientBounds(f.StringGrid1.Grid().Handle());
            const Margins m = GridMargins(f);
            EXPECT_EQ(grid.left, Scaled(296, q, 96)) << "grid left at " << q;
            EXPECT_EQ(grid.top, Scaled(16, q, 96)) << "grid top at " << q;
            EXPECT_EQ(m.right, Scaled(kGridRightMargin, q, 96)) << "grid's right margin at " << q;
            EXPECT_EQ(m.bottom, Scaled(kGridBottomMargin, q, 96)) << "grid's bottom margin at " << q;
            if (q == start) {
                EXPECT_EQ(m.right, fresh.right) << "right margin against the fresh start-up layout";
                EXPECT_EQ(m.bottom, fresh.bottom) << "bottom margin against the fresh start-up layout";
            }
            const RECT bar = ClientBounds(f.StatusBar1.Handle());
            EXPECT_EQ(bar.left, 0);
            EXPECT_EQ(bar.right, client.right) << "status bar at " << q;
            EXPECT_EQ(bar.bottom, client.bottom) << "status bar at " << q;
            if (step.ppi > 0) {
                const Pixels shown = CaptureWindow(f.Handle());
                const Pixels repainted = CaptureWindowAfterFullRepaint(f.Handle());
                EXPECT_TRUE(shown == repainted)
                    << "stale pixels after the change to " << q << ": " << FirstDifference(shown, repainted);
            }
        }
    }
    EXPECT_EQ(app::CurrentPpi, start);
}

struct DpiStep {
    int d;
    int rowHeight, col0, col80, col4;  // the density metrics at d, worked by hand
};

TEST(DpiChanged, OuterSizeAndMetricsFollowEachMessage) {
    TForm1& f = MainWindow();
    const DpiStep steps[] = {
        // d    row  col0 col80 col4
        {98, 24, 33, 82, 131},
        {102, 26, 34, 85, 136},
        {144, 36, 48, 120, 192},
        {120, 30, 40, 100, 160},
        {96, 24, 32, 80, 128},
        {96, 24, 32, 80, 128},  // the same density again: all steps run, nothing changes
    };
    RECT before;
    GetWindowRect(f.Handle(), &before);
    for (const DpiStep& s : steps) {
        const int old = app::CurrentPpi;
        const int W = before.right - before.left, H = before.bottom - before.top;
        const int fontBefore = f.GetFont().Size();
        SendMessageW(f.Handle(), WM_DPICHANGED, MAKEWPARAM(s.d, s.d), 0);
        Pump();
        RECT after;
        GetWindowRect(f.Handle(), &after);
        // The new outer size, within the minimum size scaled with the window.
        EXPECT_EQ(after.right - after.left,
                  std::max(RoundHalfEven(static_cast<long long>(W) * s.d, old), f.MinWidth()))
            << "outer width from " << old << " to " << s.d;
        EXPECT_EQ(after.bottom - after.top,
                  std::max(RoundHalfEven(static_cast<long long>(H) * s.d, old), f.MinHeight()))
            << "outer height from " << old << " to " << s.d;
        EXPECT_EQ(f.MinHeight(), Scaled(488, s.d, 96)) << "minimum height at " << s.d;
        EXPECT_EQ(after.left, before.left) << "the window does not move";
        EXPECT_EQ(after.top, before.top) << "the window does not move";
        ui::StringGrid& grid = f.StringGrid1.Grid();
        EXPECT_EQ(grid.DefaultRowHeight(), s.rowHeight) << "at " << s.d;
        EXPECT_EQ(grid.ColWidth(0), s.col0) << "at " << s.d;
        EXPECT_EQ(grid.ColWidth(1), s.col80) << "at " << s.d;
        EXPECT_EQ(grid.ColWidth(3), s.col80) << "at " << s.d;
        EXPECT_EQ(grid.ColWidth(4), s.col4) << "at " << s.d;
        ExpectMetricsAt(f, s.d);
        // Through the 96 layout: places and fonts are those of 96 scaled to d.
        ExpectPlacesAt(f, s.d);
        EXPECT_EQ(f.GetFont().Size(), Scaled(Scaled(fontBefore, 96, old), s.d, 96)) << "font at " << s.d;
        before = after;
    }
}

// Must stay the last test: it leaves the density at zero. Before the first
// Process the start-up environment traps, so the second message's division
// by the zero density is reported; the program goes on and still computes.
TEST(DpiChanged, ZeroDensityBeforeTheFirstProcessIsReported) {
    TForm1& f = MainWindow();
    LoadStartUpEnvironment();  // as the entry point does
    {
        MessageBoxRecorder boxes;
        SendMessageW(f.Handle(), WM_DPICHANGED, MAKEWPARAM(0, 0), 0);
        Pump();
        EXPECT_TRUE(boxes.Boxes().empty()) << "a zero density itself divides nothing";
        EXPECT_EQ(app::CurrentPpi, 0);
        SendMessageW(f.Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), 0);
        Pump();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, L"Quindara");
        EXPECT_EQ(boxes.Boxes()[0].text, L"Floating point division by zero.");
    }
    EXPECT_TRUE(IsWindow(f.Handle()));
    Type(f.Edit1.Handle(), L"0.02");
    Type(f.Edit2.Handle(), L"-0.03");
    Type(f.Edit3.Handle(), L"100");
    Type(f.Edit4.Handle(), L"100");
    Type(f.Edit5.Handle(), L"1000");
    Pick(f.ComboBox1, 0);
    Type(f.Edit6.Handle(), L"4");
    // The first message shrank every control to nothing, so the button is
    // pressed from the keyboard: the notification it sends its parent.
    SendMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(f.Button1.Handle()), BN_CLICKED),
                 reinterpret_cast<LPARAM>(f.Button1.Handle()));
    Pump();
    EXPECT_EQ(WindowText(f.Edit10.Handle()), L"99.400");
    EXPECT_FALSE(f.Button1.GetEnabled());
}

}  // namespace
}  // namespace quindara::testing
