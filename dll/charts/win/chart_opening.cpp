// New charts are opened the way a user opens them: the symbol is selected in
// Market Watch and the terminal's new-chart command issued. The new chart is
// the window that was not in the MDI client's tree before the command.
#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "dll/charts/terminal_control_rules.h"
#include "dll/charts/win/chart_float.h"
#include "dll/charts/win/terminal_control.h"
#include "dll/core/terminal_ids.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/terminal_windows.h"
#include "shared/data_folder.h"
#include "shared/procedure_guard.h"
#include "shared/win/detached_thread.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace halden::charts {
namespace {

constexpr std::size_t kItemTextChars = 98;
constexpr std::size_t kSnapshotLimit = 1000;
constexpr int kNewWindowRounds = 10;
constexpr DWORD kNewWindowWait = 100;
constexpr int kConfirmationRounds = 100;
constexpr DWORD kConfirmationWait = 100;
constexpr int kConfirmationPresses = 3;
constexpr int kTicksOnNewChart = 3;
constexpr int kFlagConfirmProgram = 1;
constexpr int kFlagNoTemplateMessage = 2;
constexpr int kFlagFloat = 4;
constexpr int kFloatFlags = 3;  // hide the frame, give it a Dock button
constexpr int kTemplateObject = 1;

enum class Issue { kPost, kSend };

// Selects the first Market Watch item that names the symbol and issues the
// new-chart command; false when no item does.
bool SelectSymbolAndIssueNewChart(HWND list, std::wstring_view symbol, Issue issue) {
    const std::string wanted = shared::win::WideToUtf8(symbol);
    const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[kItemTextChars + 1] = {};
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = static_cast<int>(kItemTextChars + 1);
        ::SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        if (!IsSameSymbol(shared::win::WideToUtf8(text), wanted)) continue;
        LVITEMW state{};
        state.stateMask = 15;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(list, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&state));
        HWND main = MainWindow();
        if (issue == Issue::kPost) {
            ::PostMessageW(main, WM_COMMAND, terminal::kNewChartCommand, 0);
        } else {
            ::SendMessageW(main, WM_COMMAND, terminal::kNewChartCommand, 0);
        }
        return true;
    }
    return false;
}

BOOL CALLBACK TakeIntoSnapshot(HWND window, LPARAM parameter) {
    auto& list = *reinterpret_cast<std::vector<std::uintptr_t>*>(parameter);
    return shared::GuardProcedure(FALSE, [&]() -> BOOL {
        list.push_back(reinterpret_cast<std::uintptr_t>(window));
        return list.size() < kSnapshotLimit;
    });
}

// Every descendant of the MDI client, at most kSnapshotLimit; none without
// a client (the desktop's windows are never taken for a chart's).
std::vector<std::uintptr_t> Snapshot(HWND mdiClient) {
    std::vector<std::uintptr_t> windows;
    if (!mdiClient) return windows;
    windows.reserve(64);
    ::EnumChildWindows(mdiClient, TakeIntoSnapshot, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND WaitForNewWindow(HWND mdiClient, const std::vector<std::uintptr_t>& before) {
    for (int round = 0; round < kNewWindowRounds; ++round) {
        ::Sleep(kNewWindowWait);
        if (auto found = NewWindowBetween(before, Snapshot(mdiClient))) {
            return reinterpret_cast<HWND>(*found);
        }
    }
    return nullptr;
}

// Template files in the order the file system lists them.
std::vector<std::u16string> TemplateFiles() {
    std::vector<std::u16string> names;
    wchar_t module[MAX_PATH * 4] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, module, MAX_PATH * 4);
    auto folder = shared::TerminalFolderOf(
        std::u16string_view(reinterpret_cast<const char16_t*>(module), length));
    if (!folder) return names;
    std::wstring pattern(reinterpret_cast<const wchar_t*>(folder->data()), folder->size());
    pattern += L"\\templates\\*.tpl";
    WIN32_FIND_DATAW entry{};
    shared::win::UniqueFindHandle find(::FindFirstFileW(pattern.c_str(), &entry));
    if (!find) return names;
    do {
        names.emplace_back(reinterpret_cast<const char16_t*>(entry.cFileName));
    } while (::FindNextFileW(find.get(), &entry));
    return names;
}

void ApplyTemplate(std::wstring_view name, int flags) {
    const auto files = TemplateFiles();
    const int position = TemplatePosition(
        files, std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size()));
    if (position >= 0) {
        ::PostMessageW(MainWindow(), WM_COMMAND, terminal::kFirstTemplateCommand + position, 0);
        return;
    }
    if (flags & kFlagNoTemplateMessage) return;
    const std::wstring caption(name);
    ::MessageBoxW(nullptr, L"Missing template!", caption.c_str(), MB_ICONWARNING);
}

// Programs that ask for confirmation show a dialog titled with their name;
// it is confirmed as soon as it is visible.
void StartConfirmation(const std::string& programName) {
    PinLibrary();
    shared::win::StartDetachedThread([title = programName] {
        for (int round = 0; round < kConfirmationRounds; ++round) {
            HWND dialog = ::FindWindowA(nullptr, title.c_str());
            if (dialog && ::IsWindowVisible(dialog)) {
                HWND ok = ::GetDlgItem(dialog, IDOK);
                for (int press = 0; press < kConfirmationPresses; ++press) {
                    ::SendMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(ok));
                }
                return;
            }
            ::Sleep(kConfirmationWait);
        }
    });
}

}  // namespace

int OpenChart(std::wstring_view symbol) {
    HWND list = MarketWatchList();
    if (!list) return 0;
    return SelectSymbolAndIssueNewChart(list, symbol, Issue::kPost) ? 1 : 0;
}

HWND OpenChartAndScript(HWND frame, const NewChartRequest& request) {
    HWND list = MarketWatchList();
    if (!list) return nullptr;
    HWND mdiClient = frame ? MdiClientOfFrame(frame) : nullptr;
    const auto before = Snapshot(mdiClient);
    if (!SelectSymbolAndIssueNewChart(list, request.symbol, Issue::kSend)) return nullptr;
    HWND chart = WaitForNewWindow(mdiClient, before);
    if (!chart) return nullptr;

    if (auto command = TimeframeCommand(request.timeframe)) {
        ::SendMessageW(MainWindow(), WM_COMMAND, static_cast<WPARAM>(*command), 0);
    }
    if (request.flags & kFlagFloat) DetachChart2(chart, kFloatFlags);
    if (request.objectType == kTemplateObject) {
        ApplyTemplate(request.objectName, request.flags);
    } else if (request.objectType > kTemplateObject) {
        // Sent: the terminal has read the name when the call returns.
        const std::string name = shared::win::WideToUtf8(request.objectName);
        if (UINT internal = TerminalInternalMessage()) {
            ::SendMessageW(chart, internal, static_cast<WPARAM>(request.objectType),
                           reinterpret_cast<LPARAM>(name.c_str()));
        }
        if (request.flags & kFlagConfirmProgram) StartConfirmation(name);
    }
    for (int tick = 0; tick < kTicksOnNewChart; ++tick) ForceTick(chart);
    return chart;
}

}  // namespace halden::charts
