// The main window as the user meets it: built from its design, in its
// start-up state, then driven through its real controls with window
// messages, and read back as Windows shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "main_form_test_support.h"

namespace quindara::testing {
namespace {

using app::TForm1;

// Decoded from the stored codes at start; written out here from the text
// we chose, not from the codes.
const std::wstring kCaption = L"برنامه پیاده سازی قوس های قائم";
const std::wstring kStatus = L" شیب ها را به صورت نسبت بنویسید، مانند 0.02 برای دو درصد سر بالایی";

const std::wstring kModeCount = L"تعداد پاره خط ها";
const std::wstring kModeLength = L"طول هر پاره خط";

std::vector<ui::Edit*> Edits(TForm1& f) {
    return {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit7, &f.Edit8, &f.Edit9, &f.Edit10};
}

bool IsBold(HWND hwnd) { return WindowFont(hwnd).lfWeight >= FW_BOLD; }
bool IsReadOnly(HWND hwnd) { return HasStyle(hwnd, ES_READONLY); }

// Back to the start-up state between tests: Reset, texts cleared, the
// start-up selections, and Edit7 locked again as at start.
void StartAfresh(TForm1& f) {
    f.Button2.Click();
    for (ui::Edit* e : Edits(f)) SetWindowTextW(e->Handle(), L"");
    f.Edit7.SetReadOnly(true);
    Pick(f.ComboBox1, 1);
    Pick(f.ComboBox2, 0);
    Pick(f.ComboBox3, 0);
    Pump();
}

// The crest example: g1 0.02, g2 -0.03, L 100, the vertex at elevation
// 100 and station 1000, four segments.
void EnterCrestExample(TForm1& f, const std::wstring& sep = L".") {
    Type(f.Edit1.Handle(), L"0" + sep + L"02");
    Type(f.Edit2.Handle(), L"-0" + sep + L"03");
    Type(f.Edit3.Handle(), L"100");
    Type(f.Edit4.Handle(), L"100");
    Type(f.Edit5.Handle(), L"1000");
    Pick(f.ComboBox1, 0);
    Type(f.Edit6.Handle(), L"4");
}

TEST(MainWindowStart, CaptionAndStatusTextComeFromTheStoredCodes) {
    TForm1& f = MainWindow();
    EXPECT_EQ(WindowText(f.Handle()), kCaption);
    EXPECT_EQ(kCaption.size(), 30u);
    EXPECT_EQ(WindowText(f.StatusBar1.Handle()), kStatus) << "the status line starts with one blank";
    EXPECT_EQ(kStatus.size(), 66u);
}

TEST(MainWindowStart, MainWindowOwnsTheTaskbarButtonTheApplicationWindowIsHidden) {
    TForm1& f = MainWindow();
    EXPECT_EQ(GetWindow(f.Handle(), GW_OWNER), nullptr) << "the main window has no owner";
    EXPECT_TRUE(GetWindowLongW(f.Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    HWND app = ui::Application::Instance().Handle();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(WindowText(app), L"") << "the hidden application window has an empty text";
    EXPECT_FALSE(IsWindowVisible(app));
    EXPECT_TRUE(GetWindowLongW(app, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) << "and no taskbar button";
    EXPECT_EQ(W(ui::Application::Instance().Title()), L"Quindara");
}

// Read from the window as it was made from its design, before any test
// touched it (see ReadStartState).
TEST(MainWindowStart, FieldsBoxesAndButtonsAreInTheirStartState) {
    TForm1& f = MainWindow();
    const StartState& s = StartStateSeen();
    for (int n = 1; n <= 10; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        EXPECT_EQ(s.editText[i], L"") << "Edit" << n;
        EXPECT_EQ(s.editReadOnly[i], n >= 7) << "Edit" << n << " read-only";
        EXPECT_FALSE(s.editBold[i]) << "Edit" << n;
        EXPECT_EQ(s.editTabStop[i], n <= 6) << "Edit" << n << " tab stop";
    }
    EXPECT_EQ(s.comboItem[0], 1);
    EXPECT_EQ(s.comboText[0], kModeLength);
    EXPECT_EQ(s.label7, kModeCount) << "Label7 names the count that item 1 derives";
    EXPECT_EQ(s.comboItem[1], 0);
    EXPECT_EQ(s.comboText[1], L"متراژ راس");
    EXPECT_EQ(s.comboItem[2], 0);
    EXPECT_EQ(s.comboText[2], L"ارتفاع راس");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.labelVisible[i]) << "Label" << i + 4;
        EXPECT_TRUE(s.comboVisible[i]) << "ComboBox" << i + 1;
    }
    for (ui::ComboBox* c : {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3}) {
        EXPECT_TRUE(HasStyle(c->Handle(), CBS_DROPDOWNLIST)) << "a list to pick from, never typed into";
        EXPECT_TRUE(GetWindowLongW(c->Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING) << "reads right to left";
    }
    EXPECT_FALSE(f.ComboBox1.AutoComplete());
    EXPECT_TRUE(f.ComboBox2.AutoComplete());
    EXPECT_TRUE(s.button1Enabled);
    EXPECT_EQ(s.gridRows, 2);
}

TEST(MainWindowStart, GridHasItsHeaderRowAndOneEmptyDataRow) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    const wchar_t* headers[] = {L"", L" L متراژ", L" X", L" H", L" توضیح"};
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(W(f.StringGrid1.GetCell(col, 0)), headers[col]) << "header of column " << col;
        if (col > 0) {
            EXPECT_EQ(W(f.StringGrid1.GetCell(col, 1)), L"") << "row 1, column " << col;
        }
    }
    ui::StringGrid& grid = f.StringGrid1.Grid();
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    const int widths[] = {32, 80, 80, 80, 128};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(grid.ColWidth(col), widths[col]) << "column " << col;
}

struct Place {
    const wchar_t* name;
    int left, top, width, height;
};

// Left, Top, Width, Height in the client area at 96 pixels per inch.
const Place kPlaces[] = {
    {L"Label1", 8, 16, 137, 26},   {L"Edit1", 160, 16, 121, 24},   {L"Label2", 8, 48, 137, 26},
    {L"Edit2", 160, 48, 121, 24},  {L"Label3", 8, 80, 137, 26},    {L"Edit3", 160, 80, 121, 24},
    {L"ComboBox3", 24, 112, 121, 24}, {L"Label4", 8, 108, 137, 30}, {L"Edit4", 160, 112, 121, 24},
    {L"ComboBox2", 24, 144, 121, 24}, {L"Label5", 8, 140, 137, 30}, {L"Edit5", 160, 144, 121, 24},
    {L"ComboBox1", 24, 176, 121, 24}, {L"Label6", 8, 172, 137, 30}, {L"Edit6", 160, 176, 121, 24},
    {L"Button2", 24, 207, 121, 34},  {L"Button1", 160, 207, 121, 34}, {L"Label7", 0, 264, 145, 26},
    {L"Edit7", 160, 264, 121, 24},   {L"Label8", 0, 296, 145, 26},  {L"Edit8", 160, 296, 121, 24},
    {L"Label9", 0, 328, 145, 26},    {L"Edit9", 160, 328, 121, 24}, {L"Label10", 8, 360, 137, 26},
    {L"Edit10", 160, 360, 121, 24},
};

TEST(MainWindowLayout, EveryControlSitsAtItsDesignedPlace) {
    TForm1& f = MainWindow();
    ASSERT_EQ(app::CurrentPpi, 96) << "these places are the 96 pixels-per-inch layout";
    for (const Place& p : kPlaces) {
        ui::Control* c = nullptr;
        for (ui::Control* candidate : f.Controls())
            if (candidate->Name() == p.name) c = candidate;
        ASSERT_NE(c, nullptr) << p.name;
        RECT r = ClientBounds(c->Handle());
        // For a selection box Windows reports the closed box's height.
        int height = r.bottom - r.top;
        EXPECT_EQ(r.left, p.left) << p.name << " left";
        EXPECT_EQ(r.top, p.top) << p.name << " top";
        EXPECT_EQ(r.right - r.left, p.width) << p.name << " width";
        EXPECT_EQ(height, p.height) << p.name << " height (item height "
                                    << SendMessageW(c->Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0) << ")";
    }
}

TEST(MainWindowLayout, ClientSizeMinimumSizeAndStatusBar) {
    TForm1& f = MainWindow();
    RECT client;
    GetClientRect(f.Handle(), &client);
    // Windows may grow the client area to honour the minimum outer size.
    EXPECT_EQ(client.right, 721);
    EXPECT_GE(client.bottom, 430);
    MINMAXINFO info{};
    SendMessageW(f.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 308);
    EXPECT_EQ(info.ptMinTrackSize.y, 488);
    RECT bar = ClientBounds(f.StatusBar1.Handle());
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.right, client.right) << "the status bar spans the bottom edge";
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.bottom - bar.top, 32);
    EXPECT_TRUE(HasStyle(f.StatusBar1.Handle(), SBARS_SIZEGRIP));
    EXPECT_NE(GetMenu(f.Handle()), nullptr);
    wchar_t item[32] = {};
    GetMenuStringW(GetMenu(f.Handle()), 0, item, 32, MF_BYPOSITION);
    EXPECT_STREQ(item, L"Info");
}

TEST(MainWindowLayout, GridFollowsTheWindowOnEverySideOthersStay) {
    TForm1& f = MainWindow();
    RECT before = ClientBounds(f.StringGrid1.Handle());
    RECT edit = ClientBounds(f.Edit10.Handle());
    RECT outer;
    GetWindowRect(f.Handle(), &outer);
    SetWindowPos(f.Handle(), nullptr, 0, 0, outer.right - outer.left + 50, outer.bottom - outer.top + 40,
                 SWP_NOMOVE | SWP_NOZORDER);
    RECT after = ClientBounds(f.StringGrid1.Handle());
    RECT editAfter = ClientBounds(f.Edit10.Handle());
    SetWindowPos(f.Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right + 50);
    EXPECT_EQ(after.bottom, before.bottom + 40);
    EXPECT_EQ(editAfter.left, edit.left);
    EXPECT_EQ(editAfter.top, edit.top);
    RECT restored = ClientBounds(f.StringGrid1.Handle());
    EXPECT_EQ(restored.right, before.right);
    EXPECT_EQ(restored.bottom, before.bottom);
}

TEST(MainWindowLayout, TabKeyVisitsTheInputsInOrder) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    const std::vector<HWND> expected = {f.Edit1.Handle(), f.Edit2.Handle(),     f.Edit3.Handle(), f.ComboBox3.Handle(),
                                        f.Edit4.Handle(), f.ComboBox2.Handle(), f.Edit5.Handle(), f.ComboBox1.Handle(),
                                        f.Edit6.Handle(), f.Button1.Handle(),   f.Button2.Handle(), f.Edit1.Handle()};
    HWND at = expected[0];
    for (size_t i = 1; i < expected.size(); ++i) {
        at = GetNextDlgTabItem(f.Handle(), at, FALSE);
        EXPECT_EQ(at, expected[i]) << "stop " << i << ": got control id " << GetDlgCtrlID(at);
    }
}

TEST(MainWindowLayout, EveryControlHasAFontOfItsOwn) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    std::vector<HFONT> seen;
    for (ui::Control* c : f.Controls()) {
        if (c == &f.StringGrid1 || c == &f.StatusBar1) continue;
        HFONT font = c->GetFont().Handle();
        for (HFONT other : seen) EXPECT_NE(font, other) << W(T(c->Name())) << " shares a font";
        seen.push_back(font);
        LOGFONTW lf{};
        GetObjectW(font, sizeof lf, &lf);
        EXPECT_STREQ(lf.lfFaceName, L"Tahoma") << W(T(c->Name()));
        EXPECT_EQ(lf.lfHeight, -13) << W(T(c->Name()));
        EXPECT_EQ(lf.lfWeight, FW_NORMAL) << W(T(c->Name()));
    }
    EXPECT_EQ(f.GetFont().Size(), 10) << "13 pixels at 96 pixels per inch are 10 points";
}

TEST(MainWindowProcess, CrestExampleThroughTheRealControls) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    EnterCrestExample(f);
    EXPECT_EQ(WindowText(f.Label7.Handle()), kModeLength) << "picking the count names the length as derived";
    f.Button1.Click();
    Pump();

    // Independent figures: the curve starts at station 950, elevation 99;
    // y = 99 + 0.02 x - 0.00025 x^2 peaks at x = 40 with 99.4.
    const std::pair<ui::Edit*, const wchar_t*> results[] = {
        {&f.Edit7, L"25"}, {&f.Edit8, L"40.000"}, {&f.Edit9, L"990.000"}, {&f.Edit10, L"99.400"}};
    for (auto [edit, text] : results) EXPECT_EQ(WindowText(edit->Handle()), text) << W(T(edit->Name()));

    int n = 1;
    for (ui::Edit* e : Edits(f)) {
        EXPECT_EQ(IsBold(e->Handle()), n <= 6) << "Edit" << n << " bold";
        EXPECT_EQ(IsReadOnly(e->Handle()), true) << "Edit" << n << " read-only";
        ++n;
    }
    EXPECT_FALSE(IsWindowEnabled(f.Button1.Handle()));
    for (ui::ComboBox* c : {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3})
        EXPECT_FALSE(IsWindowVisible(c->Handle())) << W(T(c->Name()));
    const std::pair<ui::Label*, const wchar_t*> labels[] = {
        {&f.Label4, L"ارتفاع راس"}, {&f.Label5, L"متراژ راس"}, {&f.Label6, L"تعداد پاره خط ها"}};
    for (auto [label, text] : labels) {
        EXPECT_TRUE(IsWindowVisible(label->Handle())) << W(T(label->Name()));
        EXPECT_EQ(WindowText(label->Handle()), text) << W(T(label->Name()));
    }

    ASSERT_EQ(f.StringGrid1.GetRowCount(), 6);
    // column: 0 number, 1 station, 2 X, 3 H, 4 description
    const std::vector<std::vector<std::wstring>> rows = {
        {L"0", L"950.000", L"0.000", L"99.000", L"نقطه ابتدای قوس"},
        {L"1", L"975.000", L"25.000", L"99.344", L""},
        {L"4", L"1050.000", L"100.000", L"98.500", L"نقطه انتهای قوس"},
    };
    const int rowIndex[] = {1, 2, 5};
    for (size_t i = 0; i < rows.size(); ++i)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(W(f.StringGrid1.GetCell(col, rowIndex[i])), rows[i][static_cast<size_t>(col)])
                << "row " << rowIndex[i] << ", column " << col;
}

TEST(MainWindowReset, UndoesProcessButKeepsInputsAndSelections) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    EnterCrestExample(f);
    Pick(f.ComboBox2, 1);
    f.Button1.Click();
    f.Button2.Click();
    Pump();

    const wchar_t* inputs[] = {L"0.02", L"-0.03", L"100", L"100", L"1000", L"4"};
    int n = 1;
    for (ui::Edit* e : Edits(f)) {
        if (n <= 6) EXPECT_EQ(WindowText(e->Handle()), inputs[n - 1]) << "Edit" << n << " keeps its input";
        else EXPECT_EQ(WindowText(e->Handle()), L"") << "Edit" << n << " emptied";
        EXPECT_FALSE(IsBold(e->Handle())) << "Edit" << n;
        EXPECT_EQ(IsReadOnly(e->Handle()), n >= 8) << "Edit" << n << " read-only";
        ++n;
    }
    EXPECT_TRUE(IsWindowEnabled(f.Button1.Handle()));
    EXPECT_EQ(f.ComboBox1.GetItemIndex(), 0);
    EXPECT_EQ(f.ComboBox2.GetItemIndex(), 1);
    for (ui::ComboBox* c : {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3}) EXPECT_TRUE(IsWindowVisible(c->Handle()));
    for (ui::Label* l : {&f.Label4, &f.Label5, &f.Label6}) EXPECT_FALSE(IsWindowVisible(l->Handle()));
    EXPECT_EQ(WindowText(f.Label7.Handle()), kModeLength) << "Label7 keeps what Process gave it";
    EXPECT_EQ(f.StringGrid1.GetRowCount(), 2);
    EXPECT_EQ(W(f.StringGrid1.GetCell(0, 1)), L"0");
    for (int col = 1; col < 5; ++col) EXPECT_EQ(W(f.StringGrid1.GetCell(col, 1)), L"") << "column " << col;
    EXPECT_EQ(W(f.StringGrid1.GetCell(1, 0)), L" L متراژ");
    EXPECT_EQ(GetFocus(), f.Edit1.Handle()) << "the focus goes back to the first input";
}

TEST(MainWindowReset, RightAfterStartUnlocksEdit7Only) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    f.Button2.Click();
    EXPECT_FALSE(IsReadOnly(f.Edit7.Handle()));
    EXPECT_FALSE(HasStyle(f.Edit7.Handle(), WS_TABSTOP)) << "Edit7 stays out of the tab order";
    for (ui::Edit* e : {&f.Edit8, &f.Edit9, &f.Edit10}) EXPECT_TRUE(IsReadOnly(e->Handle()));
}

TEST(MainWindowProcess, LocksEdit7AgainAfterAReset) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    f.Button2.Click();
    ASSERT_FALSE(IsReadOnly(f.Edit7.Handle()));
    EnterCrestExample(f);
    f.Button1.Click();
    Pump();
    ASSERT_FALSE(IsWindowEnabled(f.Button1.Handle())) << "the run completes";
    EXPECT_TRUE(IsReadOnly(f.Edit7.Handle()));
    EXPECT_FALSE(HasStyle(f.Edit7.Handle(), WS_TABSTOP));
}

TEST(MainWindowModeSwitch, Label7NamesTheQuantityNotEntered) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    SetWindowTextW(f.Edit6.Handle(), L"12");
    SetWindowTextW(f.Edit7.Handle(), L"34");
    // item picked, Label7 afterwards
    const std::pair<int, std::wstring> cases[] = {{0, kModeLength}, {1, kModeCount}, {0, kModeLength}, {1, kModeCount}};
    for (const auto& [item, label] : cases) {
        Pick(f.ComboBox1, item);
        EXPECT_EQ(WindowText(f.Label7.Handle()), label) << "after picking item " << item;
    }
    EXPECT_EQ(WindowText(f.Edit6.Handle()), L"12");
    EXPECT_EQ(WindowText(f.Edit7.Handle()), L"34");
}

TEST(MainWindowModeSwitch, ProgrammaticSelectionIsNotAPick) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    f.ComboBox1.SetItemIndex(0);
    EXPECT_EQ(WindowText(f.Label7.Handle()), kModeCount) << "only the user's pick switches the mode";
}

struct Rejection {
    const wchar_t* field[6];  // Edit1 to Edit6
    int mode;                 // ComboBox1's item
    int rejected;             // the field that reads "?"
};

TEST(MainWindowProcess, FirstRejectedFieldReadsQuestionMark) {
    // g1, g2, L, E, S, n-or-s; mode; the field rejected
    const Rejection cases[] = {
        {{L"abc", L"", L"", L"", L"", L""}, 1, 1},
        {{L"0.02", L"-0.03", L"0", L"100", L"1000", L"4"}, 0, 3},
        {{L"0.02", L"-0.03", L"-5", L"100", L"1000", L"4"}, 0, 3},
        {{L"0.02", L"-0.03", L"100", L"۱۰۰", L"1000", L"4"}, 0, 4},
        {{L"0.02", L"-0.03", L"100", L"100", L"1000", L"2.5"}, 0, 6},
        {{L"0.02", L"-0.03", L"100", L"100", L"1000", L"0"}, 1, 6},
    };
    TForm1& f = MainWindow();
    for (const Rejection& c : cases) {
        StartAfresh(f);
        std::vector<ui::Edit*> edits = Edits(f);
        for (int i = 0; i < 6; ++i) SetWindowTextW(edits[static_cast<size_t>(i)]->Handle(), c.field[i]);
        Pick(f.ComboBox1, c.mode);
        f.Button1.Click();
        for (int i = 1; i <= 6; ++i) {
            HWND e = edits[static_cast<size_t>(i - 1)]->Handle();
            if (i == c.rejected) EXPECT_EQ(WindowText(e), L"?") << "Edit" << i << " for input " << c.field[i - 1];
            else EXPECT_EQ(WindowText(e), c.field[i - 1]) << "Edit" << i << " untouched";
            EXPECT_EQ(IsBold(e), i < c.rejected) << "Edit" << i << " bold, rejected field " << c.rejected;
        }
        EXPECT_TRUE(IsWindowEnabled(f.Button1.Handle())) << "a rejected run leaves the window editable";
        EXPECT_EQ(IsWindowVisible(f.ComboBox1.Handle()), c.rejected < 6) << "rejected field " << c.rejected;
    }
}

TEST(MainWindowScaling, RescaleWindowMultipliesPlacesSizesAndFonts) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    RECT client;
    GetClientRect(f.Handle(), &client);
    RECT edit = ClientBounds(f.Edit3.Handle());
    int editFont = f.Edit3.GetFont().Size();
    f.RescaleWindow(144, 96);
    RECT scaledClient;
    GetClientRect(f.Handle(), &scaledClient);
    RECT scaled = ClientBounds(f.Edit3.Handle());
    const int minWidth = f.MinWidth(), minHeight = f.MinHeight();
    const int scaledFont = f.Edit3.GetFont().Size();
    const int formFont = f.GetFont().Size();
    f.RescaleWindow(96, 144);
    RECT back = ClientBounds(f.Edit3.Handle());
    EXPECT_EQ(scaledClient.right, MulDiv(client.right, 3, 2));
    EXPECT_EQ(scaled.left, 240);   // 160 * 1.5
    EXPECT_EQ(scaled.top, 120);    // 80 * 1.5
    EXPECT_EQ(scaled.right - scaled.left, 182);  // 121 * 1.5 = 181.5, rounded
    EXPECT_EQ(scaled.bottom - scaled.top, 36);
    EXPECT_EQ(minWidth, 462);
    EXPECT_EQ(minHeight, 732);
    EXPECT_EQ(scaledFont, 15) << "10 points times 1.5";
    EXPECT_EQ(formFont, 15);
    EXPECT_EQ(editFont, 10);
    EXPECT_EQ(back.left, edit.left);
    EXPECT_EQ(back.top, edit.top);
    EXPECT_EQ(f.Edit3.GetFont().Size(), 10);
    f.RescaleWindow(96, 96);
    EXPECT_EQ(ClientBounds(f.Edit3.Handle()).left, edit.left) << "equal factors change nothing";
}

}  // namespace
}  // namespace quindara::testing

namespace quindara::testing {
namespace {

// The columns of a window's client area that hold a pixel other than the
// button face, read from the screen.
std::vector<bool> InkColumns(HWND hwnd, int& top, int& bottom) {
    UpdateWindow(hwnd);
    RECT r;
    GetClientRect(hwnd, &r);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const DWORD faceBits = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    std::vector<bool> ink(static_cast<size_t>(r.right), false);
    top = r.bottom;
    bottom = -1;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            if ((pixels[y * r.right + x] & 0xFFFFFF) != faceBits) {
                ink[static_cast<size_t>(x)] = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, screen);
    return ink;
}

TEST(MainWindowLabels, RightAlignedTextEndsAtTheLabelsRightEdge) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    for (ui::Label* label : {&f.Label1, &f.Label2, &f.Label3, &f.Label7, &f.Label8, &f.Label9, &f.Label10}) {
        int top = 0, bottom = 0;
        std::vector<bool> ink = InkColumns(label->Handle(), top, bottom);
        int last = static_cast<int>(ink.size()) - 1;
        while (last >= 0 && !ink[static_cast<size_t>(last)]) --last;
        ASSERT_GE(last, 0) << W(T(label->Name())) << " shows nothing";
        // The last letter's own side bearing may leave a pixel or two.
        EXPECT_GE(last, static_cast<int>(ink.size()) - 4) << W(T(label->Name())) << ": text ends at column " << last
                                                          << " of " << ink.size();
        EXPECT_LT(top, 8) << W(T(label->Name())) << ": placed at the top";
    }
}

TEST(MainWindowLabels, StandInLabelsCentreTheirTextVertically) {
    TForm1& f = MainWindow();
    StartAfresh(f);
    EnterCrestExample(f);
    f.Button1.Click();
    for (ui::Label* label : {&f.Label4, &f.Label5, &f.Label6}) {
        int top = 0, bottom = 0;
        InkColumns(label->Handle(), top, bottom);
        RECT r;
        GetClientRect(label->Handle(), &r);
        ASSERT_GE(bottom, top) << W(T(label->Name())) << " shows nothing";
        int above = top, below = r.bottom - 1 - bottom;
        EXPECT_LE(std::abs(above - below), 4) << W(T(label->Name())) << ": " << above << " pixels above the text, "
                                              << below << " below";
    }
    f.Button2.Click();
}

}  // namespace
}  // namespace quindara::testing
