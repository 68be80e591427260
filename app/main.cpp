// The program's entry point: the application object is set up, the main
// window created and the message loop run until the main window closes.
#include <windows.h>

#include <exception>

#include "application.h"
#include "arithmetic/fp_environment.h"
#include "main_form.h"

namespace {
constexpr char16_t kTitle[] = u"Quindara";
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    quindara::ui::Application& application = quindara::ui::Application::Instance();
    try {
        // Before anything computes: the trapping start-up environment.
        quindara::LoadStartUpEnvironment();
        application.Initialize();
        application.SetMainFormOnTaskBar(true);
        application.SetTitle(kTitle);
        application.CreateForm(quindara::app::Form1);
        application.Run();
    } catch (...) {
        // A program that cannot start says why in the error report, as a
        // handler's fault does, and ends with a code that says it failed;
        // left to the runtime it would end at once without a word.
        if (application.Title().empty()) application.SetTitle(kTitle);
        application.ReportStartUpFailure(std::current_exception());
        application.DestroyForms();
        return 1;
    }
    application.DestroyForms();
    return 0;
}
