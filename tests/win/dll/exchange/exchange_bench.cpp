// Benchmarks of the global property store and the language export, run by
// tools/bench.sh (never under ctest). Figures are ratios against the calls
// the store cannot do without (the main window lookup and the property
// calls), against the bare window-property calls on the same window, and
// memory growth of the process.
//   exchange_bench [language calls, default 1000000]
#include <windows.h>
#include <oleauto.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "shared/win/unique_bstr.h"
#include "tests/support/halden_library.h"
#include "tests/support/process_memory.h"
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

// What the store must do per call at the least: one enumeration of the
// top-level windows reading each candidate's process, class name and title
// (as stored, no message), until the main window; then the property calls.
struct BareSearch {
    HWND found = nullptr;
};

BOOL CALLBACK VisitCandidate(HWND window, LPARAM context) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != ::GetCurrentProcessId()) return TRUE;
    wchar_t className[1000];
    int length = ::GetClassNameW(window, className, 1000);
    if (length <= 0 || !std::wcsstr(className, L"MetaQuotes")) return TRUE;
    wchar_t title[1000];
    if (::InternalGetWindowText(window, title, 1000) <= 0) return TRUE;
    reinterpret_cast<BareSearch*>(context)->found = window;
    return FALSE;
}

HWND BareMainWindow() {
    BareSearch search;
    ::EnumWindows(VisitCandidate, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CompareStoreWithBareProperties(const test_support::HaldenLibrary& halden, HWND main,
                                    const char* where) {
    auto set = halden.Export<GPropSetFn>("GPropSet");
    auto get = halden.Export<GPropGetFn>("GPropGet");
    constexpr int kRounds = 5000;
    const wchar_t* values[] = {L"first value", L"second value"};
    if (BareMainWindow() != main) std::printf("(the bare lookup finds another window)\n");
    // The best of a few runs each, taken in turns: the system's own timing
    // drifts more than the figures differ.
    double store = 1e9, lookups = 1e9, bare = 1e9;
    for (int run = 0; run < 3; ++run) {
        store = std::min(store, SecondsFor(kRounds, [&](int i) {
                             set(L"BenchProperty", values[i & 1]);
                             shared::win::UniqueBstr text(get(L"BenchProperty"));
                         }));
        // Setting reads the previous entry first (its text is freed).
        lookups = std::min(lookups, SecondsFor(kRounds, [&](int i) {
                               HWND found = BareMainWindow();
                               ::GetPropW(found, L"BenchBare");
                               ::SetPropW(found, L"BenchBare", const_cast<wchar_t*>(values[i & 1]));
                               ::GetPropW(BareMainWindow(), L"BenchBare");
                           }));
        bare = std::min(bare, SecondsFor(kRounds, [&](int i) {
                            ::SetPropW(main, L"BenchBare", const_cast<wchar_t*>(values[i & 1]));
                            ::GetPropW(main, L"BenchBare");
                        }));
    }
    ::RemovePropW(main, L"BenchBare");
    set(L"BenchProperty", L"");
    std::printf(
        "GPropSet+GPropGet, main window %s: %.1f us per pair; vs the lookups and property "
        "calls (%.1f us) ratio %.2f; vs SetPropW+GetPropW alone (%.1f us) ratio %.1f\n",
        where, store / kRounds * 1e6, lookups / kRounds * 1e6, store / lookups,
        bare / kRounds * 1e6, store / bare);
}

void LanguageMemory(const test_support::HaldenLibrary& halden, int calls) {
    auto language = halden.Export<GetMetatraderLanguageFn>("GetMetatraderLanguage");
    unsigned long long afterFirst = 0;
    double seconds = SecondsFor(calls, [&](int i) {
        language(0);
        if (i + 1 == 1000) afterFirst = test_support::CommittedPrivateBytes();
    });
    unsigned long long afterAll = test_support::CommittedPrivateBytes();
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
