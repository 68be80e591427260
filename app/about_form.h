// The about box: the program's and the maker's icons beside the program
// text, the maker's text (a link to the maker's web page) and the build
// date. It exists at most once, is laid out once for the density it was
// opened at, can be dragged by its surface and closes itself as soon as it
// loses activation.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "form.h"
#include "icon.h"
#include "label.h"
#include "tool_tip.h"

namespace quindara::app {

// A window message as the form's message handlers receive it.
struct WindowMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

class TAboutForm : public ui::Form {
public:
    TAboutForm();

    ui::Label Label1{L"Label1"}, Label2{L"Label2"}, Label3{L"Label3"};

    void FormCreate(ui::Component& sender);
    void FormPaint(ui::Component& sender);
    void FormMouseDown(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void FormDestroy(ui::Component& sender);
    void Label2Click(ui::Component& sender);

    // Replaces the inherited activation handling: losing activation closes
    // the box. The message's result stays 0.
    void WMActivateMsg(WindowMessage& message);

    const ui::ToolTip& Label2Hint() const { return label2Hint_; }

private:
    ui::ToolTip label2Hint_;
};

// The one about box, or null. Set before FormCreate runs, cleared by FormDestroy.
extern TAboutForm* AboutForm;
// The density the about box is laid out and painted for; the Info item
// copies the main window's into it before opening the box.
extern std::int32_t AboutPpi;
// The program's and the maker's icons at the box's icon size; they live
// exactly as long as the box.
extern std::unique_ptr<ui::Icon> AppIcon;
extern std::unique_ptr<ui::Icon> MakerIcon;

// The shell call that opens the web page; tests put a recorder in its place.
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
extern ShellExecuteFunction OpenWithShell;
// ShellExecuteW from shell32.dll, loaded on the first call.
HINSTANCE WINAPI ShellExecuteOnDemand(HWND hwnd, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                      LPCWSTR directory, INT show);

}  // namespace quindara::app
