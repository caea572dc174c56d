#include "tests/win/dll/charts/float_fixture.h"

#include <deque>
#include <mutex>

namespace float_test {
namespace {

struct Watch {
    WNDPROC previous = nullptr;
    UINT message = 0;
    Seen seen;
    Watch* next = nullptr;  // a second watch on the same window
};

// Watches live as long as the process: a window may still call its procedure
// after the test let go of it.
std::mutex g_watchMutex;
std::deque<Watch> g_watches;

constexpr wchar_t kWatchProperty[] = L"FloatTestWatch";

LRESULT CALLBACK WatchProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* first = static_cast<Watch*>(::GetPropW(window, kWatchProperty));
    for (Watch* watch = first; watch; watch = watch->next) {
        if (watch->message == message) watch->seen(window, wParam, lParam);
    }
    return ::CallWindowProcW(first->previous, window, message, wParam, lParam);
}

}  // namespace

bool Eventually(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!done()) {
        if (::GetTickCount64() > deadline) return done();
        ::Sleep(10);
    }
    return true;
}

void WatchMessage(const standin::Terminal& terminal, HWND window, UINT message, Seen seen) {
    terminal.RunOnUiThread([&] {
        std::lock_guard<std::mutex> guard(g_watchMutex);
        Watch& watch = g_watches.emplace_back();
        watch.message = message;
        watch.seen = std::move(seen);
        auto* first = static_cast<Watch*>(::GetPropW(window, kWatchProperty));
        if (first) {
            watch.next = first->next;
            first->next = &watch;
            return;
        }
        ::SetPropW(window, kWatchProperty, &watch);
        watch.previous = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProcedure)));
    });
}

LONG_PTR Property(HWND window, const char* name) {
    return reinterpret_cast<LONG_PTR>(::GetPropA(window, name));
}

RECT WindowRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

RECT ClientRectOnScreen(HWND window) {
    RECT rect{};
    ::GetClientRect(window, &rect);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool SameRect(const RECT& a, const RECT& b) {
    return ::EqualRect(&a, &b) != FALSE;
}

std::string Describe(const RECT& rect) {
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

std::wstring StoredTitle(HWND window) {
    wchar_t title[256] = {};
    ::InternalGetWindowText(window, title, 256);
    return title;
}

}  // namespace float_test
