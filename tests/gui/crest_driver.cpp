// Enters the crest example into a running Quindara.exe and clicks Process,
// as a user would, so that a screenshot can show the result:
// g1 0.02, g2 -0.03, L 100, vertex elevation 100 and station 1000, 4 segments
// (or as many as the first argument says).
#include <windows.h>

#include <cstdio>
#include <string>

#include "main_window_search.h"

int wmain(int argc, wchar_t** argv) {
    HWND main = quindara::testing::WaitForQuindaraMainWindow();
    if (!main) return 1;
    // Edit ids 101 to 106 in the design; ComboBox1 is 301, Process 401.
    const wchar_t* inputs[] = {L"0.02", L"-0.03", L"100", L"100", L"1000", argc > 1 ? argv[1] : L"4"};
    for (int i = 0; i < 6; ++i) {
        HWND edit = GetDlgItem(main, 101 + i);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        for (const wchar_t* c = inputs[i]; *c; ++c) SendMessageW(edit, WM_CHAR, *c, 1);
    }
    HWND mode = GetDlgItem(main, 301);
    SendMessageW(mode, CB_SETCURSEL, 0, 0);
    SendMessageW(main, WM_COMMAND, MAKEWPARAM(301, CBN_SELCHANGE), reinterpret_cast<LPARAM>(mode));
    SendMessageW(GetDlgItem(main, 401), BM_CLICK, 0, 0);
    return 0;
}
