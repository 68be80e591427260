// The readers, the writers and Process, each measured beside its glibc
// counterpart on the same inputs in the same run; the ratios are printed at
// the end (ours / theirs: below 1 is faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "arithmetic/fp_environment.h"
#include "form/form_model.h"
#include "form/main_form_commands.h"
#include "numbers/number_text.h"
#include "numbers/utf8.h"
#include "ratio_reporter.h"

using namespace quindara;

namespace {

const std::vector<std::string> kShortTexts = {"1000.000", "-0.025", "99.34375", "12.5e3",
                                              "435.89", "0.02", "4850", "-0.03"};
const std::vector<std::string> kFullTexts = {"0.333333333333333333342", "-28571.4285714285714279"};

std::vector<Real> Values(bool full) {
    if (full) return {1.0L / 3, -2e5L / 7};
    return {1000.0L, -0.025L, 99.34375L, 12.5e3L, 435.89L, 0.02L, 4850.0L, -0.03L};
}

void ReaderOurs(benchmark::State& state, const std::vector<std::string>& texts) {
    std::vector<Text> utf16;
    for (const auto& t : texts) utf16.push_back(Utf8ToText(t));
    Real value;
    for (auto _ : state)
        for (const Text& t : utf16) {
            benchmark::DoNotOptimize(TryTextToReal(t, value));
            benchmark::DoNotOptimize(value);
        }
}
void ReaderGlibc(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
}

template <Text (*Writer)(Real, const FormatSettings&)>
void WriterOurs(benchmark::State& state, bool full) {
    const std::vector<Real> values = Values(full);
    for (auto _ : state)
        for (Real v : values) benchmark::DoNotOptimize(Writer(v, ProgramFormatSettings()));
}
void WriterGlibc(benchmark::State& state, bool full, const char* format) {
    const std::vector<Real> values = Values(full);
    char buffer[64];
    for (auto _ : state)
        for (Real v : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, format, v));
            benchmark::DoNotOptimize(buffer);
        }
}

MainFormModel& CurveForm(int n) {
    static std::map<int, MainFormModel*> forms;
    MainFormModel*& m = forms[n];
    if (m == nullptr) {
        m = new MainFormModel;
        m->Edit1.SetText(u"-0.01");
        m->Edit2.SetText(u"0.022");
        m->Edit3.SetText(u"800");
        m->Edit4.SetText(u"436.34");
        m->Edit5.SetText(u"4850");
        m->ComboBox1.SetItemIndex(0);
        m->Edit6.SetText(Utf8ToText(std::to_string(n)));
    }
    return *m;
}

// Process and the Reset that makes the form editable again.
void ProcessOurs(benchmark::State& state, int n) {
    MainFormModel& m = CurveForm(n);
    MainFormControls form = m.Controls();
    for (auto _ : state) {
        Process(form);
        Reset(form);
    }
    if (m.Edit7.GetText().empty() && !m.Button1.GetEnabled()) state.SkipWithError("not processed");
}

// The 3(n+1) RealToFixedText calls Process makes, on the same values, their
// texts kept as the grid keeps them.
void ProcessFixedTexts(benchmark::State& state, int n) {
    LoadNonTrappingEnvironment();
    const Real L = 800, s = L / n, g1 = -0.01L, a = ((0.022L - g1) / L) / 2, H0 = 436.34L;
    std::vector<Real> values;
    Real station = 4850, x = 0;
    for (int j = 0; j <= n; ++j) {
        values.push_back(station);
        values.push_back(x);
        values.push_back(((a * x) * x + g1 * x) + H0);
        station += s;
        x += s;
    }
    std::vector<Text> texts(values.size());
    for (auto _ : state) {
        for (size_t i = 0; i < values.size(); ++i) texts[i] = RealToFixedText(values[i]);
        for (Text& t : texts) t.clear();
    }
}

const std::vector<quindara::bench::RatioPair> kPairs = {
    {"reader/short/ours", "reader/short/strtold", 0.5},
    {"reader/full/ours", "reader/full/strtold", 0.5},
    {"fixed/short/ours", "fixed/short/snprintf%.3Lf", 0.33},
    {"fixed/full/ours", "fixed/full/snprintf%.3Lf", 0.33},
    {"general/short/ours", "general/short/snprintf%.15Lg", 0.33},
    {"general/full/ours", "general/full/snprintf%.15Lg", 0.33},
    {"process/99", "fixedtexts/99", 1.5},
    {"process/100000", "fixedtexts/100000", 1.5},
};


}  // namespace

int main(int argc, char** argv) {
    LoadNonTrappingEnvironment();
    benchmark::RegisterBenchmark("reader/short/ours", ReaderOurs, kShortTexts);
    benchmark::RegisterBenchmark("reader/short/strtold", ReaderGlibc, kShortTexts);
    benchmark::RegisterBenchmark("reader/full/ours", ReaderOurs, kFullTexts);
    benchmark::RegisterBenchmark("reader/full/strtold", ReaderGlibc, kFullTexts);
    for (bool full : {false, true}) {
        const std::string size = full ? "full" : "short";
        benchmark::RegisterBenchmark(("fixed/" + size + "/ours").c_str(), WriterOurs<RealToFixedText>, full);
        benchmark::RegisterBenchmark(("fixed/" + size + "/snprintf%.3Lf").c_str(), WriterGlibc, full, "%.3Lf");
        benchmark::RegisterBenchmark(("general/" + size + "/ours").c_str(), WriterOurs<RealToText>, full);
        benchmark::RegisterBenchmark(("general/" + size + "/snprintf%.15Lg").c_str(), WriterGlibc, full, "%.15Lg");
    }
    for (int n : {99, 100000}) {
        benchmark::RegisterBenchmark(("process/" + std::to_string(n)).c_str(), ProcessOurs, n);
        benchmark::RegisterBenchmark(("fixedtexts/" + std::to_string(n)).c_str(), ProcessFixedTexts, n);
    }
    benchmark::Initialize(&argc, argv);
    quindara::bench::RatioReporter reporter(kPairs, quindara::bench::Clock::Real, 22, 30);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
