// Benchmarks of the panel queue and property exports, run by tools/bench.sh
// (never under ctest). The queue round trip is compared with the bare calls
// its page-object lookup makes (the chart's mark, its parent, the frame's
// hDocHandler) for each of the two exports; the text-returning exports are
// called many times to show that their results do not pile up.
//   panel_exchange_bench [calls per export for the memory figure, default 1000000]
#include <windows.h>
#include <oleauto.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "shared/win/com_ptr.h"
#include "shared/win/unique_bstr.h"
#include "tests/support/halden_library.h"
#include "tests/support/process_memory.h"
#include "tests/win/dll/exchange/terminal_fixture.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using SetQueueFn = int __stdcall(HWND, const char*);
using GetQueueFn = const char* __stdcall(HWND);
using GetQueueWFn = const wchar_t* __stdcall(HWND);
using GetQueueBstrFn = BSTR __stdcall(HWND);
using SetPropertyWFn = int __stdcall(HWND, const wchar_t*, const wchar_t*);
using GetPropertyFn = const char* __stdcall(HWND, const char*);
using GetPropertyWFn = const wchar_t* __stdcall(HWND, const wchar_t*);
using GetPropertyBstrFn = BSTR __stdcall(HWND, const wchar_t*);

template <typename Body>
double SecondsFor(int rounds, Body&& body) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) body(i);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void QueueRoundTrip(const test_support::HaldenLibrary& halden, HWND chart, HWND frame) {
    auto set = halden.Export<SetQueueFn>("SetQueue1");
    auto get = halden.Export<GetQueueFn>("GetQueue1");
    constexpr int kRounds = 20000;
    volatile ULONG_PTR sink = 0;
    // Warm both paths once.
    set(chart, "warm");
    get(chart);
    double exports = SecondsFor(kRounds, [&](int) {
        set(chart, "a queued text of ordinary length|1.2345|42");
        sink = sink + ULONG_PTR(get(chart)[0]);
    });
    double bare = SecondsFor(kRounds, [&](int) {
        for (int call = 0; call < 2; ++call) {
            sink = sink + ULONG_PTR(::GetPropA(chart, "NewsWindowProcessed"));
            HWND parent = ::GetParent(chart);
            sink = sink + ULONG_PTR(::GetPropA(parent, "hDocHandler"));
        }
    });
    (void)frame;
    std::printf(
        "SetQueue1+GetQueue1 vs 2 x (GetPropA+GetParent+GetPropA): %.2f us vs %.2f us per round "
        "trip, ratio %.2f (goal 1.3 or less)\n",
        exports / kRounds * 1e6, bare / kRounds * 1e6, exports / bare);
}

template <typename Body>
void MemoryOf(const char* name, int calls, Body&& body) {
    unsigned long long afterFirst = 0;
    double seconds = SecondsFor(calls, [&](int i) {
        body();
        if (i + 1 == 1000) afterFirst = test_support::CommittedPrivateBytes();
    });
    unsigned long long afterAll = test_support::CommittedPrivateBytes();
    std::printf(
        "%s: committed private memory after 1000 calls %llu KiB, after %d calls %llu KiB, "
        "growth %+lld KiB, ratio %.3f (%.2f us per call)\n",
        name, afterFirst / 1024, calls, afterAll / 1024,
        (static_cast<long long>(afterAll) - static_cast<long long>(afterFirst)) / 1024,
        double(afterAll) / double(afterFirst), seconds / calls * 1e6);
}

void TextResultsMemory(const test_support::HaldenLibrary& halden, HWND chart, int calls) {
    auto set = halden.Export<SetQueueFn>("SetQueue1");
    auto get1 = halden.Export<GetQueueFn>("GetQueue1");
    auto get1W = halden.Export<GetQueueWFn>("GetQueue1W");
    auto get2B = halden.Export<GetQueueBstrFn>("GetQueue2BSTR");
    auto setProperty = halden.Export<SetPropertyWFn>("SetPropertyW");
    auto getProperty = halden.Export<GetPropertyFn>("GetProperty");
    auto getPropertyW = halden.Export<GetPropertyWFn>("GetPropertyW");
    auto getPropertyB = halden.Export<GetPropertyBstrFn>("GetPropertyBSTR");
    setProperty(chart, L"BenchEntry", L"a stored text of ordinary length|1.2345|42");
    const char* text = "a queued text of ordinary length|1.2345|42";
    MemoryOf("SetQueue1+GetQueue1", calls, [&] {
        set(chart, text);
        get1(chart);
    });
    MemoryOf("SetQueue1+GetQueue1W", calls, [&] {
        set(chart, text);
        get1W(chart);
    });
    MemoryOf("GetQueue2BSTR (freed by the caller)", calls,
             [&] { shared::win::UniqueBstr b(get2B(chart)); });
    MemoryOf("GetProperty", calls, [&] { getProperty(chart, "BenchEntry"); });
    MemoryOf("GetPropertyW", calls, [&] { getPropertyW(chart, L"BenchEntry"); });
    MemoryOf("GetPropertyBSTR (freed by the caller)", calls,
             [&] { shared::win::UniqueBstr b(getPropertyB(chart, L"BenchEntry")); });
    MemoryOf("SetPropertyW (same name, new text)", calls,
             [&] { setProperty(chart, L"BenchEntry", L"replaced text"); });
}

}  // namespace

int main(int argc, char** argv) {
    int calls = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    script_tests::Apartment apartment;
    test_support::HaldenLibrary halden;
    standin::Terminal terminal(exchange_test::QuietTerminal());
    HWND chart = terminal.chart(0).chart;
    HWND frame = terminal.chart(0).frame;

    // What the panel does when it is built.
    auto page =
        script_tests::CreatePageObject<IUnknown>(halden.module(), script_tests::kPageInterface);
    ::SetPropA(chart, "NewsWindowProcessed", reinterpret_cast<HANDLE>(1));
    ::SetPropA(frame, "hDocHandler", page.get());

    QueueRoundTrip(halden, chart, frame);
    TextResultsMemory(halden, chart, calls);

    ::RemovePropA(frame, "hDocHandler");
    ::RemovePropA(chart, "NewsWindowProcessed");
    return 0;
}
