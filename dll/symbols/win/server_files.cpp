#include "dll/symbols/win/server_files.h"

#include <windows.h>

#include "dll/exchange/win/config_files.h"
#include "dll/symbols/server_file_rules.h"
#include "shared/win/file_bytes.h"
#include "shared/win/text.h"

namespace halden::symbols {
namespace {

constexpr DWORD kServerNameChars = 999;

std::optional<std::wstring> ServerFolder(std::wstring_view server) {
    auto terminal = exchange::TerminalFolder();
    if (!terminal) return std::nullopt;
    return *terminal + L"\\history\\" + std::wstring(server) + L"\\";
}

std::u16string_view U16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace

std::wstring CurrentServer() {
    auto ini = exchange::ConfigFilePath(L"terminal.ini");
    if (!ini) return {};
    wchar_t server[kServerNameChars + 1] = {};
    DWORD length = ::GetPrivateProfileStringW(L"Settings", L"LastScanServer", L"", server,
                                              kServerNameChars + 1, ini->c_str());
    return std::wstring(server, length);
}

std::wstring AllSymbols(std::wstring_view server) {
    if (!IsPlainServerName(U16(server))) return {};
    auto folder = ServerFolder(server);
    if (!folder) return {};
    // The terminal keeps both files up to date while it runs.
    auto groups = shared::win::ReadFileBytes(*folder + L"symgroups.raw");
    if (!groups || groups->empty()) return {};
    auto symbols = shared::win::ReadFileBytes(*folder + L"symbols.raw");
    if (!symbols) return {};
    return shared::win::Utf8ToWide(AllSymbolsText(*symbols, *groups));
}

std::wstring MarketWatchSymbols() {
    std::wstring server = CurrentServer();
    if (server.empty()) return {};
    auto folder = ServerFolder(server);
    if (!folder) return {};
    auto selected = shared::win::ReadFileBytes(*folder + L"symbols.sel");
    if (!selected) return {};
    return shared::win::AnsiToWide(MarketWatchText(*selected));
}

}  // namespace halden::symbols
