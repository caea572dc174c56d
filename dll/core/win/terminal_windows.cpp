#include "dll/core/win/terminal_windows.h"

#include <atomic>
#include <vector>

#include "dll/core/property_names.h"
#include "dll/core/terminal_ids.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/window_class_rules.h"
#include "dll/core/win/window_properties.h"
#include "shared/procedure_guard.h"

namespace halden {
namespace {

std::atomic<HWND> g_mainWindowOverride{nullptr};

constexpr std::size_t kLongTextChars = 999;

bool BelongsToThisProcess(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId();
}

template <typename Test>
struct WindowSearch {
    Test* test;
    HWND found;
};

template <typename Test>
BOOL CALLBACK VisitWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch<Test>*>(context);
    // A test that throws ends the search.
    return shared::GuardProcedure(BOOL{FALSE}, [&]() -> BOOL {
        if (!(*search->test)(window)) return TRUE;
        search->found = window;
        return FALSE;
    });
}

// The first top-level window (or descendant of parent), in the system's
// order, for which test(window) is true.
template <typename Test>
HWND FindWindowWhere(HWND parent, Test test) noexcept {
    WindowSearch<Test> search{&test, nullptr};
    auto context = reinterpret_cast<LPARAM>(&search);
    if (parent) {
        ::EnumChildWindows(parent, VisitWindow<Test>, context);
    } else {
        ::EnumWindows(VisitWindow<Test>, context);
    }
    return search.found;
}

HWND ChildById(HWND parent, int id) {
    return parent ? ::GetDlgItem(parent, id) : nullptr;
}

}  // namespace

std::u16string WindowClassName(HWND window, std::size_t maxChars) {
    std::vector<wchar_t> buffer(maxChars + 1);
    int length = ::GetClassNameW(window, buffer.data(), static_cast<int>(buffer.size()));
    if (length <= 0) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), length);
}

std::u16string WindowTitle(HWND window, std::size_t maxChars) {
    std::vector<wchar_t> buffer(maxChars + 1);
    int length = ::GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
    if (length <= 0) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), length);
}

void OverrideMainWindow(HWND window) noexcept {
    g_mainWindowOverride.store(window);
}
HWND MainWindowOverride() noexcept {
    return g_mainWindowOverride.load();
}

HWND MainWindow() noexcept {
    if (HWND overridden = MainWindowOverride()) return overridden;
    return FindWindowWhere(nullptr, [](HWND window) {
        return BelongsToThisProcess(window) &&
               IsTerminalClassName(WindowClassName(window, kLongTextChars)) &&
               !WindowTitle(window, kLongTextChars).empty();
    });
}

HWND FirstTerminalWindow() noexcept {
    return FindWindowWhere(nullptr, [](HWND window) {
        return BelongsToThisProcess(window) && IsTerminalClassName(WindowClassName(window));
    });
}

HWND MdiClient() noexcept {
    HWND main = MainWindow();
    if (!main) return nullptr;
    return FindWindowWhere(
        main, [](HWND window) { return IsMdiClientClassName(WindowClassName(window)); });
}

HWND ChartFrameWindow(HWND chart) noexcept {
    // A floating chart has no parent (the desktop is none); GetParent would
    // give its owner instead.
    HWND parent = ::GetAncestor(chart, GA_PARENT);
    if (parent && parent != ::GetDesktopWindow()) return parent;
    return GetWindowPropertyAs<HWND>(chart, property::kOldParent);
}

HWND MarketWatchWindow() noexcept {
    const int id = ByTerminal(terminal::kMarketWatchWindowMT4, terminal::kMarketWatchWindowMT5,
                              IsMetaTrader5Mode());
    if (HWND docked = ChildById(ChildById(MainWindow(), terminal::kMarketWatchDock), id)) {
        return docked;
    }
    // Undocked, it lives in a floating frame of its own.
    HWND floating = nullptr;
    FindWindowWhere(nullptr, [&](HWND window) {
        if (!BelongsToThisProcess(window)) return false;
        floating = ChildById(ChildById(window, terminal::kMarketWatchFloatingDock), id);
        return floating != nullptr;
    });
    return floating;
}

HWND MarketWatchList() noexcept {
    return ChildById(MarketWatchWindow(), terminal::kMarketWatchList);
}

HWND TesterPauseButton() noexcept {
    HWND dock = ChildById(MainWindow(), terminal::kTesterDock);
    return ChildById(ChildById(ChildById(dock, terminal::kTesterWindow), terminal::kTesterPanel),
                     terminal::kTesterPauseButton);
}

HWND QuickNavigationBox(HWND chart) noexcept {
    if (!chart) return nullptr;
    return FindWindowWhere(chart, [](HWND window) {
        // Its own visibility: the chart itself may be hidden while it floats.
        bool shown = (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
        return shown && IsEditClassName(WindowClassName(window));
    });
}

}  // namespace halden
