// Benchmarks of the readers of the terminal's symbol files, run by
// tools/bench.sh (never under ctest): a trade server of 10,000 symbols
// (symbols.raw, symgroups.raw, symbols.sel) and a set of 10,000 names, each
// read through the library and compared with a plain whole-file read of the
// same bytes (CreateFileW and ReadFile).
//   symbols_bench [rounds, default 20]
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dll/symbols/server_file_rules.h"
#include "dll/symbols/win/server_files.h"
#include "dll/symbols/win/symbol_sets.h"
#include "shared/win/file_bytes.h"
#include "shared/win/system_facts.h"
#include "shared/win/unique_handle.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace halden::symbols;

constexpr int kSymbols = 10000;
constexpr wchar_t kServer[] = L"BenchServer";

std::wstring ProgramFolder() {
    std::wstring module = shared::win::ModulePath();
    return module.substr(0, module.rfind(L'\\') + 1);
}

std::string SymbolName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "SYM%05d.x", i);
    return name;
}

void Write(const std::wstring& path, const std::string& bytes) {
    shared::win::CreateParentFolders(path);
    if (!shared::win::ReplaceFileBytes(path, bytes)) {
        std::fprintf(stderr, "cannot write a benchmark file\n");
        std::exit(1);
    }
}

std::string SymbolsRaw() {
    std::string bytes;
    bytes.reserve(std::size_t(kSymbols) * kSymbolRecordSize);
    for (int i = 0; i < kSymbols; ++i) {
        std::string record(kSymbolRecordSize, '\0');
        std::string name = SymbolName(i);
        std::string description = "Description of symbol " + name + " on the bench server";
        record.replace(0, name.size(), name);
        record.replace(kSymbolDescriptionOffset, kSymbolDescriptionSize - 1,
                       description.substr(0, kSymbolDescriptionSize - 1));
        record[kSymbolGroupOffset] = char(i % 12);
        bytes += record;
    }
    return bytes;
}

std::string GroupsRaw() {
    std::string bytes;
    for (int g = 0; g < 10; ++g) {
        std::string record(kGroupRecordSize, '\0');
        std::string name = "Group " + std::to_string(g);
        record.replace(0, name.size(), name);
        bytes += record;
    }
    return bytes;
}

std::string SymbolsSel() {
    std::string bytes;
    for (int i = 0; i < kSymbols; ++i) {
        std::string chunk(kSelectedChunkSize, '\0');
        std::string name = SymbolName(i);
        chunk.replace(kSelectedNameOffset, name.size(), name);
        bytes += chunk;
    }
    return bytes;
}

// The least any reader must do: open the file and read every byte.
std::size_t PlainRead(const std::wstring& path) {
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return 0;
    LARGE_INTEGER size{};
    ::GetFileSizeEx(file.get(), &size);
    std::vector<char> bytes(std::size_t(size.QuadPart));
    DWORD read = 0;
    ::ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr);
    return read;
}

template <typename Body>
double MillisecondsPerRound(int rounds, Body&& body) {
    body();  // the file cache warm for both sides
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) body();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count() / rounds;
}

volatile std::size_t g_sink;

void Report(const char* what, double library, double plain, std::size_t bytes) {
    std::printf("%-44s %8.2f ms, plain read %7.2f ms of %zu bytes: %.1f x\n", what, library, plain,
                bytes, plain > 0 ? library / plain : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    if (rounds < 1) rounds = 1;
    std::wstring folder = ProgramFolder();
    std::wstring history = folder + L"history\\" + kServer + L"\\";
    std::wstring ini = folder + L"config\\terminal.ini";
    std::wstring setPath = *SetFolder() + L"BenchSet.set";

    wchar_t saved[1000] = {};
    DWORD savedLength =
        ::GetPrivateProfileStringW(L"Settings", L"LastScanServer", L"", saved, 1000, ini.c_str());
    shared::win::CreateParentFolders(ini);
    ::WritePrivateProfileStringW(L"Settings", L"LastScanServer", kServer, ini.c_str());
    Write(history + L"symbols.raw", SymbolsRaw());
    Write(history + L"symgroups.raw", GroupsRaw());
    Write(history + L"symbols.sel", SymbolsSel());
    std::wstring list;
    for (int i = 0; i < kSymbols; ++i) {
        std::string name = SymbolName(i);
        list += std::wstring(name.begin(), name.end()) + L'\t';
    }
    shared::win::CreateParentFolders(setPath);
    if (CreateSymbolSet(L"BenchSet", list, 0) != 1) {
        std::fprintf(stderr, "cannot write the benchmark set\n");
        return 1;
    }

    std::printf("symbols_bench: %d symbols, %d rounds, milliseconds per call\n", kSymbols, rounds);
    double all = MillisecondsPerRound(rounds, [&] { g_sink = AllSymbols(kServer).size(); });
    std::size_t rawBytes = 0;
    double allPlain = MillisecondsPerRound(rounds, [&] {
        rawBytes = PlainRead(history + L"symgroups.raw") + PlainRead(history + L"symbols.raw");
    });
    Report("GetAllSymbols (symbols.raw, symgroups.raw)", all, allPlain, rawBytes);

    double watch = MillisecondsPerRound(rounds, [&] { g_sink = MarketWatchSymbols().size(); });
    std::size_t selBytes = 0;
    double watchPlain =
        MillisecondsPerRound(rounds, [&] { selBytes = PlainRead(history + L"symbols.sel"); });
    Report("MarketWatch (symbols.sel)", watch, watchPlain, selBytes);

    double contents =
        MillisecondsPerRound(rounds, [&] { g_sink = SymbolSetContents(L"BenchSet").size(); });
    std::size_t setBytes = 0;
    double contentsPlain = MillisecondsPerRound(rounds, [&] { setBytes = PlainRead(setPath); });
    Report("GetSymbolSetContents (10,000-name set)", contents, contentsPlain, setBytes);

    test_support::RemoveTree(history);
    ::DeleteFileW(setPath.c_str());
    ::WritePrivateProfileStringW(L"Settings", L"LastScanServer", savedLength ? saved : nullptr,
                                 ini.c_str());
    return 0;
}
