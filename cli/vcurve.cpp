// vcurve: the calculation without a window. The options are the raw field
// texts, read by the same rules as the window's fields.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "form_model.h"
#include "fp_environment.h"
#include "main_form_commands.h"
#include "number_text.h"
#include "utf8.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

using namespace quindara;

namespace {

constexpr char kUsage[] =
    "usage: vcurve [--g1 T] [--g2 T] [--length T] [--elevation T] [--station T]\n"
    "              [--elevation-at vertex|start|end] [--station-at vertex|start|end]\n"
    "              [--count T | --every T] [--separator C] [--format table|csv|json]\n"
    "       vcurve --batch FILE   one invocation's arguments per line, tab-separated\n"
    "\n"
    "Sets out a parabolic vertical curve. Grades are ratios (0.02 for 2 in 100).\n"
    "  --g1, --g2         grade entering and leaving the curve\n"
    "  --length           horizontal length of the curve (> 0)\n"
    "  --elevation        elevation of the point named by --elevation-at (default vertex)\n"
    "  --station          station of the point named by --station-at (default vertex)\n"
    "  --count T          number of segments (1 to 100000)\n"
    "  --every T          length of each segment, from the start of the curve (default mode)\n"
    "  --separator C      decimal separator (default: the locale's)\n"
    "  --format F         table (default), csv or json\n"
    "Exit status: 0 processed, 1 a field rejected, 2 usage error.\n";

struct Options {
    std::string g1, g2, length, elevation, station, segmentation;
    int elevationAt = 0, stationAt = 0;
    int mode = 1;
    std::optional<char16_t> separator;
    std::string format = "table";
};

int UsageError(const std::string& message) {
    std::cerr << "vcurve: " << message << "\n" << kUsage;
    return 2;
}

int ReferenceIndex(const std::string& word) {
    if (word == "vertex") return 0;
    if (word == "start") return 1;
    if (word == "end") return 2;
    return -1;
}

char16_t LocaleSeparator() {
    std::setlocale(LC_ALL, "");
    const char* point = std::localeconv()->decimal_point;
    const Text text = Utf8ToText(point != nullptr ? point : "");
    return text.size() == 1 ? text[0] : u'.';
}

// Parses the arguments; returns an exit status on a usage error or --help.
std::optional<int> ParseArguments(const std::vector<std::string>& args, Options& o) {
    bool countOrEvery = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= args.size()) return UsageError("option " + name + " needs a value");
        const std::string& value = args[++i];
        if (name == "--g1") o.g1 = value;
        else if (name == "--g2") o.g2 = value;
        else if (name == "--length") o.length = value;
        else if (name == "--elevation") o.elevation = value;
        else if (name == "--station") o.station = value;
        else if (name == "--elevation-at" || name == "--station-at") {
            const int index = ReferenceIndex(value);
            if (index < 0) return UsageError(name + " takes vertex, start or end, not '" + value + "'");
            (name == "--elevation-at" ? o.elevationAt : o.stationAt) = index;
        } else if (name == "--count" || name == "--every") {
            if (countOrEvery) return UsageError("give either --count or --every, once");
            countOrEvery = true;
            o.mode = name == "--count" ? 0 : 1;
            o.segmentation = value;
        } else if (name == "--separator") {
            const Text text = Utf8ToText(value);
            if (text.size() != 1) return UsageError("--separator takes exactly one character");
            o.separator = text[0];
        } else if (name == "--format") {
            if (value != "table" && value != "csv" && value != "json")
                return UsageError("--format takes table, csv or json, not '" + value + "'");
            o.format = value;
        } else {
            return UsageError("unknown option '" + name + "'");
        }
    }
    return std::nullopt;
}

std::string Utf8(const Text& text) { return TextToUtf8(text); }

std::string JsonString(const Text& text) {
    std::string out = "\"";
    for (unsigned char c : TextToUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    return out + "\"";
}

const char* Bool(bool b) { return b ? "true" : "false"; }

void WriteJson(MainFormModel& m, bool accepted) {
    std::string out = "{\"accepted\":";
    out += Bool(accepted);
    out += ",\"beeps\":" + std::to_string(m.Sound.Beeps().size());
    out += ",\"edits\":[";
    for (int i = 1; i <= 10; ++i) {
        EditControl& e = m.Edit(i);
        if (i > 1) out += ",";
        out += "{\"text\":" + JsonString(e.GetText()) + ",\"bold\":" +
               Bool((e.GetFontStyle() & fsBold) != 0) + ",\"readOnly\":" + Bool(e.GetReadOnly()) + "}";
    }
    out += "],\"labels\":{";
    const std::pair<const char*, ModelLabel*> labels[] = {
        {"Label4", &m.Label4}, {"Label5", &m.Label5}, {"Label6", &m.Label6}, {"Label7", &m.Label7}};
    bool first = true;
    for (const auto& [name, label] : labels) {
        if (!first) out += ",";
        first = false;
        out += std::string("\"") + name + "\":{\"caption\":" + JsonString(label->GetCaption()) +
               ",\"visible\":" + Bool(label->GetVisible()) + "}";
    }
    out += "},\"combos\":[";
    const ModelComboBox* combos[] = {&m.ComboBox1, &m.ComboBox2, &m.ComboBox3};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ",";
        out += "{\"itemIndex\":" + std::to_string(combos[i]->GetItemIndex()) +
               ",\"visible\":" + Bool(combos[i]->GetVisible()) + "}";
    }
    out += "],\"button1Enabled\":";
    out += Bool(m.Button1.GetEnabled());
    out += ",\"grid\":[";
    const CellStore& grid = m.StringGrid1.Store();
    for (int r = 0; r < grid.RowCount(); ++r) {
        out += r > 0 ? ",[" : "[";
        for (int c = 0; c < 5; ++c) {
            if (c > 0) out += ",";
            out += JsonString(grid.Cell(c, r));
        }
        out += "]";
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

std::string CsvField(const Text& text) {
    std::string s = TextToUtf8(text);
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string quoted = "\"";
    for (char c : s) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteCsv(MainFormModel& m) {
    std::string out = "number,station,X,H,description\n";
    const CellStore& grid = m.StringGrid1.Store();
    for (int r = 1; r < grid.RowCount(); ++r) {
        for (int c = 0; c < 5; ++c) {
            if (c > 0) out += ",";
            out += CsvField(grid.Cell(c, r));
        }
        out += "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

std::string Pad(const std::string& utf8, std::size_t width) {
    std::size_t chars = 0;
    for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
    return chars >= width ? utf8 : std::string(width - chars, ' ') + utf8;
}

void WriteTable(MainFormModel& m) {
    std::string out;
    const bool countMode = m.ComboBox1.GetItemIndex() == 0;
    out += countMode ? "Segment length: " : "Segments: ";
    out += Utf8(m.Edit7.GetText()) + "\n\n";
    out += Pad("Point", 6) + Pad("Station", 24) + Pad("X", 24) + Pad("H", 24) + "  Description\n";
    const CellStore& grid = m.StringGrid1.Store();
    for (int r = 1; r < grid.RowCount(); ++r) {
        out += Pad(Utf8(grid.Cell(0, r)), 6) + Pad(Utf8(grid.Cell(1, r)), 24) +
               Pad(Utf8(grid.Cell(2, r)), 24) + Pad(Utf8(grid.Cell(3, r)), 24);
        if (r == 1) out += "  start of curve";
        else if (r == grid.RowCount() - 1) out += "  end of curve";
        out += "\n";
    }
    out += "\n";
    if (m.Edit8.GetText().empty()) {
        out += "Extreme point: none strictly inside the curve\n";
    } else {
        out += "Extreme point: Xm = " + Utf8(m.Edit8.GetText()) + ", Lm = " + Utf8(m.Edit9.GetText()) +
               ", Hm = " + Utf8(m.Edit10.GetText()) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Which field Process stopped at, in words, and why: the first field that
// is not bold is the rejected one.
std::string RejectionMessage(MainFormModel& m, const Options& o) {
    static const char* const kNames[] = {
        "the start grade g1 (--g1)", "the end grade g2 (--g2)", "the curve length L (--length)",
        "the elevation (--elevation)", "the station (--station)", ""};
    const std::string* inputs[] = {&o.g1, &o.g2, &o.length, &o.elevation, &o.station, &o.segmentation};
    for (int i = 1; i <= 6; ++i) {
        if (m.Edit(i).GetFontStyle() & fsBold) continue;
        const std::string& input = *inputs[i - 1];
        const std::string shown = "'" + input + "'";
        Real value;
        std::int32_t count;
        const bool isReal = TryTextToReal(Utf8ToText(input), value);
        if (i <= 5) {
            if (i == 3 && isReal) return std::string(kNames[2]) + " must be greater than 0, not " + shown;
            return std::string(kNames[i - 1]) + " is not a number: " + shown;
        }
        if (o.mode == 0) {
            const std::string name = "the number of segments (--count)";
            if (!TryTextToInteger(Utf8ToText(input), count)) return name + " is not a whole number: " + shown;
            return name + " must lie between 1 and " + std::to_string(kMaxSegments) + ", not " + shown;
        }
        const std::string name = "the segment length (--every)";
        if (input.empty()) return name + " is missing (give --every or --count)";
        if (!isReal) return name + " is not a number: " + shown;
        if (!(value > 0)) return name + " must be greater than 0, not " + shown;
        return name + " " + shown + " gives no segment count between 1 and " +
               std::to_string(kMaxSegments) + " for this curve length";
    }
    return "a field was rejected";
}

int Run(const std::vector<std::string>& args) {
    Options o;
    if (auto status = ParseArguments(args, o)) return *status;
    ProgramFormatSettings().DecimalSeparator = o.separator ? *o.separator : LocaleSeparator();

    MainFormModel model;
    model.Edit1.SetText(Utf8ToText(o.g1));
    model.Edit2.SetText(Utf8ToText(o.g2));
    model.Edit3.SetText(Utf8ToText(o.length));
    model.Edit4.SetText(Utf8ToText(o.elevation));
    model.Edit5.SetText(Utf8ToText(o.station));
    model.Edit6.SetText(Utf8ToText(o.segmentation));
    model.ComboBox3.SetItemIndex(o.elevationAt);
    model.ComboBox2.SetItemIndex(o.stationAt);
    model.ComboBox1.SetItemIndex(o.mode);
    MainFormControls form = model.Controls();
    SwitchMode(form);  // as picking the mode in the window does
    Process(form);
    const bool accepted = !model.Button1.GetEnabled();

    if (o.format == "json") WriteJson(model, accepted);
    else if (!accepted) std::cerr << "vcurve: " << RejectionMessage(model, o) << "\n";
    else if (o.format == "csv") WriteCsv(model);
    else WriteTable(model);
    return accepted ? 0 : 1;
}

// --batch FILE: each line of FILE holds one invocation's arguments,
// separated by tabs; each result is followed by a line "--- exit N". One
// process then runs a whole corpus, where starting one per case would cost
// seconds each (the 32-bit build under emulation).
int RunBatch(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return UsageError("cannot read the batch file '" + path + "'");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> args;
        for (std::size_t start = 0, tab; !line.empty(); start = tab + 1) {
            tab = line.find('\t', start);
            args.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
        }
        LoadStartUpEnvironment();  // as a process of its own starts
        const int status = Run(args);
        std::cout << std::flush;
        std::printf("--- exit %d\n", status);
        std::fflush(stdout);
    }
    return 0;
}

int Main(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "--batch") return RunBatch(args[1]);
    LoadStartUpEnvironment();
    return Run(args);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(TextToUtf8(TextView(reinterpret_cast<const char16_t*>(argv[i]))));
    return Main(args);
}
#else
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Main(args);
}
#endif
