// The profile's station lookup beside the one curve's, in the same run on
// the same number of stations: a million stations along a generated profile
// of 10,000 PVIs, sorted and in random order, through the cursor a stream
// uses, against a million stations along one curve and its two tangents
// (ElevationAt). Only the lookup and the evaluation are timed: no text is
// read or written. The ratios (ours / counterpart, CPU time) are printed at
// the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "arithmetic/fp_environment.h"
#include "curve/curve_queries.h"
#include "profile/profile.h"
#include "ratio_reporter.h"

using namespace quindara;

namespace {

constexpr int kPvis = 10000;
constexpr int kStations = 1000000;

ReadNumber Number(Real v) { return {v, ""}; }

// Which curves the generated profile has.
enum class Mix {
    Parabolic,  // symmetric, unsymmetrical and angle points
    Symmetric,  // symmetric curves and angle points: the one curve's own formula
    Circular,   // as Parabolic with a circular arc for every other symmetric curve
};

// PVIs 100 to 400 apart, grades within 6 %, and at each inner PVI a
// symmetric curve (half of them), an unsymmetrical one (a quarter; symmetric
// in the Symmetric mix) or none; in the Circular mix, a circular arc in place
// of every other symmetric curve.
// Curves take from a third of to the whole room left before the PVI (back to
// back with the curve before) and up to half the gap after it.
Profile MakeBenchProfile(Mix mix) {
    std::mt19937_64 random(17);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    ProfileInput input;
    std::vector<Real> S(kPvis), E(kPvis);
    for (int i = 0; i < kPvis; ++i) {
        S[i] = i == 0 ? 10000 : S[i - 1] + std::round(uniform(100, 400));
        E[i] = i == 0 ? 500 : E[i - 1] + std::round((S[i] - S[i - 1]) * uniform(-0.06, 0.06) * 1000) / 1000;
    }
    Real usedAfter = 0;
    for (int i = 0; i < kPvis; ++i) {
        PviInput p;
        p.station = Number(S[i]);
        p.elevation = Number(E[i]);
        p.line = static_cast<std::size_t>(i + 1);
        if (i > 0 && i + 1 < kPvis) {
            const Real before = S[i] - S[i - 1] - usedAfter, after = (S[i + 1] - S[i]) / 2;
            const Real turn = std::fabs((E[i + 1] - E[i]) / (S[i + 1] - S[i]) - (E[i] - E[i - 1]) / (S[i] - S[i - 1]));
            const double kind = uniform(0, 1);
            usedAfter = 0;
            if (kind < 0.5) {
                const Real half = std::floor(std::min(before, after) * uniform(0.3, 1));
                if (mix == Mix::Circular && kind < 0.25 && turn > 0.001) {
                    // Each tangent length is about R |g2 - g1| / 2.
                    p.kind = PviCurveKind::Circular;
                    p.radius = Number(std::floor(half * 1.8 / turn));
                    p.radiusGiven = true;
                    usedAfter = half;
                } else {
                    p.kind = PviCurveKind::Symmetric;
                    p.length = Number(2 * half);
                    usedAfter = half;
                }
            } else if (kind < 0.75 && mix != Mix::Symmetric) {
                p.kind = PviCurveKind::Unsymmetrical;
                p.lengthIn = Number(std::floor(before * uniform(0.3, 1)));
                p.lengthOut = Number(std::floor(after * uniform(0.3, 1)));
                usedAfter = p.lengthOut.value;
            }
        } else {
            usedAfter = 0;
        }
        input.pvis.push_back(p);
    }
    Profile profile;
    std::string message;
    if (!MakeProfile(input, profile, message)) std::fprintf(stderr, "profile refused: %s\n", message.c_str());
    return profile;
}

const Profile& BenchProfile(Mix mix) {
    static std::map<Mix, Profile> cache;
    auto found = cache.find(mix);
    if (found != cache.end()) return found->second;
    Profile p = MakeBenchProfile(mix);
    return cache.emplace(mix, std::move(p)).first->second;
}

// The README's sag: start 4850 at 436.34, grades -1 % and +2.2 %, L = 800.
VerticalCurve Sag() {
    return MakeVerticalCurve(-0.01L, 0.022L, 800, 436.34L, CurveReference::Start, 4850, CurveReference::Start);
}

// A million stations in thousandths, uniformly from `lo` to `hi`.
std::vector<Real> Stations(Real lo, Real hi, bool sorted) {
    std::mt19937_64 random(42);
    std::uniform_int_distribution<long long> thousandths(static_cast<long long>(lo * 1000),
                                                         static_cast<long long>(hi * 1000));
    std::vector<Real> s(kStations);
    for (Real& v : s) v = static_cast<Real>(thousandths(random)) / 1000;
    if (sorted) std::sort(s.begin(), s.end());
    return s;
}

void ProfileStations(benchmark::State& state, bool sorted, Mix mix, bool cursorUsed) {
    LoadNonTrappingEnvironment();
    const Profile& p = BenchProfile(mix);
    if (p.pvis.empty()) {
        state.SkipWithError("the generated profile was refused");
        return;
    }
    const std::vector<Real> stations = Stations(p.pvis.front().station, p.pvis.back().station, sorted);
    for (auto _ : state) {
        ProfileCursor cursor(p);
        Real sum = 0;
        std::size_t pvis = 0;
        for (Real s : stations) {
            ProfileValue v;
            if (cursorUsed) cursor.At(s, v);
            else ProfileElevationAt(p, s, v);
            sum += v.elevation + v.grade;
            pvis += v.pvi;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(pvis);
    }
}

void CurveStations(benchmark::State& state, bool sorted) {
    LoadNonTrappingEnvironment();
    const VerticalCurve c = Sag();
    // A third before the curve, a third on it, a third after.
    const std::vector<Real> stations = Stations(c.startStation - c.L, c.endStation + c.L, sorted);
    for (auto _ : state) {
        Real sum = 0;
        std::size_t parts = 0;
        for (Real s : stations) {
            const ProfilePoint q = ElevationAt(c, s);
            sum += q.elevation + q.grade;
            parts += static_cast<std::size_t>(q.part);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(parts);
    }
}

const std::vector<quindara::bench::RatioPair> kPairs = {
    {"profile/sorted/cursor", "curve/sorted", 1.1},
    {"profile/random/cursor", "curve/random", 1.4},
    {"profile/random/lookup", "curve/random", 1.4},
    {"symmetric/sorted/cursor", "curve/sorted", 0},
    {"symmetric/random/cursor", "curve/random", 0},
    {"circular/sorted/cursor", "curve/sorted", 0},
    {"circular/random/cursor", "curve/random", 0},
};


}  // namespace

int main(int argc, char** argv) {
    for (bool sorted : {true, false}) {
        const std::string order = sorted ? "sorted" : "random";
        benchmark::RegisterBenchmark(("curve/" + order).c_str(), CurveStations, sorted)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("profile/" + order + "/cursor").c_str(), ProfileStations, sorted, Mix::Parabolic, true)
            ->Unit(benchmark::kMillisecond);
        if (!sorted)
            benchmark::RegisterBenchmark("profile/random/lookup", ProfileStations, false, Mix::Parabolic, false)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("symmetric/" + order + "/cursor").c_str(), ProfileStations, sorted,
                                     Mix::Symmetric, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("circular/" + order + "/cursor").c_str(), ProfileStations, sorted,
                                     Mix::Circular, true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    quindara::bench::RatioReporter reporter(kPairs, quindara::bench::Clock::Cpu, 24, 14);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
