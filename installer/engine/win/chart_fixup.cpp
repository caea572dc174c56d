#include "installer/engine/win/chart_fixup.h"

#include <windows.h>

#include "installer/engine/chart_fixup_rules.h"
#include "installer/engine/win/copy_paths.h"
#include "shared/win/file_bytes.h"
#include "shared/win/unique_handle.h"

namespace installer::engine {
namespace {

using shared::win::UniqueFindHandle;
using shared::win::UniqueHandle;

UniqueHandle OpenForReading(const std::wstring& path, DWORD share) {
    return UniqueHandle(::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
}

using shared::win::kShareReadWrite;

// Profile and chart files are small; anything this large is no such file.
constexpr std::uint64_t kLargestTextFile = 64 * 1024 * 1024;

std::optional<std::string> ReadWholeFile(const std::wstring& path, DWORD share) {
    return shared::win::ReadFileBytes(path, share, kLargestTextFile);
}

bool IsFolder(const std::wstring& path) {
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::wstring> NewestSymbolList(const std::wstring& history) {
    WIN32_FIND_DATAW entry;
    UniqueFindHandle find(::FindFirstFileW((history + L"\\*").c_str(), &entry));
    if (!find) return std::nullopt;
    std::optional<std::wstring> newest;
    FILETIME newestTime{};
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        if (!IsServerFolderName(entry.cFileName)) continue;
        std::wstring list = history + L"\\" + entry.cFileName + L"\\symbols.sel";
        UniqueHandle file = OpenForReading(list, kShareReadWrite);
        FILETIME written{};
        if (!file || !::GetFileTime(file.get(), nullptr, nullptr, &written)) continue;
        // Strictly later only: on equal times the first one found stays.
        if (!newest || ::CompareFileTime(&written, &newestTime) > 0) {
            newest = list;
            newestTime = written;
        }
    } while (::FindNextFileW(find.get(), &entry));
    return newest;
}

// Replaces the file's contents through a sibling file, so that a write that
// fails half-way leaves the old chart as it was.
void ReplaceContents(const std::wstring& path, const std::string& bytes) {
    std::wstring fresh = path + L".new";
    {
        UniqueHandle file(::CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return;
        DWORD written = 0;
        if (!::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
            written != bytes.size()) {
            file.reset();
            ::DeleteFileW(fresh.c_str());
            return;
        }
    }
    if (!::MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFileW(fresh.c_str());
    }
}

void RewriteChartFiles(const std::wstring& copyPrefix, const std::string& suffix) {
    std::wstring profiles = copyPrefix + L"profiles\\";
    auto lastProfile = ReadWholeFile(profiles + L"lastprofile.ini", kShareReadWrite);
    const std::string profile = LastProfileName(lastProfile);
    if (!IsSingleProfileFolderName(profile)) return;
    std::wstring folder = profiles + NarrowToWide(profile) + L"\\";
    WIN32_FIND_DATAW entry;
    UniqueFindHandle find(::FindFirstFileW((folder + L"*.chr").c_str(), &entry));
    if (!find) return;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        std::wstring chart = folder + entry.cFileName;
        // Unshared: a chart the terminal holds open is left alone.
        auto contents = ReadWholeFile(chart, 0);
        if (!contents) continue;
        if (auto rewritten = ChartWithSymbolSuffix(*contents, suffix)) {
            ReplaceContents(chart, *rewritten);
        }
    } while (::FindNextFileW(find.get(), &entry));
}

}  // namespace

std::optional<std::string> NewestSymbolSuffix(const std::wstring& copyPrefix) {
    std::wstring history = copyPrefix + L"history";
    if (!IsFolder(history)) return std::nullopt;
    auto list = NewestSymbolList(history);
    if (!list) return std::nullopt;
    UniqueHandle file = OpenForReading(*list, kShareReadWrite);
    if (!file) return std::nullopt;
    std::string header(kSymbolListHeaderSize, '\0');
    DWORD read = 0;
    if (!::ReadFile(file.get(), header.data(), DWORD(header.size()), &read, nullptr)) {
        return std::nullopt;
    }
    header.resize(read);
    return SymbolSuffixFromList(header);
}

void FixUpChartSymbols(const std::wstring& copyPrefix) {
    auto suffix = NewestSymbolSuffix(copyPrefix);
    if (!suffix || suffix->empty()) return;
    RewriteChartFiles(copyPrefix, *suffix);
}

}  // namespace installer::engine
