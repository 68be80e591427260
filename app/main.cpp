// The program's entry point: the application object is set up, the main
// window created and the message loop run until the main window closes.
#include <windows.h>

#include "application.h"
#include "fp_environment.h"
#include "main_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything computes: the trapping start-up environment.
    quindara::LoadStartUpEnvironment();
    quindara::ui::Application& application = quindara::ui::Application::Instance();
    application.Initialize();
    application.SetMainFormOnTaskBar(true);
    application.SetTitle(u"Quindara");
    application.CreateForm(quindara::app::Form1);
    application.Run();
    application.DestroyForms();
    return 0;
}
