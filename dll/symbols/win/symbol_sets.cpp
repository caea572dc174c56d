#include "dll/symbols/win/symbol_sets.h"

#include <windows.h>

#include <vector>

#include "dll/core/terminal_mode.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/exchange/win/config_files.h"
#include "dll/symbols/symbol_set_rules.h"
#include "shared/win/file_bytes.h"
#include "shared/win/system_facts.h"
#include "shared/win/unique_handle.h"

namespace halden::symbols {
namespace {

// A set to delete again is left this long first, so that a terminal still
// reading the file finishes with it.
constexpr DWORD kDeleteDelayMilliseconds = 50;

std::u16string_view U16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring Wide(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// File names of the folder's sets, in the order the directory search gives
// them, which is the order the terminal numbers them in.
std::vector<std::wstring> SetFileNames(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW((folder + L"*.set").c_str(), &entry));
    if (!find) return names;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        names.emplace_back(entry.cFileName);
    } while (::FindNextFileW(find.get(), &entry));
    return names;
}

bool SameSetName(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), int(a.size()), b.data(), int(b.size()), TRUE) ==
           CSTR_EQUAL;
}

std::optional<std::size_t> SetNumber(const std::wstring& folder, std::wstring_view setName) {
    auto files = SetFileNames(folder);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (SameSetName(Wide(SetNameOfFile(U16(files[i]))), setName)) return i;
    }
    return std::nullopt;
}

std::optional<std::wstring> SetFilePath(std::wstring_view setName) {
    if (!NamesASet(U16(setName))) return std::nullopt;
    auto folder = SetFolder();
    if (!folder) return std::nullopt;
    return *folder + std::wstring(setName) + L".set";
}

// Written whole, or not at all: a set file that cannot be created is left as
// it is, and one cut short is removed, since it would apply a wrong list.
bool WriteSetFile(const std::wstring& path, std::string_view bytes) {
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    if (::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
        written == bytes.size()) {
        return true;
    }
    file.reset();
    ::DeleteFileW(path.c_str());
    return false;
}

WPARAM ApplyCommand(std::size_t number) {
    return WPARAM(ApplySetCommand(number, IsMetaTrader5Mode()));
}

}  // namespace

std::optional<std::wstring> SetFolder() {
    if (IsMetaTrader5Mode()) {
        auto data = shared::win::DataFolder();
        if (!data) return std::nullopt;
        return *data + L"profiles\\symbolsets\\";
    }
    auto terminal = exchange::TerminalFolder();
    if (!terminal) return std::nullopt;
    return *terminal + L"\\symbolsets\\";
}

std::wstring SymbolSetList() {
    auto folder = SetFolder();
    if (!folder) return {};
    std::vector<std::u16string> names;
    for (const std::wstring& file : SetFileNames(*folder)) {
        names.emplace_back(SetNameOfFile(U16(file)));
    }
    return Wide(JoinSetList(names));
}

std::wstring SymbolSetContents(std::wstring_view setName) {
    auto path = SetFilePath(setName);
    if (!path) return {};
    auto bytes = shared::win::ReadFileBytes(*path, FILE_SHARE_READ);
    if (!bytes || bytes->empty()) return {};
    return Wide(IsMetaTrader5Mode() ? DecodeSetFileMT5(*bytes) : DecodeSetFileMT4(*bytes));
}

int CreateSymbolSet(std::wstring_view setName, std::wstring_view symbolList, int flags) {
    if (!NamesASet(U16(setName))) return 0;
    auto folder = SetFolder();
    if (!folder) return 0;
    const std::wstring path = *folder + std::wstring(setName) + L".set";
    if (!symbolList.empty()) {
        std::string bytes = IsMetaTrader5Mode() ? EncodeSetFileMT5(U16(symbolList))
                                                : EncodeSetFileMT4(U16(symbolList));
        if (!WriteSetFile(path, bytes)) return 0;
    }
    if (flags & kApplyAfterWriting) {
        auto number = SetNumber(*folder, setName);
        HWND main = MainWindow();
        // Sent, so that the terminal has applied the set when this returns.
        if (number && main) ::SendMessageW(main, WM_COMMAND, ApplyCommand(*number), 0);
    }
    if ((flags & kDeleteAfterApplying) || symbolList.empty()) {
        ::Sleep(kDeleteDelayMilliseconds);
        ::DeleteFileW(path.c_str());
    }
    return 1;
}

int ApplySymbolSet(std::wstring_view setName) {
    if (!NamesASet(U16(setName))) return 0;
    auto folder = SetFolder();
    if (!folder) return 0;
    auto number = SetNumber(*folder, setName);
    if (!number) return 0;
    HWND main = MainWindow();
    return main && ::PostMessageW(main, WM_COMMAND, ApplyCommand(*number), 0) ? 1 : 0;
}

void ShowSymbolDialog() {
    if (HWND main = MainWindow()) ::PostMessageW(main, WM_COMMAND, kSymbolsDialogCommand, 0);
}

}  // namespace halden::symbols
