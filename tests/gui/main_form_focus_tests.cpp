// The main window keeps the keyboard focus in one of its controls, as a
// dialog does: given back when the window is activated again, whatever took
// the activation away, and passed on to the next tab stop when the focused
// control is hidden or disabled, but only while the window is active. The
// real window is driven with the messages Windows sends (activation, the
// button's notification that Enter or a click sends).
#include <gtest/gtest.h>

#include <functional>

#include "main_form_test_support.h"

namespace quindara::testing {
namespace {

using app::TForm1;

void Activate(HWND hwnd) {
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    Pump();
}

// A top-level window of this thread that takes the activation.
class OtherWindow {
public:
    OtherWindow()
        : hwnd_(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 120, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~OtherWindow() { DestroyWindow(hwnd_); }
    HWND Handle() const { return hwnd_; }

private:
    HWND hwnd_;
};

// Back to the start-up state with the crest example entered and the window active.
void ReadyForProcess(TForm1& f) {
    Activate(f.Handle());
    SendMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(f.Button2.Handle()), BN_CLICKED),
                 reinterpret_cast<LPARAM>(f.Button2.Handle()));
    Type(f.Edit1.Handle(), L"0.02");
    Type(f.Edit2.Handle(), L"-0.03");
    Type(f.Edit3.Handle(), L"100");
    Type(f.Edit4.Handle(), L"100");
    Type(f.Edit5.Handle(), L"1000");
    Pick(f.ComboBox1, 0);
    Type(f.Edit6.Handle(), L"4");
    Pump();
}

// Process as the focused button's Enter sends it: the button's notification.
void RunProcess(TForm1& f) {
    SendMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(f.Button1.Handle()), BN_CLICKED),
                 reinterpret_cast<LPARAM>(f.Button1.Handle()));
    Pump();
}

TEST(MainWindowFocus, AControlHiddenOrDisabledWithTheFocusPassesItToTheNextTabStop) {
    TForm1& f = MainWindow();
    struct Case {
        const char* name;
        ui::Control* focused;  // hidden or disabled by Process
        ui::Control* next;
    };
    const Case cases[] = {
        // focused control (what Process does to it), the next tab stop
        {"ComboBox3 (hidden)", &f.ComboBox3, &f.Edit4},
        {"ComboBox2 (hidden)", &f.ComboBox2, &f.Edit5},
        {"ComboBox1 (hidden)", &f.ComboBox1, &f.Edit6},
        {"Button1 (disabled)", &f.Button1, &f.Button2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyForProcess(f);
        SetFocus(c.focused->Handle());
        ASSERT_EQ(GetFocus(), c.focused->Handle());
        RunProcess(f);
        ASSERT_EQ(WindowText(f.Edit10.Handle()), L"99.400") << "Process ran";
        EXPECT_EQ(GetFocus(), c.next->Handle()) << "focus on control id " << GetDlgCtrlID(GetFocus());
    }
}

TEST(MainWindowFocus, AnInactiveWindowLeavesTheFocusAloneAndFindsTheNextTabStopWhenActivated) {
    TForm1& f = MainWindow();
    ReadyForProcess(f);
    SetFocus(f.Button1.Handle());
    OtherWindow other;
    Activate(other.Handle());
    ASSERT_EQ(GetActiveWindow(), other.Handle());
    RunProcess(f);
    EXPECT_FALSE(f.Button1.GetEnabled());
    EXPECT_EQ(GetActiveWindow(), other.Handle()) << "disabling Button1 took the activation";
    EXPECT_FALSE(IsChild(f.Handle(), GetFocus())) << "the focus went into the inactive window";
    Activate(f.Handle());
    EXPECT_EQ(GetFocus(), f.Button2.Handle()) << "focus on control id " << GetDlgCtrlID(GetFocus());
}

TEST(MainWindowFocus, TheFocusLeftIsGivenBackWhateverTookTheActivation) {
    TForm1& f = MainWindow();
    struct Case {
        const char* name;
        std::function<void()> away;  // takes the activation and gives it back
    };
    const Case cases[] = {
        {"another window, then the main window again",
         [&] {
             OtherWindow other;
             Activate(other.Handle());
             ASSERT_EQ(GetActiveWindow(), other.Handle());
             Activate(f.Handle());
         }},
        {"a modal message box owned by the main window",
         [&] {
             MessageBoxRecorder boxes;
             MessageBoxW(f.Handle(), L"text", L"caption", MB_OK);
             Pump();
             ASSERT_EQ(boxes.Boxes().size(), 1u);
         }},
        {"the form itself given the focus", [&] { SetFocus(f.Handle()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyForProcess(f);
        SetFocus(f.Edit3.Handle());
        c.away();
        EXPECT_EQ(GetActiveWindow(), f.Handle());
        EXPECT_EQ(GetFocus(), f.Edit3.Handle()) << "focus on control id " << GetDlgCtrlID(GetFocus());
    }
}

}  // namespace
}  // namespace quindara::testing
