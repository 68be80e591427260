// The decimal separator comes from the user's regional settings at start
// and again whenever Windows reports a settings change, while running.
// The change is made here in the program's own process, as the regional
// settings' SetLocaleInfoW makes it: Wine keeps each process's copy of the
// user's overrides, so a registry edit by another process would not reach
// a running program there (the start-up reading is tested on the real
// program in program_tests.cpp).
#include <gtest/gtest.h>

#include "main_form_test_support.h"
#include "numbers/format_settings.h"

namespace quindara::testing {
namespace {

std::wstring UserDecimal() {
    wchar_t text[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 16);
    return text;
}

// Changes the user's separator as the regional settings do, then delivers
// the notification to the given window.
void ChangeSeparator(const wchar_t* separator, HWND notified, UINT message) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator)) << "cannot set " << separator;
    SendMessageW(notified, message, 0, message == WM_SETTINGCHANGE ? reinterpret_cast<LPARAM>(L"intl") : 0);
}

class FormatSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainWindow();
        original_ = UserDecimal();
    }
    void TearDown() override {
        ChangeSeparator(original_.c_str(), ui::Application::Instance().Handle(), WM_SETTINGCHANGE);
    }
    std::wstring original_;
};

TEST_F(FormatSettingsTest, StartUpReadsTheUsersSeparator) {
    std::wstring sep = UserDecimal();
    wchar_t expected = sep.size() == 1 ? sep[0] : L'.';
    EXPECT_EQ(static_cast<wchar_t>(ProgramFormatSettings().DecimalSeparator), expected);
}

struct Change {
    const wchar_t* separator;   // the user's new sDecimal
    bool toApplicationWindow;   // else to the main window
    bool taskbarCreated;        // else WM_SETTINGCHANGE
    char16_t expected;          // the program's separator afterwards
};

TEST_F(FormatSettingsTest, SettingsChangeWhileRunningRefillsTheSeparator) {
    ui::Application& app = ui::Application::Instance();
    const Change changes[] = {
        {L",", true, false, u','},  {L".", false, false, u'.'}, {L",", false, true, u','},
        {L"::", true, false, u'.'},  // longer than one character: the full stop
        {L"٫", true, true, u'٫'},
    };
    for (const Change& c : changes) {
        HWND target = c.toApplicationWindow ? app.Handle() : app::Form1->Handle();
        ChangeSeparator(c.separator, target, c.taskbarCreated ? app.TaskbarCreatedMessage() : WM_SETTINGCHANGE);
        EXPECT_EQ(ProgramFormatSettings().DecimalSeparator, c.expected)
            << "separator " << c.separator << (c.taskbarCreated ? " via TaskbarCreated" : " via WM_SETTINGCHANGE");
    }
}

TEST_F(FormatSettingsTest, CommaSwitchesWhichTextsProcessAccepts) {
    app::TForm1& f = *app::Form1;
    ChangeSeparator(L",", app::Form1->Handle(), WM_SETTINGCHANGE);
    // The crest example with commas: accepted, and written with commas.
    f.Button2.Click();
    const wchar_t* inputs[] = {L"0,02", L"-0,03", L"100", L"100", L"1000", L"4"};
    ui::Edit* edits[] = {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6};
    for (int i = 0; i < 6; ++i) SetWindowTextW(edits[i]->Handle(), inputs[i]);
    Pick(f.ComboBox1, 0);
    f.Button1.Click();
    EXPECT_EQ(WindowText(f.Edit8.Handle()), L"40,000");
    EXPECT_EQ(WindowText(f.Edit10.Handle()), L"99,400");
    f.Button2.Click();

    // The same texts with full stops are rejected at the first grade.
    SetWindowTextW(f.Edit1.Handle(), L"0.02");
    f.Button1.Click();
    EXPECT_EQ(WindowText(f.Edit1.Handle()), L"?");

    // Back to the full stop while running: the full stop reads again.
    ChangeSeparator(L".", app::Form1->Handle(), WM_SETTINGCHANGE);
    f.Button2.Click();
    SetWindowTextW(f.Edit1.Handle(), L"0.02");
    SetWindowTextW(f.Edit2.Handle(), L"-0.03");
    f.Button1.Click();
    EXPECT_EQ(WindowText(f.Edit8.Handle()), L"40.000");
    f.Button2.Click();
}

}  // namespace
}  // namespace quindara::testing
