// What the terminal does with the commands and messages it receives.
#include "shared/win/file_bytes.h"
#include "tools/terminal/terminal_core.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "shared/terminal_messages.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tools/terminal/folder_files.h"
#include "tools/terminal/layout.h"
#include "tools/terminal/process_memory.h"
#include "tools/terminal/program_confirmation.h"
#include "tools/terminal/titles.h"

namespace standin {
namespace {

constexpr std::size_t kProgramNameLimit = 260;

std::string Hex(const void* handle) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(handle)));
    return buffer;
}

std::string WithoutExtension(const std::wstring& name) {
    return shared::win::WideToUtf8(name.substr(0, name.rfind(L'.')));
}

std::string WindowText(HWND window) {
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    return shared::win::WideToUtf8(text);
}

}  // namespace

TerminalCore::TerminalCore(TerminalOptions givenOptions) : options(std::move(givenOptions)) {
    testerPaused = options.testerPaused;
    internalMessage = ::RegisterWindowMessageW(shared::terminal::kInternalMessageName);
}

ChartRecord* TerminalCore::FindChart(HWND window) {
    for (ChartRecord& record : charts) {
        if (record.frame == window || record.chart == window) return &record;
    }
    return nullptr;
}

const ChartRecord* TerminalCore::FindChart(HWND window) const {
    return const_cast<TerminalCore*>(this)->FindChart(window);
}

HWND TerminalCore::ChartViewOf(HWND frame) const {
    std::lock_guard lock(stateMutex);
    const ChartRecord* record = FindChart(frame);
    return record ? record->chart : nullptr;
}

std::string TerminalCore::RoleOf(HWND window) const {
    struct Named {
        HWND window;
        const char* role;
    };
    const Named fixed[] = {
        {windows.main, "main"},
        {windows.mdiClient, "mdi-client"},
        {windows.toolBar, "tool-bar"},
        {windows.marketWatchBar, "market-watch-bar"},
        {windows.marketWatch, "market-watch"},
        {windows.marketWatchList, "market-watch-list"},
        {windows.navigator, "navigator"},
        {windows.navigatorTree, "navigator-tree"},
        {windows.tester, "tester"},
        {windows.testerPage, "tester-page"},
        {windows.pauseButton, "pause-button"},
        {windows.infoPane, "info-pane"},
        {windows.child42, "child-42"},
    };
    if (!window) return "none";
    for (const Named& named : fixed) {
        if (named.window == window) return named.role;
    }
    std::lock_guard lock(stateMutex);
    for (const ChartRecord& record : charts) {
        std::string title = ChartTitle({record.symbol, record.period});
        if (record.frame == window) return "frame " + title;
        if (record.chart == window) return "chart " + title;
        if (record.quickNav == window) return "quick-navigation " + title;
    }
    return "window";
}

void TerminalCore::Log(HWND target, const char* message, WPARAM wParam, LPARAM lParam,
                       std::string text) {
    LogEntry entry;
    entry.target = RoleOf(target);
    entry.window = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(target));
    entry.message = message;
    entry.wParam = static_cast<std::uint32_t>(wParam);
    entry.lParam = static_cast<std::uint32_t>(lParam);
    entry.text = std::move(text);
    log.Append(std::move(entry));
}

void TerminalCore::OnCommand(HWND target, WPARAM wParam, LPARAM lParam) {
    Command command = ClassifyCommand(LOWORD(wParam));
    auto logged = [&](std::string text) { Log(target, "WM_COMMAND", wParam, lParam, text); };
    switch (command.kind) {
        case CommandKind::NewChart: {
            std::string symbol = SelectedMarketWatchSymbol();
            if (symbol.empty()) return logged("new chart: no symbol selected");
            std::string title = ChartTitle({symbol, "H1"});
            ChartWindows opened = OpenChartOnUiThread(title);
            return logged("new chart " + title + " frame " + Hex(opened.frame) + " chart " +
                          Hex(opened.chart));
        }
        case CommandKind::TesterToggle:
            testerPaused = !testerPaused;
            SetPauseButtonText();
            return logged(testerPaused ? "tester paused" : "tester running");
        case CommandKind::Timeframe: {
            auto period = PeriodByMinutes(command.minutes);
            std::string before;
            std::string symbol;
            {
                std::lock_guard lock(stateMutex);
                const ChartRecord* record = FindChart(activeFrame);
                if (!record) return logged("timeframe: no active chart");
                before = ChartTitle({record->symbol, record->period});
                symbol = record->symbol;
            }
            RenameChart(activeFrame, symbol, period->name);
            return logged("timeframe " + before + " -> " + ChartTitle({symbol, period->name}));
        }
        case CommandKind::Template: {
            std::wstring file = NthFileIn(folder + L"templates\\*.tpl", command.index);
            if (file.empty()) {
                return logged("template " + std::to_string(command.index) + ": no such template");
            }
            std::string name = WithoutExtension(file), title;
            HWND chart = nullptr;
            {
                std::lock_guard lock(stateMutex);
                ChartRecord* record = FindChart(activeFrame);
                if (!record) return logged("template " + name + ": no active chart");
                record->templateName = name;
                title = ChartTitle({record->symbol, record->period});
                chart = record->chart;
            }
            ::InvalidateRect(chart, nullptr, FALSE);
            return logged("template " + name + " applied to " + title);
        }
        case CommandKind::SymbolSet:
            return logged(ApplySymbolSet(command));
        case CommandKind::SymbolsDialog:
            return logged(ShowSymbolsDialog());
        case CommandKind::About:
            return logged("about box (not shown)");
        case CommandKind::Unknown:
            break;
    }
    logged("unhandled command");
}

void TerminalCore::OnInternalMessage(HWND target, WPARAM wParam, LPARAM lParam) {
    auto logged = [&](std::string text) {
        Log(target, kInternalMessageName, wParam, lParam, text);
    };
    bool onChart = false, onChartView = false;
    {
        std::lock_guard lock(stateMutex);
        if (const ChartRecord* record = FindChart(target)) {
            onChart = true;
            onChartView = record->chart == target;
        }
    }
    InternalKind kind = ClassifyInternal(static_cast<std::uint32_t>(wParam),
                                         static_cast<std::uint32_t>(lParam), folderMessage);
    switch (kind) {
        case InternalKind::TickRequest:
            if (!onChart) return logged("tick request ignored: not a chart");
            ticks_.OnTickRequest(reinterpret_cast<std::uintptr_t>(target));
            return logged("tick requested");
        case InternalKind::NavigatorRefresh:
            if (target != windows.main)
                return logged("navigator refresh ignored: not the main window");
            ++navigatorRefreshes;
            if (options.rebuildNavigatorOnRefresh) RebuildNavigator();
            return logged("navigator refreshed");
        case InternalKind::RefreshRejected:
            return logged("navigator refresh rejected: lParam is not the folder's message " +
                          std::to_string(folderMessage));
        case InternalKind::StartProgram: {
            if (!onChartView) return logged("program start ignored: not a chart window");
            auto name = ReadNarrowAt(static_cast<std::uintptr_t>(lParam), kProgramNameLimit);
            if (!name) return logged("program start ignored: unreadable name");
            {
                std::lock_guard lock(stateMutex);
                if (ChartRecord* record = FindChart(target)) record->programs.push_back(*name);
            }
            ::InvalidateRect(target, nullptr, FALSE);
            if (options.confirmPrograms) {
                ShowProgramConfirmation(windows.main, *name, [this, target, name = *name] {
                    Log(target, "WM_COMMAND", IDOK, 0, "program " + QuoteText(name) + " confirmed");
                });
            }
            return logged("started program " + QuoteText(*name) + " kind " +
                          std::to_string(static_cast<std::uint32_t>(wParam)));
        }
        case InternalKind::Unknown:
            break;
    }
    logged("unknown code");
}

void TerminalCore::OnTickMessage(HWND target, WPARAM wParam, LPARAM lParam) {
    if (!ticks_.OnTickMessage(reinterpret_cast<std::uintptr_t>(target),
                              static_cast<std::uint32_t>(wParam))) {
        Log(target, "0x1400", wParam, lParam, "not a tick");
        return;
    }
    unsigned count = 0;
    HWND chart = nullptr;
    {
        std::lock_guard lock(stateMutex);
        ChartRecord* record = FindChart(target);
        if (!record) return;
        count = record->frame == target ? ++record->frameTicks : ++record->chartTicks;
        chart = record->chart;
    }
    ::InvalidateRect(chart, nullptr, FALSE);
    Log(target, "0x1400", wParam, lParam, "tick " + std::to_string(count));
}

void TerminalCore::OnChartEnter(HWND chart) {
    HWND existing = nullptr;
    {
        std::lock_guard lock(stateMutex);
        ChartRecord* record = FindChart(chart);
        if (!record) return;
        existing = record->quickNav;
    }
    if (existing && ::IsWindow(existing)) {
        ::SetFocus(existing);
        Log(chart, "WM_CHAR", VK_RETURN, 0, "quick navigation box already open");
        return;
    }
    RECT client;
    ::GetClientRect(chart, &client);
    ChartBands bands = BandsForChart(client.bottom);
    int top = std::max(kChartBorderRows + 2, bands.areaBottom - 28);
    HWND box = ::CreateWindowExW(
        0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, kChartContentLeft + 4,
        top, 150, 22, chart, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kQuickNavId)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (!box) {
        Log(chart, "WM_CHAR", VK_RETURN, 0, "quick navigation box failed");
        return;
    }
    ::SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                   FALSE);
    ::SetWindowSubclass(box, ObserveProc, 1, reinterpret_cast<DWORD_PTR>(this));
    {
        std::lock_guard lock(stateMutex);
        if (ChartRecord* record = FindChart(chart)) record->quickNav = box;
    }
    ::SetFocus(box);
    Log(chart, "WM_CHAR", VK_RETURN, 0, "quick navigation box " + Hex(box));
}

void TerminalCore::OnQuickNavEnter(HWND box) {
    HWND chart = ::GetParent(box);
    std::string typed = WindowText(box);
    std::vector<std::string> symbols;
    std::string symbol, period;
    HWND frame = nullptr;
    {
        std::lock_guard lock(stateMutex);
        const ChartRecord* record = FindChart(chart);
        if (!record) return;
        symbols = marketWatchSymbols;
        symbols.insert(symbols.end(), options.symbols.begin(), options.symbols.end());
        symbol = record->symbol;
        period = record->period;
        frame = record->frame;
    }
    auto wanted = ParseQuickNavigation(typed, symbols);
    if (!wanted) {
        Log(box, "WM_CHAR", VK_RETURN, 0, "unknown symbol " + QuoteText(typed));
    } else {
        std::string before = ChartTitle({symbol, period});
        symbol = wanted->symbol.value_or(symbol);
        period = wanted->period.value_or(period);
        std::string after = ChartTitle({symbol, period});
        Log(box, "WM_CHAR", VK_RETURN, 0, "chart " + before + " -> " + after);
        RenameChart(frame, symbol, period);
    }
    ::PostMessageW(chart, kCloseQuickNavMessage, 0, 0);
}

void TerminalCore::CloseQuickNav(HWND chart) {
    HWND box = nullptr;
    {
        std::lock_guard lock(stateMutex);
        ChartRecord* record = FindChart(chart);
        if (!record) return;
        box = std::exchange(record->quickNav, nullptr);
    }
    if (box && ::IsWindow(box)) ::DestroyWindow(box);
    ::InvalidateRect(chart, nullptr, FALSE);
}

void TerminalCore::OnFrameCreated(HWND frame, HWND chart, const std::string& title) {
    ChartRecord record;
    record.frame = frame;
    record.chart = chart;
    if (auto name = ParseChartTitle(title)) {
        record.symbol = name->symbol;
        record.period = name->period;
    } else {
        record.symbol = title;
        record.period = "H1";
    }
    std::lock_guard lock(stateMutex);
    charts.push_back(std::move(record));
}

void TerminalCore::OnFrameActivated(HWND frame) {
    {
        std::lock_guard lock(stateMutex);
        activeFrame = frame;
    }
    UpdateMainTitle();
}

void TerminalCore::OnFrameDestroyed(HWND frame) {
    bool none = false;
    {
        std::lock_guard lock(stateMutex);
        std::erase_if(charts, [&](const ChartRecord& record) { return record.frame == frame; });
        if (activeFrame == frame) activeFrame = nullptr;
        none = charts.empty();
    }
    if (none) UpdateMainTitle();
}

void TerminalCore::OnNavigatorDoubleClick() {
    HWND tree = windows.navigatorTree;
    auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    wchar_t text[256] = {};
    TVITEMW query{};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = 256;
    if (item) ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    Log(windows.navigator, "WM_NOTIFY", kNavigatorTreeId, 0,
        "double-click on " + QuoteText(shared::win::WideToUtf8(text)));
}

void TerminalCore::UpdateMainTitle() {
    if (closed || !windows.main) return;
    MainTitleFacts facts{options.account, options.server, options.demo, ""};
    {
        std::lock_guard lock(stateMutex);
        if (const ChartRecord* record = FindChart(activeFrame)) {
            facts.activeChart = ChartTitle({record->symbol, record->period});
        }
    }
    ::SetWindowTextW(windows.main, shared::win::Utf8ToWide(MainWindowTitle(facts)).c_str());
}

void TerminalCore::RenameChart(HWND frame, const std::string& symbol, const std::string& period) {
    HWND chart = nullptr;
    {
        std::lock_guard lock(stateMutex);
        ChartRecord* record = FindChart(frame);
        if (!record) return;
        record->symbol = symbol;
        record->period = period;
        chart = record->chart;
    }
    ::SetWindowTextW(frame, shared::win::Utf8ToWide(ChartTitle({symbol, period})).c_str());
    ::InvalidateRect(chart, nullptr, FALSE);
    bool active = false;
    {
        std::lock_guard lock(stateMutex);
        active = activeFrame == frame;
    }
    if (active) UpdateMainTitle();
}

std::string TerminalCore::SelectedMarketWatchSymbol() const {
    HWND list = windows.marketWatchList;
    int index = int(::SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    if (index < 0) return {};
    wchar_t text[128] = {};
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = 128;
    ::SendMessageW(list, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
    return shared::win::WideToUtf8(text);
}

std::wstring TerminalCore::NthFileIn(const std::wstring& pattern, int index) const {
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW(pattern.c_str(), &entry));
    if (!find) return {};
    int position = 0;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (position++ == index) return entry.cFileName;
    } while (::FindNextFileW(find.get(), &entry));
    return {};
}

void TerminalCore::SetPauseButtonText() {
    ::SetWindowTextW(windows.pauseButton, testerPaused ? L">>" : L"||");
}

ChartWindows TerminalCore::OpenChartOnUiThread(const std::string& title) {
    std::size_t slot = 0;
    {
        std::lock_guard lock(stateMutex);
        slot = charts.size() % kCascadeSlots;
    }
    RECT outer{0, 0, kChartClientWidth, kChartClientHeight};
    ::AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_MDICHILD);
    std::wstring wideTitle = shared::win::Utf8ToWide(title);
    MDICREATESTRUCTW create{};
    create.szClass = kChartFrameClass;
    create.szTitle = wideTitle.c_str();
    create.hOwner = ::GetModuleHandleW(nullptr);
    create.x = create.y = int(slot) * kCascadeStep;
    create.cx = outer.right - outer.left;
    create.cy = outer.bottom - outer.top;
    create.lParam = reinterpret_cast<LPARAM>(this);
    muteMdiLog_ = true;
    auto frame = reinterpret_cast<HWND>(
        ::SendMessageW(windows.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    if (frame) {
        // Whatever the frame's borders measure, the chart gets its nominal size.
        RECT client, window;
        ::GetClientRect(frame, &client);
        ::GetWindowRect(frame, &window);
        int width = (window.right - window.left) + kChartClientWidth - client.right;
        int height = (window.bottom - window.top) + kChartClientHeight - client.bottom;
        ::SetWindowPos(frame, nullptr, 0, 0, width, height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(windows.mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame), 0);
    }
    muteMdiLog_ = false;
    if (!frame) return {};
    std::lock_guard lock(stateMutex);
    const ChartRecord* record = FindChart(frame);
    return record ? ChartWindows{record->frame, record->chart} : ChartWindows{};
}

}  // namespace standin
