// Benchmarks of the chart markers, run by tools/bench.sh (never under
// ctest): the processor time that 100 idle markers on one chart take over
// 10 seconds (their timers re-evaluate each marker every 100 ms), against
// the same time with no markers; and one placement tick against the bare
// GetPropW calls it needs while the terminal is shown (the frame's
// WindowDimensions, the chart's CHg and CHgTime; Attached is read only while
// the terminal is minimised).
//   chart_marker_bench [seconds of the idle figure, default 10]
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dll/charts/win/chart_marker_operations.h"
#include "dll/charts/win/chart_markers.h"
#include "dll/exchange/win/panel_properties.h"
#include "tests/win/dll/charts/marker_fixture.h"

namespace {

double ProcessCpuSeconds() {
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

double CpuWhilePumping(int seconds) {
    const double before = ProcessCpuSeconds();
    marker_test::PumpFor(static_cast<DWORD>(seconds) * 1000);
    return ProcessCpuSeconds() - before;
}

template <typename Body>
double SecondsFor(int rounds, Body&& body) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) body(i);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    marker_test::MarkerFixture fixture;
    HWND chart = fixture.chart();
    HWND frame = fixture.frame();
    fixture.SetDimensions(chart, L"1.2|1.1");
    marker_test::PumpFor(500);

    const double idle = CpuWhilePumping(seconds);
    for (int i = 0; i < 100; ++i) {
        const std::wstring id = L"m" + std::to_wstring(i);
        halden::charts::AddChartMarker(chart,
                                       {id, 1.1 + 0.001 * (i + 1), L"Idle marker", i % 5, -1, 1});
    }
    marker_test::PumpFor(500);
    const double withMarkers = CpuWhilePumping(seconds);
    std::printf(
        "100 idle markers on one chart, %d s: %.3f s of processor time (%.2f%% of one core) vs "
        "%.3f s without markers; %.1f us per marker tick\n",
        seconds, withMarkers, withMarkers / seconds * 100, idle,
        (withMarkers - idle) / (100.0 * seconds * 10) * 1e6);

    // One tick of one marker as its timer runs it.
    HWND marker = marker_test::MarkerWindowsOn(chart).front();
    constexpr int kRounds = 20000;
    volatile ULONG_PTR sink = 0;
    const double ticks = SecondsFor(
        kRounds, [&](int) { ::SendMessageW(marker, WM_TIMER, halden::charts::kMarkerTimerId, 0); });
    const double bare = SecondsFor(kRounds, [&](int) {
        sink = sink + ULONG_PTR(::GetPropW(frame, L"WindowDimensions"));
        sink = sink + ULONG_PTR(::GetPropW(chart, L"CHg"));
        sink = sink + ULONG_PTR(::GetPropW(chart, L"CHgTime"));
    });
    std::printf(
        "placement tick vs 3 bare GetPropW: %.2f us vs %.2f us, ratio %.1f (the tick also reads "
        "the chart's pixels once per 200 ms)\n",
        ticks / kRounds * 1e6, bare / kRounds * 1e6, ticks / bare);
    return 0;
}
