// The about box of the real program, started as a separate process and
// driven as a user would: the Info menu chosen several times, a click on the
// main window, a drag with the mouse, and closing the program while the box
// is open. The program is QUINDARA_EXE, or Quindara.exe beside this test.
#include <windows.h>

#include <string>
#include <vector>

#include "about_texts.h"
#include "grid_check.h"

namespace quindara::testing {
namespace {

std::wstring ProgramPath() {
    wchar_t path[MAX_PATH];
    if (GetEnvironmentVariableW(L"QUINDARA_EXE", path, MAX_PATH)) return path;
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring own = path;
    return own.substr(0, own.find_last_of(L"\\/") + 1) + L"Quindara.exe";
}

struct Program {
    PROCESS_INFORMATION process{};
    bool started = false;

    Program() {
        // Joins this process to the desktop before looking for windows on it.
        GetDesktopWindow();
        std::wstring command = L"\"" + ProgramPath() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                 &process) != FALSE;
        if (started) WaitForInputIdle(process.hProcess, 10000);
    }
    ~Program() {
        if (!started) return;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 99);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    // The program's visible top-level windows of our form class.
    std::vector<HWND> Forms() const {
        struct Found {
            DWORD pid;
            std::vector<HWND> windows;
        } found{process.dwProcessId, {}};
        EnumWindows(Collect<Found>, reinterpret_cast<LPARAM>(&found));
        return found.windows;
    }
    // A callback of the system's calling convention (a lambda is not one on
    // 32-bit x86).
    template <class Found>
    static BOOL CALLBACK Collect(HWND hwnd, LPARAM param) {
        auto* f = reinterpret_cast<Found*>(param);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        wchar_t cls[64];
        GetClassNameW(hwnd, cls, 64);
        if (pid == f->pid && std::wstring(cls) == L"QuindaraForm" && IsWindowVisible(hwnd))
            f->windows.push_back(hwnd);
        return TRUE;
    }
    HWND MainWindow() const {
        for (HWND w : Forms())
            if (!GetWindow(w, GW_OWNER)) return w;
        return nullptr;
    }
    std::vector<HWND> AboutBoxes() const {
        std::vector<HWND> boxes;
        for (HWND w : Forms())
            if (GetWindow(w, GW_OWNER)) boxes.push_back(w);
        return boxes;
    }
};

// Waits until the condition holds or the time (in milliseconds) is up.
template <typename Condition>
bool WaitFor(Condition condition, int milliseconds = 3000) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (condition()) return true;
        Sleep(20);
    }
    return condition();
}


void MouseAt(int x, int y, DWORD flags) {
    SetCursorPos(x, y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
    Sleep(50);
}

// Clicks the Info item, the first on the menu bar just above the client area.
void ChooseInfo(HWND main) {
    POINT client{0, 0};
    ClientToScreen(main, &client);
    const int x = client.x + 12, y = client.y - GetSystemMetrics(SM_CYMENU) / 2;
    MouseAt(x, y, MOUSEEVENTF_LEFTDOWN);
    MouseAt(x, y, MOUSEEVENTF_LEFTUP);
}

std::vector<std::wstring> LabelTexts(HWND box) {
    std::vector<std::wstring> texts;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[64];
        GetClassNameW(child, cls, 64);
        if (std::wstring(cls) != L"QuindaraLabel") continue;
        wchar_t text[128] = L"";
        GetWindowTextW(child, text, 128);
        texts.push_back(text);
    }
    return texts;
}

std::wstring Wide(const Text& t) { return std::wstring(t.begin(), t.end()); }

TEST(AboutProgram, TheRealProgramOpensOneBoxClosesItAndEndsWithItOpen) {
    Program program;
    ASSERT_TRUE(program.started);
    HWND main = nullptr;
    // Wine takes its time to start a program, under emulation seconds more.
    ASSERT_TRUE(WaitFor([&] { return (main = program.MainWindow()) != nullptr; }, 60000));

    ChooseInfo(main);
    EXPECT_TRUE(WaitFor([&] { return program.AboutBoxes().size() == 1; }));
    // Choosing Info again activates the main window first, which closes the
    // box; whatever the menu then does, there is never a second box.
    for (int choice = 2; choice <= 4; ++choice) {
        SCOPED_TRACE("Info chosen " + std::to_string(choice) + " times");
        ChooseInfo(main);
        for (int look = 0; look < 10; ++look) {
            EXPECT_LE(program.AboutBoxes().size(), size_t{1});
            Sleep(50);
        }
    }
    for (int tries = 0; tries < 3 && program.AboutBoxes().empty(); ++tries) {
        ChooseInfo(main);
        WaitFor([&] { return program.AboutBoxes().size() == 1; });
    }
    std::vector<HWND> boxes = program.AboutBoxes();
    ASSERT_TRUE(boxes.size() == 1);
    HWND box = boxes[0];
    EXPECT_EQ(GetWindowTextLengthW(box), 0);
    EXPECT_TRUE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // The labels show the decoded texts (their z-order is not their design order).
    std::vector<std::wstring> texts = LabelTexts(box);
    EXPECT_EQ(texts.size(), size_t{3});
    for (const Text& expected : {app::ProgramText(), app::MakerText(), app::BuildDateText()}) {
        bool shown = false;
        for (const std::wstring& t : texts) shown = shown || t == Wide(expected);
        EXPECT_TRUE(shown) << "not shown: " << Wide(expected);
    }

    // Dragging the surface (bottom-left corner, away from the labels) with the mouse.
    RECT before, client;
    GetWindowRect(box, &before);
    GetClientRect(box, &client);
    POINT grip{4, client.bottom - 4};
    ClientToScreen(box, &grip);
    MouseAt(grip.x, grip.y, MOUSEEVENTF_LEFTDOWN);
    MouseAt(grip.x + 20, grip.y + 15, MOUSEEVENTF_MOVE);
    MouseAt(grip.x + 40, grip.y + 30, MOUSEEVENTF_MOVE);
    MouseAt(grip.x + 40, grip.y + 30, MOUSEEVENTF_LEFTUP);
    RECT after{};
    WaitFor([&] {
        GetWindowRect(box, &after);
        return after.left != before.left;
    });
    EXPECT_EQ(after.left - before.left, 40L);
    EXPECT_EQ(after.top - before.top, 30L);
    EXPECT_TRUE(IsWindow(box));

    // A click on the main window's title bar takes activation: the box closes.
    RECT mainRect;
    GetWindowRect(main, &mainRect);
    const int titleX = mainRect.left + 60, titleY = mainRect.top + 8;
    MouseAt(titleX, titleY, MOUSEEVENTF_LEFTDOWN);
    MouseAt(titleX, titleY, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); })) << "the box is still there after a click on the main window";
    EXPECT_EQ(program.AboutBoxes().size(), size_t{0});

    // Open again, then end the program with the box open: it exits cleanly.
    ChooseInfo(main);
    EXPECT_TRUE(WaitFor([&] { return program.AboutBoxes().size() == 1; }));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(program.process.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD code = 12345;
    GetExitCodeProcess(program.process.hProcess, &code);
    EXPECT_EQ(code, DWORD{0});
}

}  // namespace
}  // namespace quindara::testing
