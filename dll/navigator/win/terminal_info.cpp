#include "dll/navigator/win/terminal_info.h"

#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "dll/core/win/library_pin.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/navigator/property_names.h"
#include "dll/navigator/terminal_info_rules.h"
#include "dll/navigator/win/navigator_action.h"
#include "dll/navigator/win/navigator_state.h"
#include "dll/navigator/win/navigator_tree.h"
#include "shared/ascii_case.h"
#include "shared/procedure_guard.h"
#include "shared/win/text.h"
#include "shared/win/unique_gdi.h"
#include "shared/win/unique_hook.h"

namespace halden::navigator {
namespace {

std::atomic<LabelClock> g_clock{nullptr};

std::int64_t Now() {
    LabelClock clock = g_clock.load();
    return clock ? clock() : static_cast<std::int64_t>(std::time(nullptr));
}

// What the label is made of; the pane's thread creates it.
struct LabelRequest {
    HWND pane = nullptr;
    std::wstring text;
    int x = 0;
    int width = 0;
    std::string clickAddress;
    std::int32_t colour = kDefaultColour;
};

// The one request waiting for the pane's thread, and the hook that carries
// it there.
struct PendingLabel {
    std::mutex mutex;
    std::unique_ptr<LabelRequest> request;
    shared::win::UniqueHook hook;
};
PendingLabel& Pending() {
    static PendingLabel* pending = new PendingLabel();
    return *pending;
}

HWND FindInfoPane(HWND main) {
    return FindDescendant(main, [](HWND window) {
        if (::GetDlgCtrlID(window) != kInfoPaneId) return false;
        if (::GetDlgCtrlID(::GetParent(window)) != kInfoPaneParentId) return false;
        wchar_t buffer[64] = {};
        std::u16string_view name = ReadWindowClassName(window, buffer);
        return shared::StartsWithIgnoringAsciiCase(name, std::u16string_view(u"AfxWnd"));
    });
}

HFONT LabelFont() {
    shared::win::WindowDc screen(nullptr);
    int pixelsPerInch = screen.get() ? ::GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
    return ::CreateFontW(LabelFontHeight(pixelsPerInch), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                         ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, L"Arial");
}

// On the pane's thread.
void CreateLabel(const LabelRequest& request) {
    LabelStyle style = ChooseLabelStyle(request.clickAddress, request.colour);
    DWORD windowStyle = WS_CHILD | WS_VISIBLE;
    if (style.kind == LabelKind::Linked) windowStyle |= SS_NOTIFY;
    HWND label = ::CreateWindowExW(0, L"STATIC", request.text.c_str(), windowStyle, request.x,
                                   kLabelTop, request.width, kLabelHeight, request.pane,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(style.controlId)),
                                   ThisModule(), nullptr);
    if (!label) return;
    // The label keeps its font for as long as it exists, which is as long as
    // the process in practice.
    shared::win::UniqueFont font(LabelFont());
    if (style.kind == LabelKind::Plain) {
        ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font.release()), FALSE);
    } else {
        SetWindowPropertyTo(label, property::kUseFont, font.release());
        auto address = std::make_shared<const std::string>(request.clickAddress);
        SetWindowPropertyTo(label, property::kClickUrl, const_cast<char*>(KeepForProcess(address)));
        SetWindowPropertyTo(label, property::kTextColour, request.colour);
        auto previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(label, GWLP_WNDPROC));
        SetWindowPropertyTo(label, property::kOldTTWndProc, previous);
        ::SetWindowLongPtrW(label, GWLP_WNDPROC,
                            reinterpret_cast<LONG_PTR>(TerminalInfoLabelProcedure));
    }
    ::SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Runs on the pane's thread when it next takes a message from its queue.
LRESULT CALLBACK CarryLabelHook(int code, WPARAM wParam, LPARAM lParam) {
    std::unique_ptr<LabelRequest> request;
    {
        PendingLabel& pending = Pending();
        std::lock_guard lock(pending.mutex);
        request = std::move(pending.request);
        if (request) pending.hook.reset();
    }
    if (request) {
        shared::GuardProcedure(0, [&] {
            CreateLabel(*request);
            return 0;
        });
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The label belongs to the pane's thread, which draws it and answers its
// clicks; the calling thread (an MQL4 program's) has no message loop. The
// request is handed over without waiting for that thread.
bool HandOver(std::unique_ptr<LabelRequest> request) {
    HWND pane = request->pane;
    DWORD paneThread = ::GetWindowThreadProcessId(pane, nullptr);
    if (paneThread == ::GetCurrentThreadId()) {
        CreateLabel(*request);
        return true;
    }
    PendingLabel& pending = Pending();
    std::lock_guard lock(pending.mutex);
    pending.request = std::move(request);
    pending.hook.reset(::SetWindowsHookExW(WH_GETMESSAGE, CarryLabelHook, nullptr, paneThread));
    if (!pending.hook) {
        pending.request.reset();
        return false;
    }
    ::PostMessageW(pane, WM_NULL, 0, 0);
    return true;
}

LRESULT PaintLabel(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    if (!dc) return 0;
    HGDIOBJ previousFont = nullptr;
    if (auto font = GetWindowPropertyAs<HFONT>(window, property::kUseFont)) {
        previousFont = ::SelectObject(dc, font);
    }
    auto colour = GetWindowPropertyAs<std::int32_t>(window, property::kTextColour);
    if (colour != kDefaultColour) ::SetTextColor(dc, static_cast<COLORREF>(colour));
    ::SetBkMode(dc, TRANSPARENT);
    wchar_t text[kLabelTextLimit + 1] = {};
    int length = ::GetWindowTextW(window, text, kLabelTextLimit + 1);
    RECT client;
    ::GetClientRect(window, &client);
    ::DrawTextW(dc, text, length, &client, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (previousFont) ::SelectObject(dc, previousFont);
    ::EndPaint(window, &paint);
    return 0;
}

}  // namespace

void SetLabelClock(LabelClock clock) noexcept {
    g_clock.store(clock);
}

int ShowTerminalInfo(HWND window, const char* text, int x, int width, const char* clickAddress,
                     std::int32_t colour) {
    std::lock_guard lock(NavigatorLock());
    if (TerminalInfoShown().load()) return 1;
    HWND pane = FindInfoPane(MainWindowFor(window));
    if (!pane) return 0;
    TerminalInfoShown().store(true);
    PinLibrary();

    auto request = std::make_unique<LabelRequest>();
    request->pane = pane;
    request->text = shared::win::Utf8ToWide(text ? text : "");
    request->x = x;
    request->width = width;
    request->clickAddress = clickAddress ? clickAddress : "";
    request->colour = colour;
    HandOver(std::move(request));
    return 1;
}

LRESULT CALLBACK TerminalInfoLabelProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    auto previous = GetWindowPropertyAs<WNDPROC>(window, property::kOldTTWndProc);
    auto forward = [&] {
        return previous ? ::CallWindowProcW(previous, window, message, wParam, lParam)
                        : ::DefWindowProcW(window, message, wParam, lParam);
    };
    return shared::GuardProcedure(forward, [&]() -> LRESULT {
        switch (message) {
            case WM_LBUTTONUP: {
                const char* address = GetWindowPropertyAs<const char*>(window, property::kClickUrl);
                if (address && *address) {
                    std::int64_t now = Now();
                    auto last = GetWindowPropertyAs<std::int64_t>(window, property::kLastClick);
                    std::optional<std::int64_t> lastClick;
                    if (HasWindowProperty(window, property::kLastClick)) lastClick = last;
                    if (ClickOpensAddress(true, now, lastClick)) {
                        OpenWithShell(shared::win::AnsiToWide(address));
                    }
                    SetWindowPropertyTo(window, property::kLastClick, now);
                }
                return forward();
            }
            case WM_SETCURSOR:
                ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            case WM_PAINT:
                if (!::GetUpdateRect(window, nullptr, FALSE)) return forward();
                return PaintLabel(window);
            default:
                return forward();
        }
    });
}

}  // namespace halden::navigator
