// The application's error report: an exception escaping a handler shows one
// modal box captioned with the title, owned by the active window, and the
// program goes on; the silent exception shows nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "arithmetic/exceptions.h"
#include "arithmetic/fp_environment.h"
#include "main_form_test_support.h"

namespace quindara::testing {
namespace {

// Runs raise inside Button2's click handler, as a fault in Reset would.
std::vector<MessageBoxRecorder::Box> RaiseInClickHandler(const std::function<void()>& raise) {
    app::TForm1& f = MainWindow();
    ui::NotifyEvent saved = f.Button2.OnClick;
    f.Button2.OnClick = [&](ui::Component&) { raise(); };
    MessageBoxRecorder recorder;
    SetActiveWindow(f.Handle());
    SetCapture(f.Handle());
    f.Button2.Click();
    f.Button2.OnClick = saved;
    ReleaseCapture();
    return recorder.Boxes();
}

struct Raised {
    const char* what;
    std::function<void()> raise;
    const wchar_t* text;  // the box's text
};

TEST(ErrorReport, OneBoxCaptionedWithTheTitleAndTheProgramGoesOn) {
    const Raised cases[] = {
        {"division by zero", [] { throw EZeroDivide(); }, L"Floating point division by zero."},
        {"invalid operation", [] { throw EInvalidOp(); }, L"Invalid floating point operation."},
        {"integer division", [] { IntegerDivide(1, 0); }, L"Division by zero."},
        {"trapping environment", [] { LoadStartUpEnvironment(); CheckedDivide(1.0L, 0.0L); },
         L"Floating point division by zero."},
        {"wrapped fault", [] { throw Exception(u"outer", std::make_shared<EOverflow>()); }, L"Floating point overflow."},
        {"ends with a full stop", [] { throw Exception(u"Stopped."); }, L"Stopped."},
        {"ends below the full stop", [] { throw Exception(u"Stopped -"); }, L"Stopped -"},
        {"standard exception", [] { throw std::runtime_error("out of range"); }, L"out of range."},
    };
    app::TForm1& f = MainWindow();
    for (const Raised& c : cases) {
        std::vector<MessageBoxRecorder::Box> boxes = RaiseInClickHandler(c.raise);
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].caption, L"Quindara") << c.what;
        EXPECT_EQ(boxes[0].text, c.text) << c.what;
        EXPECT_EQ(boxes[0].owner, f.Handle()) << c.what << ": owned by the active window";
        EXPECT_EQ(boxes[0].icon, LoadIconW(nullptr, IDI_ERROR)) << c.what << ": the error icon";
        EXPECT_EQ(boxes[0].captureWhenShown, nullptr) << c.what << ": the mouse capture is cancelled first";
        EXPECT_TRUE(IsWindowVisible(f.Handle())) << c.what;
    }
    // Still running: the window answers and computes.
    SetWindowTextW(f.Edit1.Handle(), L"abc");
    f.Button1.Click();
    EXPECT_EQ(WindowText(f.Edit1.Handle()), L"?");
    f.Button2.Click();
}

TEST(ErrorReport, TheSilentExceptionShowsNothing) {
    app::TForm1& f = MainWindow();
    bool after = false;
    std::vector<MessageBoxRecorder::Box> boxes = RaiseInClickHandler([&] {
        throw EAbort();
        after = true;
    });
    EXPECT_TRUE(boxes.empty()) << "an EAbort is dropped without a word";
    EXPECT_FALSE(after);
    EXPECT_TRUE(IsWindow(f.Handle()));
}

TEST(ErrorReport, TheFaultAbandonsTheHandlerWithoutRollingBack) {
    app::TForm1& f = MainWindow();
    SetWindowTextW(f.Edit8.Handle(), L"");
    std::vector<MessageBoxRecorder::Box> boxes = RaiseInClickHandler([&] {
        f.Edit8.SetText(u"before");
        throw EOverflow();
        f.Edit8.SetText(u"after");
    });
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(WindowText(f.Edit8.Handle()), L"before");
    SetWindowTextW(f.Edit8.Handle(), L"");
}

// A form whose creation handler fails: the box shows, creation goes on.
class FailingCreateForm : public ui::Form {
public:
    FailingCreateForm() : Form(L"AboutForm", L"TABOUTFORM") {
        Publish(Label1);
        Publish(Label2);
        Publish(Label3);
        PublishHandler(L"FormCreate", [this](ui::Component&) {
            Label1.SetCaption(u"made");
            throw EOverflow();
        });
        for (const wchar_t* name : {L"FormDestroy", L"FormPaint", L"Label2Click"})
            PublishHandler(name, [](ui::Component&) {});
    }
    ui::Label Label1{L"Label1"}, Label2{L"Label2"}, Label3{L"Label3"};
};

TEST(ErrorReport, AFaultInFormCreateIsReportedAndCreationGoesOn) {
    MainWindow();
    FailingCreateForm* form = nullptr;
    MessageBoxRecorder recorder;
    ui::Application::Instance().CreateForm(form);
    ASSERT_NE(form, nullptr) << "the reference is set and stays set";
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].text, L"Floating point overflow.");
    EXPECT_EQ(recorder.Boxes()[0].caption, L"Quindara");
    EXPECT_TRUE(IsWindow(form->Handle()));
    EXPECT_EQ(W(form->Label1.GetCaption()), L"made");
    ui::Application::Instance().FreeForm(*form);
}

}  // namespace
}  // namespace quindara::testing
