// vcurve: the calculation without a window. The options are the raw field
// texts, read by the same rules as the window's fields. Without a query it
// does what the window does; with one it answers it on the same curve.
#include <clocale>
#include <string>
#include <vector>

#include "format_settings.h"
#include "fp_environment.h"
#include "options.h"
#include "queries.h"
#include "utf8.h"
#include "window_report.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

using namespace quindara;
using namespace quindara::cli;

namespace {

char16_t LocaleSeparator() {
    std::setlocale(LC_ALL, "");
    const char* point = std::localeconv()->decimal_point;
    const Text text = Utf8ToText(point != nullptr ? point : "");
    return text.size() == 1 ? text[0] : u'.';
}

}  // namespace

// One invocation: the arguments after the program's name; returns the exit status.
int Run(const std::vector<std::string>& args) {
    Options o;
    if (auto status = ParseArguments(args, o)) return *status;
    ProgramFormatSettings().DecimalSeparator = o.separator ? *o.separator : LocaleSeparator();
    if (o.query == Query::None) return RunWindow(o);
    LoadNonTrappingEnvironment();  // as Process does: no arithmetic traps
    return RunQuery(o);
}

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(TextToUtf8(TextView(reinterpret_cast<const char16_t*>(argv[i]))));
    LoadStartUpEnvironment();
    return Run(args);
}
#else
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    LoadStartUpEnvironment();
    return Run(args);
}
#endif
