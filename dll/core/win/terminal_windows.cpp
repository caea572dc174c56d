#include "dll/core/win/terminal_windows.h"

#include <algorithm>
#include <array>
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
constexpr std::size_t kShortTextChars = 99;

// Room for a text of maxChars characters and its NUL, on the stack.
template <std::size_t MaxChars>
using TextBuffer = std::array<wchar_t, MaxChars + 1>;

// Bounded by the buffer; the system's count is an int.
int CountOf(std::span<wchar_t> buffer) {
    return static_cast<int>(std::min<std::size_t>(buffer.size(), 0x7FFFFFFF));
}

std::u16string_view ViewOf(const wchar_t* text, int length) {
    if (length <= 0) return {};
    return {reinterpret_cast<const char16_t*>(text), static_cast<std::size_t>(length)};
}

template <std::size_t MaxChars>
bool HasClassNameWhere(HWND window, bool (*test)(std::u16string_view) noexcept) {
    TextBuffer<MaxChars> name;
    return test(ReadWindowClassName(window, name));
}

// Only whether there is a title counts, so one character is enough.
bool HasTitle(HWND window) {
    TextBuffer<1> title;
    return !ReadWindowTitle(window, title).empty();
}

// Whole texts for callers that keep them; lookups read into TextBuffer.
template <typename Read>
std::u16string ReadToString(HWND window, std::size_t maxChars, Read read) {
    if (maxChars <= kLongTextChars) {
        TextBuffer<kLongTextChars> buffer;
        return std::u16string(read(window, std::span(buffer).first(maxChars + 1)));
    }
    std::vector<wchar_t> buffer(maxChars + 1);
    return std::u16string(read(window, std::span(buffer)));
}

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

std::u16string_view ReadWindowClassName(HWND window, std::span<wchar_t> buffer) noexcept {
    if (buffer.empty()) return {};
    return ViewOf(buffer.data(), ::GetClassNameW(window, buffer.data(), CountOf(buffer)));
}

// InternalGetWindowText reads the title the system keeps; GetWindowText would
// send WM_GETTEXT to a window of another thread and wait for that thread.
std::u16string_view ReadWindowTitle(HWND window, std::span<wchar_t> buffer) noexcept {
    if (buffer.empty()) return {};
    return ViewOf(buffer.data(), ::InternalGetWindowText(window, buffer.data(), CountOf(buffer)));
}

std::u16string WindowClassName(HWND window, std::size_t maxChars) {
    return ReadToString(window, maxChars, ReadWindowClassName);
}

std::u16string WindowTitle(HWND window, std::size_t maxChars) {
    return ReadToString(window, maxChars, ReadWindowTitle);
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
               HasClassNameWhere<kLongTextChars>(window, IsTerminalClassName) && HasTitle(window);
    });
}

HWND FirstTerminalWindow() noexcept {
    return FindWindowWhere(nullptr, [](HWND window) {
        return BelongsToThisProcess(window) &&
               HasClassNameWhere<kShortTextChars>(window, IsTerminalClassName);
    });
}

HWND MdiClient() noexcept {
    HWND main = MainWindow();
    if (!main) return nullptr;
    return FindWindowWhere(main, [](HWND window) {
        return HasClassNameWhere<kShortTextChars>(window, IsMdiClientClassName);
    });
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
        return shown && HasClassNameWhere<kShortTextChars>(window, IsEditClassName);
    });
}

}  // namespace halden
