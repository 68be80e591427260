// The real Quindara.exe, started as its own process and used the way a user
// does: typing into the fields, picking from the boxes, clicking Process and
// Reset, and reading what the window shows. Only messages that Windows
// carries between processes are used (texts by WM_SETTEXT/WM_GETTEXT).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "real_input.h"

namespace {

namespace input = quindara::testing::input;

// The controls' ids in the main window's design.
enum : int {
    kEdit1 = 101, kEdit6 = 106, kEdit7 = 107, kEdit8 = 108, kEdit9 = 109, kEdit10 = 110,
    kLabel4 = 204, kLabel5 = 205, kLabel6 = 206, kLabel7 = 207,
    kComboBox1 = 301, kComboBox2 = 302, kComboBox3 = 303,
    kButton1 = 401, kButton2 = 402, kStatusBar1 = 601,
};

const std::wstring kCaption = L"برنامه پیاده سازی قوس های قائم";

std::wstring ProgramPath() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p = path;
    return p.substr(0, p.find_last_of(L"\\/") + 1) + L"Quindara.exe";
}

struct Found {
    DWORD pid;
    HWND window;
};

BOOL CALLBACK FindMain(HWND hwnd, LPARAM param) {
    auto* found = reinterpret_cast<Found*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (pid == found->pid && IsWindowVisible(hwnd) && std::wstring(cls) == L"QuindaraForm") {
        found->window = hwnd;
        return FALSE;
    }
    return TRUE;
}

std::wstring Text(HWND hwnd) {
    wchar_t buffer[512] = {};
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, nullptr);
    return buffer;
}

// The running program with its main window; closed at the end.
class Program {
public:
    Program() {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        std::wstring command = L"\"" + ProgramPath() + L"\"";
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_);
        if (!started_) return;
        WaitForInputIdle(pi_.hProcess, 10000);
        Found found{pi_.dwProcessId, nullptr};
        for (int tries = 0; tries < 200 && !found.window; ++tries) {
            EnumWindows(FindMain, reinterpret_cast<LPARAM>(&found));
            if (!found.window) Sleep(50);
        }
        window_ = found.window;
    }
    ~Program() {
        if (!started_) return;
        if (window_ && IsWindow(window_)) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(pi_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi_.hProcess, 1);
        CloseHandle(pi_.hThread);
        CloseHandle(pi_.hProcess);
    }
    bool Started() const { return started_ && window_; }
    HWND Window() const { return window_; }
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    // Closes the window as the user does and gives the exit code.
    DWORD CloseAndWait() {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        DWORD code = 0xFFFFFFFF;
        if (WaitForSingleObject(pi_.hProcess, 10000) == WAIT_OBJECT_0) GetExitCodeProcess(pi_.hProcess, &code);
        return code;
    }

    void Type(int id, const std::wstring& text) const {
        HWND edit = Item(id);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 1);
    }
    void SetText(int id, const std::wstring& text) const {
        SendMessageW(Item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    void Pick(int id, int item) const {
        SendMessageW(Item(id), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(id)));
    }
    void Click(int id) const { SendMessageW(Item(id), BM_CLICK, 0, 0); }
    std::wstring Read(int id) const { return Text(Item(id)); }
    // The control of the program that has the keyboard focus.
    HWND Focus() const { return input::FocusOfThread(window_); }
    bool ReadsSoon(int id, const std::wstring& text) const {
        return input::WaitUntil([&] { return Read(id) == text; });
    }
    // The program's visible forms that the main window owns: the about box.
    bool AboutBoxShown() const {
        struct Search {
            HWND owner;
            bool found;
        } search{window_, false};
        EnumWindows(
            [](HWND hwnd, LPARAM param) -> BOOL {
                auto* s = reinterpret_cast<Search*>(param);
                if (IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == s->owner) s->found = true;
                return !s->found;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    bool Visible(int id) const { return IsWindowVisible(Item(id)) != FALSE; }

private:
    bool started_ = false;
    PROCESS_INFORMATION pi_{};
    HWND window_ = nullptr;
};

void EnterCrestExample(const Program& p, const std::wstring& sep) {
    p.Type(kEdit1, L"0" + sep + L"02");
    p.SetText(102, L"-0" + sep + L"03");
    p.SetText(103, L"100");
    p.SetText(104, L"100");
    p.SetText(105, L"1000");
    p.Pick(kComboBox1, 0);
    p.Type(kEdit6, L"4");
}

TEST(Program, StartsWithItsCaptionStatusAndStartState) {
    Program p;
    ASSERT_TRUE(p.Started()) << "Quindara.exe did not show its main window";
    EXPECT_EQ(Text(p.Window()), kCaption);
    std::wstring status = p.Read(kStatusBar1);
    ASSERT_EQ(status.size(), 66u) << "one blank and 65 characters";
    EXPECT_EQ(status[0], L' ');
    // Read before anything is typed, picked or clicked.
    for (int id = kEdit1; id <= kEdit10; ++id) {
        EXPECT_EQ(p.Read(id), L"") << "Edit" << id - 100;
        EXPECT_EQ((GetWindowLongW(p.Item(id), GWL_STYLE) & ES_READONLY) != 0, id >= kEdit7)
            << "Edit" << id - 100 << " read-only";
    }
    // box id, item selected, its text
    const std::pair<int, std::pair<int, const wchar_t*>> boxes[] = {
        {kComboBox1, {1, L"طول هر پاره خط"}}, {kComboBox2, {0, L"متراژ راس"}}, {kComboBox3, {0, L"ارتفاع راس"}}};
    for (const auto& [id, selected] : boxes) {
        EXPECT_EQ(SendMessageW(p.Item(id), CB_GETCURSEL, 0, 0), selected.first) << "box " << id;
        EXPECT_EQ(p.Read(id), selected.second) << "box " << id;
        EXPECT_TRUE(p.Visible(id)) << "box " << id;
    }
    EXPECT_EQ(p.Read(kLabel7), L"تعداد پاره خط ها");
    for (int id : {kLabel4, kLabel5, kLabel6}) EXPECT_FALSE(p.Visible(id)) << "label " << id;
    EXPECT_TRUE(IsWindowEnabled(p.Item(kButton1)));
    EXPECT_EQ(p.CloseAndWait(), 0u) << "closing the main window ends the program with code 0";
}

TEST(Program, CrestExampleProcessAndReset) {
    Program p;
    ASSERT_TRUE(p.Started());
    EnterCrestExample(p, L".");
    EXPECT_EQ(p.Read(kLabel7), L"طول هر پاره خط");
    p.Click(kButton1);
    // id, text shown after Process
    const std::pair<int, const wchar_t*> shown[] = {
        {kEdit7, L"25"},          {kEdit8, L"40.000"},        {kEdit9, L"990.000"}, {kEdit10, L"99.400"},
        {kLabel4, L"ارتفاع راس"}, {kLabel5, L"متراژ راس"},   {kLabel6, L"تعداد پاره خط ها"},
    };
    for (auto [id, text] : shown) EXPECT_EQ(p.Read(id), text) << "control " << id;
    EXPECT_FALSE(IsWindowEnabled(p.Item(kButton1)));
    for (int id = kEdit1; id <= kEdit7; ++id)
        EXPECT_TRUE(GetWindowLongW(p.Item(id), GWL_STYLE) & ES_READONLY) << "Edit" << id - 100 << " locked";
    for (int id : {kComboBox1, kComboBox2, kComboBox3}) EXPECT_FALSE(p.Visible(id)) << "box " << id;
    for (int id : {kLabel4, kLabel5, kLabel6}) EXPECT_TRUE(p.Visible(id)) << "label " << id;

    p.Click(kButton2);
    for (int id : {kEdit7, kEdit8, kEdit9, kEdit10}) EXPECT_EQ(p.Read(id), L"") << "control " << id;
    EXPECT_EQ(p.Read(kEdit1), L"0.02");
    EXPECT_TRUE(IsWindowEnabled(p.Item(kButton1)));
    for (int id = kEdit1; id <= kEdit7; ++id)
        EXPECT_FALSE(GetWindowLongW(p.Item(id), GWL_STYLE) & ES_READONLY) << "Edit" << id - 100 << " unlocked";
    for (int id : {kComboBox1, kComboBox2, kComboBox3}) EXPECT_TRUE(p.Visible(id)) << "box " << id;
    EXPECT_EQ(p.CloseAndWait(), 0u);
}

TEST(Program, RejectedFieldShowsQuestionMark) {
    Program p;
    ASSERT_TRUE(p.Started());
    p.Type(kEdit1, L"abc");
    p.Click(kButton1);
    EXPECT_EQ(p.Read(kEdit1), L"?");
    EXPECT_TRUE(IsWindowEnabled(p.Item(kButton1)));
    EXPECT_TRUE(p.Visible(kComboBox1));
}

// The user's separator, set in the registry as the regional settings keep
// it, is read when the program starts.
class CommaLocale {
public:
    CommaLocale() {
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, KEY_READ | KEY_WRITE, &key_);
        wchar_t old[16] = {};
        DWORD size = sizeof old;
        had_ = RegQueryValueExW(key_, L"sDecimal", nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
        old_ = old;
        RegSetValueExW(key_, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(L","), 4);
    }
    ~CommaLocale() {
        if (had_) RegSetValueExW(key_, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(old_.c_str()),
                                 static_cast<DWORD>((old_.size() + 1) * sizeof(wchar_t)));
        else RegDeleteValueW(key_, L"sDecimal");
        RegCloseKey(key_);
    }

private:
    HKEY key_ = nullptr;
    bool had_ = false;
    std::wstring old_;
};

TEST(Program, CommaFromTheRegionalSettings) {
    CommaLocale comma;
    Program p;
    ASSERT_TRUE(p.Started());
    EnterCrestExample(p, L",");
    p.Click(kButton1);
    EXPECT_EQ(p.Read(kEdit8), L"40,000");
    EXPECT_EQ(p.Read(kEdit10), L"99,400");
    p.Click(kButton2);
    p.Type(kEdit1, L"0.02");
    p.Click(kButton1);
    EXPECT_EQ(p.Read(kEdit1), L"?") << "with a comma as separator the full stop is rejected";
}

// ---------------------------------------------------------------------------
// The keyboard focus, driven by real keys and mouse buttons (SendInput).

// The Info item, the first on the menu bar just above the client area.
POINT InfoItem(HWND main) {
    POINT client{0, 0};
    ClientToScreen(main, &client);
    return POINT{client.x + 12, client.y - GetSystemMetrics(SM_CYMENU) / 2};
}

TEST(ProgramFocus, KeysTypedRightAfterStartGoToEdit1) {
    Program p;
    ASSERT_TRUE(p.Started());
    input::TypeKeys(L"0.02");
    p.ReadsSoon(kEdit1, L"0.02");
    EXPECT_EQ(p.Read(kEdit1), L"0.02") << "the keys typed right after start";
    EXPECT_EQ(p.Focus(), p.Item(kEdit1));
}

// Ways of leaving the main window and coming back to it.
enum class Away { AboutBoxClosedWithAltF4, OtherWindowThenTitleBarClicked };

// A window of this (the test's) process that takes the activation.
HWND MakeOtherWindow() {
    return CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 120,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void PumpOwn() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(20);
}

TEST(ProgramFocus, TheFocusComesBackWhenTheMainWindowIsActivatedAgain) {
    const struct {
        const char* name;
        Away away;
    } cases[] = {
        {"Info, then the about box closed with Alt+F4", Away::AboutBoxClosedWithAltF4},
        {"another window, then the main window's title bar clicked", Away::OtherWindowThenTitleBarClicked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        ASSERT_TRUE(p.Started());
        input::LeftClick(input::CentreOf(p.Item(103)));
        input::TypeKeys(L"12");
        ASSERT_TRUE(p.ReadsSoon(103, L"12")) << "the click put the focus in Edit3";
        if (c.away == Away::AboutBoxClosedWithAltF4) {
            input::LeftClick(InfoItem(p.Window()));
            ASSERT_TRUE(input::WaitUntil([&] { return p.AboutBoxShown(); })) << "Info opened no box";
            input::WaitUntil([&] { return p.Focus() != p.Item(103); });
            input::PressKey(VK_F4, {VK_MENU});
            ASSERT_TRUE(input::WaitUntil([&] { return !p.AboutBoxShown(); })) << "Alt+F4 left the box open";
        } else {
            HWND other = MakeOtherWindow();
            SetForegroundWindow(other);
            ASSERT_TRUE(input::WaitUntil([&] { return GetForegroundWindow() == other; }, 3000, PumpOwn));
            RECT frame;
            GetWindowRect(p.Window(), &frame);
            // The title bar, left of its buttons, away from the other window.
            input::LeftClick(POINT{(frame.left + frame.right) / 2, frame.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2},
                             PumpOwn);
            ASSERT_TRUE(input::WaitUntil([&] { return GetForegroundWindow() == p.Window(); }, 3000, PumpOwn));
            DestroyWindow(other);
        }
        input::TypeKeys(L"3");
        EXPECT_TRUE(p.ReadsSoon(103, L"123")) << "the keys after coming back went elsewhere";
        EXPECT_EQ(p.Focus(), p.Item(103));
    }
}

// Tab from Edit6 reaches Process; Enter presses it. Process disables the
// button that has the focus, so the focus moves on to Reset, which Enter
// presses too (a button that took the focus without Tab); Reset puts the
// focus in Edit1.
TEST(ProgramFocus, EnterPressesTheFocusedButtonAndTheFocusMovesOnFromADisabledOne) {
    Program p;
    ASSERT_TRUE(p.Started());
    EnterCrestExample(p, L".");
    input::LeftClick(input::CentreOf(p.Item(kEdit6)));
    ASSERT_TRUE(input::WaitUntil([&] { return p.Focus() == p.Item(kEdit6); }));
    input::PressKey(VK_TAB);
    ASSERT_TRUE(input::WaitUntil([&] { return p.Focus() == p.Item(kButton1); })) << "Tab from Edit6 reaches Process";
    input::PressKey(VK_RETURN);
    EXPECT_TRUE(p.ReadsSoon(kEdit10, L"99.400")) << "Enter on the focused Process button runs Process";
    EXPECT_FALSE(IsWindowEnabled(p.Item(kButton1)));
    EXPECT_TRUE(input::WaitUntil([&] { return p.Focus() == p.Item(kButton2); }))
        << "the focus left the disabled button for the next tab stop";
    input::PressKey(VK_RETURN);
    EXPECT_TRUE(p.ReadsSoon(kEdit10, L"")) << "Enter on the focused Reset button runs Reset";
    EXPECT_TRUE(IsWindowEnabled(p.Item(kButton1)));
    EXPECT_TRUE(input::WaitUntil([&] { return p.Focus() == p.Item(kEdit1); }));
}

}  // namespace
