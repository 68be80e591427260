// What the main window's in-process tests share: the application with its
// real main window, message pumping, reading the controls as Windows shows
// them (window texts, styles, fonts), and a recorder of message boxes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "application.h"
#include "main_form.h"

namespace quindara::testing {

inline std::wstring W(const Text& t) { return std::wstring(t.begin(), t.end()); }
inline Text T(const std::wstring& s) { return Text(s.begin(), s.end()); }

// Handles everything waiting, a few times over, so that messages posted by
// the handlers of earlier ones (a release, a repaint) are handled too.
inline void Pump() {
    for (int round = 0; round < 5; ++round) {
        ui::Application::Instance().ProcessMessages();
        Sleep(10);
    }
}

inline std::wstring WindowText(HWND hwnd) {
    int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return text;
}

inline bool HasStyle(HWND hwnd, LONG style) { return (GetWindowLongW(hwnd, GWL_STYLE) & style) == style; }

// The font the window actually holds, as Windows reports it.
inline LOGFONTW WindowFont(HWND hwnd) {
    LOGFONTW lf{};
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    if (font) GetObjectW(font, sizeof lf, &lf);
    return lf;
}

// The main window as its design and FormCreate leave it, read once right
// after the window is made, before any test clicks, types or picks.
struct StartState {
    std::wstring editText[10];  // Edit1 to Edit10
    bool editReadOnly[10];
    bool editBold[10];
    bool editTabStop[10];
    int comboItem[3];  // ComboBox1 to ComboBox3
    std::wstring comboText[3];
    bool comboVisible[3];
    bool labelVisible[3];  // Label4 to Label6
    std::wstring label7;
    bool button1Enabled;
    int gridRows;
};

inline StartState& StartStateSeen() {
    static StartState state{};
    return state;
}

inline void ReadStartState(app::TForm1& f) {
    StartState& s = StartStateSeen();
    ui::Edit* edits[] = {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5,
                         &f.Edit6, &f.Edit7, &f.Edit8, &f.Edit9, &f.Edit10};
    for (int i = 0; i < 10; ++i) {
        HWND e = edits[i]->Handle();
        s.editText[i] = WindowText(e);
        s.editReadOnly[i] = HasStyle(e, ES_READONLY);
        s.editBold[i] = WindowFont(e).lfWeight >= FW_BOLD;
        s.editTabStop[i] = HasStyle(e, WS_TABSTOP);
    }
    ui::ComboBox* boxes[] = {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3};
    for (int i = 0; i < 3; ++i) {
        s.comboItem[i] = static_cast<int>(SendMessageW(boxes[i]->Handle(), CB_GETCURSEL, 0, 0));
        s.comboText[i] = WindowText(boxes[i]->Handle());
        s.comboVisible[i] = IsWindowVisible(boxes[i]->Handle()) != FALSE;
    }
    ui::Label* labels[] = {&f.Label4, &f.Label5, &f.Label6};
    for (int i = 0; i < 3; ++i) s.labelVisible[i] = IsWindowVisible(labels[i]->Handle()) != FALSE;
    s.label7 = WindowText(f.Label7.Handle());
    s.button1Enabled = IsWindowEnabled(f.Button1.Handle()) != FALSE;
    s.gridRows = f.StringGrid1.GetRowCount();
}

// The application and its main window, made once for the whole run, as the
// entry point makes them.
inline app::TForm1& MainWindow() {
    static bool made = false;
    if (!made) {
        made = true;
        ui::Application& application = ui::Application::Instance();
        application.Initialize();
        application.SetMainFormOnTaskBar(true);
        application.SetTitle(u"Quindara");
        application.CreateForm(app::Form1);
        app::Form1->Show();
        Pump();
        ReadStartState(*app::Form1);
    }
    return *app::Form1;
}

// A control's place in its parent's client area.
inline RECT ClientBounds(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Types a text into an edit the way the keyboard does, one WM_CHAR each.
inline void Type(HWND edit, const std::wstring& text) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
}

// Picks an item as the user does: the selection, then the notification the
// box sends its parent.
inline void Pick(ui::ComboBox& box, int index) {
    SendMessageW(box.Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(box.Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box.Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box.Handle()));
}

// Records every message box this thread opens and closes it with OK, as a
// user would: a CBT hook sees the box when it is activated.
class MessageBoxRecorder {
public:
    struct Box {
        std::wstring caption;
        std::wstring text;
        HWND owner;
        HWND captureWhenShown;
        HICON icon;
    };

    MessageBoxRecorder() {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~MessageBoxRecorder() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    const std::vector<Box>& Boxes() const { return boxes_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && current_) {
            HWND hwnd = reinterpret_cast<HWND>(wParam);
            wchar_t className[64] = {};
            GetClassNameW(hwnd, className, 64);
            if (std::wstring(className) == L"#32770") {
                Box box{WindowText(hwnd), {}, GetWindow(hwnd, GW_OWNER), GetCapture(), nullptr};
                // The box's text is its static control with text; the icon is a static with an icon.
                for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                    GetClassNameW(child, className, 64);
                    if (std::wstring(className) != L"Static") continue;
                    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                        box.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
                    else if (!WindowText(child).empty()) box.text = WindowText(child);
                }
                current_->boxes_.push_back(box);
                PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline MessageBoxRecorder* current_ = nullptr;
    HHOOK hook_;
    std::vector<Box> boxes_;
};

}  // namespace quindara::testing
