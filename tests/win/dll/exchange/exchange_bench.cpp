// Benchmarks of the global property store and the language export, run by
// tools/bench.sh (never under ctest). Figures are ratios against the bare
// window-property calls on the same window, and memory growth of the process.
//   exchange_bench [language calls, default 1000000]
#include <windows.h>
#include <oleauto.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shared/win/unique_bstr.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/exchange/terminal_fixture.h"

namespace {

using GPropSetFn = int __stdcall(const wchar_t*, const wchar_t*);
using GPropGetFn = BSTR __stdcall(const wchar_t*);
using GetMetatraderLanguageFn = const char* __stdcall(int);

template <typename Body>
double SecondsFor(int rounds, Body&& body) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) body(i);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CompareStoreWithBareProperties(const test_support::HaldenLibrary& halden, HWND main,
                                    const char* where) {
    auto set = halden.Export<GPropSetFn>("GPropSet");
    auto get = halden.Export<GPropGetFn>("GPropGet");
    constexpr int kRounds = 5000;
    const wchar_t* values[] = {L"first value", L"second value"};
    double store = SecondsFor(kRounds, [&](int i) {
        set(L"BenchProperty", values[i & 1]);
        shared::win::UniqueBstr text(get(L"BenchProperty"));
    });
    double bare = SecondsFor(kRounds, [&](int i) {
        ::SetPropW(main, L"BenchBare", const_cast<wchar_t*>(values[i & 1]));
        ::GetPropW(main, L"BenchBare");
    });
    std::printf(
        "GPropSet+GPropGet vs SetPropW+GetPropW, main window %s: %.1f us vs %.1f us per pair, "
        "ratio %.1f\n",
        where, store / kRounds * 1e6, bare / kRounds * 1e6, store / bare);
}

// Committed private memory of the process, by walking its address space:
// the heap and every other allocation, whatever the allocator.
unsigned long long CommittedPrivateBytes() {
    unsigned long long total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr;
         ::VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

void LanguageMemory(const test_support::HaldenLibrary& halden, int calls) {
    auto language = halden.Export<GetMetatraderLanguageFn>("GetMetatraderLanguage");
    unsigned long long afterFirst = 0;
    double seconds = SecondsFor(calls, [&](int i) {
        language(0);
        if (i + 1 == 1000) afterFirst = CommittedPrivateBytes();
    });
    unsigned long long afterAll = CommittedPrivateBytes();
    std::printf(
        "GetMetatraderLanguage: committed private memory after 1000 calls %llu KiB, after "
        "%d calls %llu KiB, growth %+lld KiB, ratio %.3f (%.1f us per call)\n",
        afterFirst / 1024, calls, afterAll / 1024,
        (static_cast<long long>(afterAll) - static_cast<long long>(afterFirst)) / 1024,
        double(afterAll) / double(afterFirst), seconds / calls * 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    int languageCalls = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    test_support::HaldenLibrary halden;
    {
        standin::Terminal terminal(exchange_test::QuietTerminal());
        CompareStoreWithBareProperties(halden, terminal.windows().main, "on the terminal's thread");
        LanguageMemory(halden, languageCalls);
    }
    exchange_test::TerminalMainWindow main;
    CompareStoreWithBareProperties(halden, main.get(), "on the calling thread");
    return 0;
}
