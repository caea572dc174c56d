// The procedure a chart window wears while it floats, and the cover window
// that stands in for the chart while the terminal handles a right-click.
#include <windows.h>

#include <cstdint>

#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float_internal.h"
#include "dll/core/property_names.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/window_properties.h"
#include "shared/procedure_guard.h"
#include "shared/win/unique_gdi.h"

namespace halden::charts {
namespace {

constexpr wchar_t kCoverClass[] = L"RIGHTCLICK";

// Floated by DetachChart2; a chart that HideChartFrame marked carries its own
// handle and never wears this procedure.
bool FloatsOnItsOwn(HWND chart) {
    HANDLE attached = GetWindowProperty(chart, property::kAttached);
    return attached && attached != reinterpret_cast<HANDLE>(chart);
}

SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void PaintSnapshot(HWND cover, HDC target) {
    HDC snapshot = GetWindowPropertyAs<HDC>(cover, property::kTest);
    HWND chart = GetWindowPropertyAs<HWND>(cover, property::kCover);
    if (!snapshot || !chart) return;
    RECT rect{};
    ::GetWindowRect(chart, &rect);
    const SIZE size = SizeOf(rect);
    ::BitBlt(target, 0, 0, size.cx, size.cy, snapshot, 0, 0, SRCCOPY);
}

// What the screen shows of the chart, kept as the cover's picture.
void TakeSnapshot(HWND cover, HWND chart) {
    SetWindowPropertyTo(cover, property::kCover, chart);
    RECT rect{};
    if (!::GetWindowRect(chart, &rect)) return;
    const SIZE size = SizeOf(rect);
    shared::win::WindowDc screen(nullptr);
    shared::win::UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
    shared::win::UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    if (!dc || !bitmap) return;
    ::SelectObject(dc.get(), bitmap.get());
    ::BitBlt(dc.get(), 0, 0, size.cx, size.cy, screen.get(), rect.left, rect.top, SRCCOPY);
    SetWindowPropertyTo(cover, property::kTest, dc.release());
    SetWindowPropertyTo(cover, property::kTestBmp, bitmap.release());
}

// The snapshot goes with its cover.
void ReleaseSnapshot(HWND cover) {
    shared::win::UniqueMemoryDc dc(GetWindowPropertyAs<HDC>(cover, property::kTest));
    shared::win::UniqueBitmap bitmap(GetWindowPropertyAs<HBITMAP>(cover, property::kTestBmp));
    ::RemovePropA(cover, property::kTest);
    ::RemovePropA(cover, property::kTestBmp);
    ::RemovePropA(cover, property::kCover);
    dc.reset();  // the bitmap is deleted once no device context holds it
}

LRESULT CALLBACK CoverProcedure(HWND cover, UINT message, WPARAM wParam, LPARAM lParam) {
    auto fallback = [&] { return ::DefWindowProcW(cover, message, wParam, lParam); };
    return shared::GuardProcedure(fallback, [&]() -> LRESULT {
        switch (message) {
            case WM_CREATE: {
                auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
                TakeSnapshot(cover, static_cast<HWND>(create->lpCreateParams));
                break;
            }
            case WM_PAINT: {
                PAINTSTRUCT paint;
                HDC dc = ::BeginPaint(cover, &paint);
                PaintSnapshot(cover, dc);
                ::EndPaint(cover, &paint);
                break;
            }
            case WM_USER: {
                shared::win::WindowDc dc(cover);
                PaintSnapshot(cover, dc.get());
                break;
            }
            case WM_ERASEBKGND:
                return 1;
            case WM_NCDESTROY:
                ReleaseSnapshot(cover);
                break;
        }
        return fallback();
    });
}

HWND CreateCover(HWND chart) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = CoverProcedure;
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kCoverClass;
    ::RegisterClassExW(&windowClass);  // fails harmlessly from the second click on

    RECT rect{};
    ::GetWindowRect(chart, &rect);
    const SIZE size = SizeOf(rect);
    HWND cover = ::CreateWindowExW(WS_EX_TOPMOST, kCoverClass, L"", WS_POPUP, rect.left, rect.top,
                                   size.cx, size.cy, nullptr, nullptr, ThisModule(), chart);
    if (!cover) ::OutputDebugStringA("Window failed");
    return cover;
}

// The terminal builds its chart menu for a docked chart only: the chart goes
// back into its frame while the terminal handles the click, and the cover
// keeps the floating picture on the screen meanwhile.
LRESULT RightClickWhileDocked(HWND chart, WPARAM wParam, LPARAM lParam) {
    HWND cover = CreateCover(chart);
    if (cover) {
        ::ShowWindow(cover, SW_SHOW);
        ::SendMessageW(cover, WM_USER, 0, 0);
    }
    for (int i = 0; i < 4; ++i) ::Sleep(10);

    const LONG floating = ::GetWindowLongW(chart, GWL_STYLE);
    const auto docked = GetWindowPropertyAs<std::uint32_t>(chart, property::kOldStyle);
    // Again once it is a child: the system gives a top-level window bits of
    // its own (clipping its siblings) that the docked chart did not have.
    ::SetWindowLongW(chart, GWL_STYLE, static_cast<LONG>(docked));
    ::SetParent(chart, GetWindowPropertyAs<HWND>(chart, property::kOldParent));
    ::SetWindowLongW(chart, GWL_STYLE, static_cast<LONG>(docked));

    ForwardToPreDetachProcedure(chart, WM_RBUTTONDOWN, wParam, lParam);

    ::SetParent(chart, nullptr);
    ::SetWindowLongW(chart, GWL_STYLE, floating);
    ::SetWindowPos(chart, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (cover) ::PostMessageW(cover, WM_CLOSE, 0, 0);
    return 0;
}

}  // namespace

LRESULT CALLBACK FloatingChartProcedure(HWND chart, UINT message, WPARAM wParam, LPARAM lParam) {
    auto fallback = [&] { return DefaultProcedure(chart, message, wParam, lParam); };
    return shared::GuardProcedure(fallback, [&]() -> LRESULT {
        auto forward = [&] { return ForwardToPreDetachProcedure(chart, message, wParam, lParam); };
        // Still in place after a re-dock when another procedure was put on
        // top of it meanwhile: a docked chart is left to the terminal.
        if (!FloatsOnItsOwn(chart)) return forward();
        switch (message) {
            case WM_CLOSE: {
                HWND frame = GetWindowPropertyAs<HWND>(chart, property::kOldParent);
                Redock(chart);
                if (frame) ::PostMessageW(frame, WM_CLOSE, 0, 0);
                return forward();
            }
            case WM_COMMAND:
                if (LOWORD(wParam) == kDockButtonId &&
                    HasWindowProperty(chart, property::kRedockButton)) {
                    Redock(chart);
                }
                return forward();
            case WM_RBUTTONDOWN:
                if (IsMetaTrader5Mode()) return forward();
                return RightClickWhileDocked(chart, wParam, lParam);
            default:
                return forward();
        }
    });
}

}  // namespace halden::charts
