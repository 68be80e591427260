// Sends a running Quindara.exe the density changes named on the command
// line, in turn, as Windows does when the window moves between monitors:
//   dpi_driver 144 96   (a round trip 96 -> 144 -> 96)
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "main_window_search.h"

int wmain(int argc, wchar_t** argv) {
    HWND main = quindara::testing::WaitForQuindaraMainWindow();
    if (!main) return 1;
    for (int i = 1; i < argc; ++i) {
        const WORD ppi = static_cast<WORD>(std::wcstol(argv[i], nullptr, 10));
        // The suggested rectangle is not read by the window.
        SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(ppi, ppi), 0);
        Sleep(300);
    }
    return 0;
}
