#include "dll/script/win/terminal_queries.h"

#include <ctime>
#include <mutex>
#include <new>
#include <vector>

#include "dll/core/terminal_mode.h"
#include "dll/core/terminal_title_rules.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/exchange/win/config_files.h"
#include "dll/exchange/win/property_locks.h"
#include "dll/panels/property_names.h"
#include "dll/script/terminal_queries.h"
#include "shared/procedure_guard.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "shared/win/unique_resource.h"

namespace halden::script {
namespace {

constexpr wchar_t kBrokerServerEntry[] = L"BrokerServer";
constexpr wchar_t kDemoEntry[] = L"IsDemo";

// The stored title (no message to the window's thread, see WindowTitle).
std::wstring StoredTitle(HWND window, std::size_t maxChars) {
    const std::u16string title = WindowTitle(window, maxChars);
    return std::wstring(title.begin(), title.end());
}

std::u16string_view AsU16(const std::wstring& text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring Lowered(std::wstring text) {
    if (!text.empty()) ::CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

struct FindCloser {
    using Value = HANDLE;
    static Value Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Value v) { return v != INVALID_HANDLE_VALUE; }
    static void Free(Value v) { ::FindClose(v); }
};
using UniqueFind = shared::win::UniqueResource<FindCloser>;

// Calls visit(name) for every entry matching the pattern until it returns true.
template <typename Visit>
bool AnyEntry(const std::wstring& pattern, Visit visit) {
    WIN32_FIND_DATAW entry{};
    UniqueFind find(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                       FindExSearchNameMatch, nullptr, 0));
    if (!find) return false;
    do {
        if (visit(std::wstring_view(entry.cFileName))) return true;
    } while (::FindNextFileW(find.get(), &entry));
    return false;
}

struct ChartListSearch {
    std::wstring list;
};

BOOL CALLBACK AddChartTitle(HWND window, LPARAM context) {
    return shared::GuardProcedure(BOOL{FALSE}, [&]() -> BOOL {
        auto& search = *reinterpret_cast<ChartListSearch*>(context);
        if (HasWindowProperty(window, property::kContainer)) return TRUE;
        std::wstring title = StoredTitle(window, kChartTitleChars);
        if (IsChartTitle(title)) AppendChartTitle(search.list, title);
        return TRUE;
    });
}

// A per-panel entry of the frame as ANSI text, read under the store's lock.
std::string PanelEntryAnsi(HWND frame, const wchar_t* name) {
    std::wstring text;
    {
        std::lock_guard guard(exchange::PanelPropertyLock());
        auto value = GetWindowPropertyAs<BSTR>(frame, name);
        if (value) text.assign(value, ::SysStringLen(value));
    }
    return shared::win::WideToAnsi(text);
}

void TellLowMemory(HWND owner, const wchar_t* text) {
    ::MessageBoxW(owner, text, L"Low on system memory", MB_OK | MB_ICONERROR);
}

}  // namespace

LONG AccountNumberFor(HWND frame) {
    if (!::IsWindow(frame)) return 0;
    HWND main = MainWindow();
    if (!main) return 0;
    return AccountNumberFromTitle(AsU16(StoredTitle(main, kAccountTitleChars)));
}

LONG IsDemoFor(HWND frame) {
    if (!::IsWindow(frame)) return 0;
    HWND main = ::GetAncestor(::GetAncestor(frame, GA_PARENT), GA_PARENT);
    if (!main) return 0;
    return TitleMarksDemoAccount(AsU16(StoredTitle(main, kAccountTitleChars))) ? 1 : 0;
}

std::wstring BrokerServer() {
    auto path = exchange::ConfigFilePath(L"terminal.ini");
    if (!path) return {};
    std::vector<wchar_t> server(kBrokerServerChars + 1);
    DWORD length = ::GetPrivateProfileStringW(L"Settings", L"LastScanServer", L"", server.data(),
                                              static_cast<DWORD>(server.size()), path->c_str());
    return std::wstring(server.data(), length);
}

std::wstring OpenChartList(HWND frame) {
    if (!::IsWindow(frame)) return {};
    HWND mdiClient = MdiClient();
    if (!mdiClient) return {};
    ChartListSearch search;
    ::EnumChildWindows(mdiClient, AddChartTitle, reinterpret_cast<LPARAM>(&search));
    return search.list;
}

LONG HasUsedStrategyTester() {
    auto folder = exchange::TerminalFolder();
    if (!folder) return -1;
    return AnyEntry(*folder + L"\\tester\\*.ini", IsSavedTesterSettings) ? 1 : 0;
}

LONG CheckBroker(std::wstring_view findText, LONG checkType) {
    if (checkType == 1) {
        if (IsMetaTrader5Mode()) {
            auto name = LiteralNamePart(findText);
            auto data = shared::win::DataFolder();
            if (!name || !data) return 0;
            return AnyEntry(*data + L"bases\\*" + *name + L"*", [](auto) { return true; }) ? 1 : 0;
        }
        auto folder = exchange::TerminalFolder();
        if (!folder) return 0;
        std::wstring text = Lowered(std::wstring(findText));
        // The folder's own entries "." and ".." name no file.
        return AnyEntry(*folder + L"\\config\\*.*",
                        [&](std::wstring_view name) {
                            return name != L"." && name != L".." &&
                                   NameHolds(Lowered(std::wstring(name)), text);
                        })
                   ? 1
                   : 0;
    }
    if (checkType == 2) {
        HWND root = ::GetAncestor(FirstTerminalWindow(), GA_ROOT);
        if (!root) return 0;
        std::wstring title = Lowered(StoredTitle(root, kAccountTitleChars));
        return NameHolds(title, Lowered(std::wstring(findText))) ? 1 : 0;
    }
    return 0;
}

LONG OsVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExW(&info)) return 0;
#pragma GCC diagnostic pop
    return OsVersionNumber(info.dwMajorVersion, info.dwMinorVersion);
}

LONG OpenWebAddress(std::wstring_view url, const std::function<bool(const std::wstring&)>& open) {
    if (!url.starts_with(L"http://") && !url.starts_with(L"https://")) return -1;
    return open && open(std::wstring(url)) ? 1 : 0;
}

std::optional<std::wstring> RedirectAddressFor(HWND frame, HWND owner, std::wstring_view newUrl) {
    std::string value;
    try {
        std::string plain = RedirectPlainText(
            static_cast<std::int64_t>(std::time(nullptr)), AccountNumberFor(frame),
            PanelEntryAnsi(frame, kBrokerServerEntry), PanelEntryAnsi(frame, kDemoEntry));
        value = RedirectValue(plain);
    } catch (const std::bad_alloc&) {
        TellLowMemory(owner, L"Failed to allocate memory for credentials");
        return std::nullopt;
    }
    try {
        return RedirectAddress(newUrl, value);
    } catch (const std::bad_alloc&) {
        TellLowMemory(owner, L"Failed to allocate memory for URL");
        return std::nullopt;
    }
}

}  // namespace halden::script
