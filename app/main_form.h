// The main window: the inputs, the selection boxes, Process and Reset, the
// results, the point table, the status line and the Info menu. Its layout
// comes from the form design TFORM1; its behaviour is the core's commands
// run on the real controls.
#pragma once

#include <cstdint>

#include "beeper.h"
#include "button.h"
#include "combo_box.h"
#include "edit.h"
#include "form.h"
#include "form/form_controls.h"
#include "grid_host.h"
#include "label.h"
#include "menu.h"
#include "status_bar.h"

namespace quindara::app {

class TForm1 : public ui::Form {
public:
    TForm1();

    ui::Label Label1{L"Label1"}, Label2{L"Label2"}, Label3{L"Label3"}, Label4{L"Label4"}, Label5{L"Label5"},
        Label6{L"Label6"};
    ui::Edit Edit1{L"Edit1"}, Edit2{L"Edit2"}, Edit3{L"Edit3"}, Edit4{L"Edit4"}, Edit5{L"Edit5"};
    ui::Button Button1{L"Button1"};
    ui::Edit Edit6{L"Edit6"};
    ui::Button Button2{L"Button2"};
    ui::StatusBar StatusBar1{L"StatusBar1"};
    ui::Label Label7{L"Label7"};
    ui::Edit Edit7{L"Edit7"};
    ui::Label Label8{L"Label8"};
    ui::Edit Edit8{L"Edit8"};
    ui::MainMenu MainMenu1{L"MainMenu1"};
    ui::MenuItem About1{L"About1"};
    ui::Label Label9{L"Label9"}, Label10{L"Label10"};
    ui::Edit Edit9{L"Edit9"}, Edit10{L"Edit10"};
    ui::HostedStringGrid StringGrid1{L"StringGrid1"};
    ui::ComboBox ComboBox1{L"ComboBox1"}, ComboBox2{L"ComboBox2"}, ComboBox3{L"ComboBox3"};

    void Button1Click(ui::Component& sender);
    void Button2Click(ui::Component& sender);
    void About1Click(ui::Component& sender);
    void FormCreate(ui::Component& sender);
    void StringGrid1DrawCell(ui::StringGrid& sender, ui::Canvas& canvas, int ACol, int ARow, const RECT& Rect,
                             ui::GridDrawState State);
    void ComboBox1Change(ui::Component& sender);
    // WM_DPICHANGED: the window moved to a display of another density.
    void WMDpiChangedMsg(WPARAM wParam, LPARAM lParam);

    // The controls the core's commands work on.
    MainFormControls CommandControls();

private:
    // The grid's and the status bar's metrics and font sizes for a density.
    void SetGridMetrics(std::int32_t ppi);
    void SetStatusBarMetrics(std::int32_t ppi);

    ui::MessageBeeper beeper_;
};

// The one main window; set by the application before FormCreate runs.
extern TForm1* Form1;

// The density the main window is scaled to; 96 until the window scales.
extern std::int32_t CurrentPpi;

// The caption's and the status text's stored codes and offsets.
extern const std::int32_t kCaptionCodes[30];
extern const std::uint16_t kCaptionOffset;
extern const std::int32_t kStatusCodes[65];
extern const std::uint16_t kStatusOffset;

}  // namespace quindara::app
