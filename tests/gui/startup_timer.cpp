// Measures how long a program takes from its start until its first visible
// top-level window exists and has painted: starts it, watches for the
// window, closes it, and repeats. Prints every run and the median in ms.
//
//   startup_timer <program.exe> <runs>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD pid;
    HWND window;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == search->pid && IsWindowVisible(hwnd)) {
        search->window = hwnd;
        return FALSE;
    }
    return TRUE;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency) {
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: startup_timer <program.exe> <runs>\n");
        return 2;
    }
    const int runs = _wtoi(argv[2]);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        LARGE_INTEGER start, shown;
        QueryPerformanceCounter(&start);
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            std::fwprintf(stderr, L"cannot start %ls\n", argv[1]);
            return 1;
        }
        Search search{pi.dwProcessId, nullptr};
        while (!search.window) {
            EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
            if (!search.window) Sleep(1);
        }
        // Shown means painted too: the window answers once its first paint is done.
        DWORD_PTR ignored;
        SendMessageTimeoutW(search.window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
        QueryPerformanceCounter(&shown);
        times.push_back(Seconds(start, shown, frequency) * 1000.0);
        PostMessageW(search.window, WM_CLOSE, 0, 0);
        WaitForSingleObject(pi.hProcess, 10000);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        std::wprintf(L"run %d: %.1f ms\n", run + 1, times.back());
    }
    std::sort(times.begin(), times.end());
    std::wprintf(L"median: %.1f ms\n", times[times.size() / 2]);
    return 0;
}
