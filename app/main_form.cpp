#include "main_form.h"

#include "about_form.h"
#include "application.h"
#include "form/decode_text.h"
#include "form/density.h"
#include "form/main_form_commands.h"
#include "grid_drawing.h"

namespace quindara::app {

TForm1* Form1 = nullptr;
std::int32_t CurrentPpi = 96;

// "برنامه پیاده سازی قوس های قائم": a program for setting out vertical curves.
const std::int32_t kCaptionCodes[30] = {
    28508248, 28967009, 29425782, 29884503, 30343285, 30802039, 31324752, 31719598, 32178428,
    32637015, 33095775, 33554551, 34077264, 34472035, 34930775, 35389538, 35848444, 36371024,
    36765810, 37224568, 37683299, 38206032, 38600823, 39059543, 39518460, 40041040, 40435826,
    40894551, 41353302, 41812085};
const std::uint16_t kCaptionOffset = 0x05D0;

// "شیب ها را به صورت نسبت بنویسید، مانند 0.02 برای دو درصد سر بالایی":
// grades are entered as ratios, 0.02 for a rise of two in a hundred.
const std::int32_t kStatusCodes[65] = {
    46399523, 46858427, 47317015, 47839759, 48234550, 48693270, 49216015, 49610784, 50069526,
    50592271, 50987031, 51445814, 51968527, 52363300, 52822071, 53280800, 53739545, 54262287,
    54657077, 55115810, 55574551, 56033305, 56556047, 56950807, 57409589, 57868343, 58327227,
    58785826, 59244731, 59703326, 60227579, 60684815, 61079604, 61538326, 61997109, 62455861,
    62914590, 63437327, 63896095, 64354845, 64813599, 65272353, 65731087, 66125847, 66584608,
    67043350, 67502267, 68024847, 68419614, 68878391, 69401103, 69795870, 70254624, 70713380,
    71172126, 71694863, 72089634, 72548384, 73071119, 73465879, 73924630, 74383411, 74842134,
    75301051, 75759803};
const std::uint16_t kStatusOffset = 0x0611;

namespace {
// Grid metrics at 96 pixels per inch.
constexpr int kRowHeight = 24;
constexpr int kColumnWidth = 80;
constexpr int kNumberColumnWidth = 32;
constexpr int kDescriptionColumnWidth = 128;
constexpr int kStatusBarHeight = 32;

int ScreenPixelsPerInch() {
    HDC screen = GetDC(nullptr);
    int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return ppi;
}
}  // namespace

TForm1::TForm1() : Form(L"Form1", L"TFORM1") {
    for (ui::Component* c : std::initializer_list<ui::Component*>{
             &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
             &Button1, &Edit6, &Button2, &StatusBar1, &Label7, &Edit7, &Label8, &Edit8, &MainMenu1, &About1,
             &Label9, &Label10, &Edit9, &Edit10, &StringGrid1, &ComboBox1, &ComboBox2, &ComboBox3})
        Publish(*c);
    PublishHandler(L"Button1Click", [this](ui::Component& s) { Button1Click(s); });
    PublishHandler(L"Button2Click", [this](ui::Component& s) { Button2Click(s); });
    PublishHandler(L"About1Click", [this](ui::Component& s) { About1Click(s); });
    PublishHandler(L"FormCreate", [this](ui::Component& s) { FormCreate(s); });
    PublishHandler(L"ComboBox1Change", [this](ui::Component& s) { ComboBox1Change(s); });
    HandleWindowMessage(WM_DPICHANGED, [this](WPARAM wParam, LPARAM lParam) -> LRESULT {
        WMDpiChangedMsg(wParam, lParam);
        return 0;
    });
    StringGrid1.Grid().OnDrawCell = [this](ui::StringGrid& grid, ui::Canvas& canvas, int col, int row,
                                           const RECT& rect, ui::GridDrawState state) {
        StringGrid1DrawCell(grid, canvas, col, row, rect, state);
    };
}

MainFormControls TForm1::CommandControls() {
    return MainFormControls{Edit1,  Edit2,     Edit3,     Edit4,     Edit5,   Edit6,       Edit7,
                            Edit8,  Edit9,     Edit10,    Label4,    Label5,  Label6,      Label7,
                            ComboBox1, ComboBox2, ComboBox3, Button1, StringGrid1, beeper_};
}

void TForm1::FormCreate(ui::Component&) {
    SetDoubleBuffered(true);

    // Laid out for 96 pixels per inch; scaled to the display's density.
    CurrentPpi = 96;
    int ppi = ScreenPixelsPerInch();
    RescaleWindow(ppi, CurrentPpi);
    CurrentPpi = ppi;

    ui::StringGrid& grid = StringGrid1.Grid();
    grid.SetRowCount(2);
    grid.SetColCount(5);
    SetGridMetrics(CurrentPpi);
    SetStatusBarMetrics(CurrentPpi);

    WriteGridHeaders(StringGrid1);

    SetCaption(DecodeText(kCaptionCodes, kCaptionOffset));
    StatusBar1.SetPanelText(0, u" " + DecodeText(kStatusCodes, kStatusOffset));
}

void TForm1::SetGridMetrics(std::int32_t ppi) {
    ui::StringGrid& grid = StringGrid1.Grid();
    grid.SetDefaultRowHeight(ScaledSize(ppi, kRowHeight));
    for (int col = 1; col < grid.ColCount(); ++col) grid.SetColWidth(col, ScaledSize(ppi, kColumnWidth));
    grid.SetColWidth(0, ScaledSize(ppi, kNumberColumnWidth));
    grid.SetColWidth(4, ScaledSize(ppi, kDescriptionColumnWidth));
    grid.SetFontSize(GetFont().Size());
}

void TForm1::SetStatusBarMetrics(std::int32_t ppi) {
    StatusBar1.SetHeight(ScaledSize(ppi, kStatusBarHeight));
    StatusBar1.GetFont().SetSize(GetFont().Size());
}

void TForm1::WMDpiChangedMsg(WPARAM wParam, LPARAM) {
    RECT outer;
    GetWindowRect(Handle(), &outer);
    const std::int32_t W = outer.right - outer.left;
    const std::int32_t H = outer.bottom - outer.top;
    const std::int32_t d = LOWORD(wParam);

    // Always through the 96 layout, never in one step between densities.
    RescaleWindow(96, CurrentPpi);
    RescaleWindow(d, 96);

    // The window keeps the size the user gave it, in proportion to the
    // density, and its place.
    const std::int32_t newWidth = RescaledSize(W, d, CurrentPpi);
    const std::int32_t newHeight = RescaledSize(H, d, CurrentPpi);
    SetWindowPos(Handle(), nullptr, 0, 0, newWidth, newHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);

    SetStatusBarMetrics(d);
    SetGridMetrics(d);
    CurrentPpi = d;
}

void TForm1::Button1Click(ui::Component&) {
    MainFormControls controls = CommandControls();
    Process(controls);
    // Processed: the keys go to the results at once (Ctrl+C copies the
    // table, the arrows move through it), and an Enter that follows the one
    // that ran Process (pressed again, or held) finds no button to press:
    // left on the next tab stop, Reset, it would clear the results.
    if (!Button1.GetEnabled()) FocusControl(StringGrid1);
}

void TForm1::Button2Click(ui::Component&) {
    MainFormControls controls = CommandControls();
    Reset(controls);
}

void TForm1::ComboBox1Change(ui::Component&) {
    MainFormControls controls = CommandControls();
    SwitchMode(controls);
}

void TForm1::About1Click(ui::Component&) {
    // The box is laid out once, when it is made, for the density of this moment.
    AboutPpi = CurrentPpi;
    if (!AboutForm) ui::Application::Instance().CreateForm(AboutForm);
    AboutForm->SetStayOnTop(true);
    AboutForm->SetPosition(ui::FormPosition::MainFormCenter);
    AboutForm->Show();
}

void TForm1::StringGrid1DrawCell(ui::StringGrid& sender, ui::Canvas& canvas, int ACol, int ARow, const RECT& Rect,
                                 ui::GridDrawState State) {
    app::StringGrid1DrawCell(sender, canvas, ACol, ARow, Rect, State, GetFont().Size());
}

}  // namespace quindara::app
