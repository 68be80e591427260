// Sends a running Quindara.exe the density changes named on the command
// line, in turn, as Windows does when the window moves between monitors:
//   dpi_driver 144 96   (a round trip 96 -> 144 -> 96)
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

BOOL CALLBACK FindMain(HWND hwnd, LPARAM param) {
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER) && std::wstring(cls) == L"QuindaraForm") {
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    HWND main = nullptr;
    for (int tries = 0; tries < 200 && !main; ++tries) {
        EnumWindows(FindMain, reinterpret_cast<LPARAM>(&main));
        if (!main) Sleep(50);
    }
    if (!main) {
        std::fprintf(stderr, "no Quindara window\n");
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const WORD ppi = static_cast<WORD>(std::wcstol(argv[i], nullptr, 10));
        // The suggested rectangle is not read by the window.
        SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(ppi, ppi), 0);
        Sleep(300);
    }
    return 0;
}
