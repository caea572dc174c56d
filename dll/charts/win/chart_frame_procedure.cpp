// The procedure of a chart frame window whose chart floated at least once: it
// keeps a hidden frame hidden, shows the re-dock notice in a frame left
// behind, and keeps a re-docked chart sized to its frame.
#include <windows.h>

#include <cstdint>

#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float_internal.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/window_properties.h"
#include "shared/procedure_guard.h"

namespace halden::charts {
namespace {

constexpr UINT_PTR kKeepHiddenTimer = 1234;
constexpr wchar_t kRedockNotice[] = L"Double-click here to re-dock the chart";

std::intptr_t ModeOf(HWND frame) {
    return GetWindowPropertyAs<std::intptr_t>(frame, property::kSMode);
}
bool KeptHidden(HWND frame) {
    return ModeOf(frame) == kFrameChartFloats && HasWindowProperty(frame, property::kIsHidden);
}

void PaintRedockNotice(HWND frame) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(frame, &paint);
    RECT client{};
    ::GetClientRect(frame, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::DrawTextW(dc, kRedockNotice, -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    ::EndPaint(frame, &paint);
}

}  // namespace

LRESULT CALLBACK ChartFrameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    auto fallback = [&] { return DefaultProcedure(frame, message, wParam, lParam); };
    return shared::GuardProcedure(fallback, [&]() -> LRESULT {
        auto forward = [&] { return ForwardToPreDetachProcedure(frame, message, wParam, lParam); };
        HWND chart = GetWindowPropertyAs<HWND>(frame, property::kDrawingChild);
        switch (message) {
            case WM_SIZE:
                if (ModeOf(frame) == kFrameChartRedocked && chart) {
                    RECT client{};
                    ::GetClientRect(frame, &client);
                    ::SetWindowPos(chart, HWND_TOP, 0, 0, client.right, client.bottom, 0);
                }
                return forward();
            case WM_SETTEXT:
                // The floating window's caption follows the chart's title.
                if (ModeOf(frame) == kFrameChartFloats && chart && lParam) {
                    if (IsMetaTrader5Mode()) {
                        ::SetWindowTextW(chart, reinterpret_cast<const wchar_t*>(lParam));
                    } else {
                        ::SetWindowTextA(chart, reinterpret_cast<const char*>(lParam));
                    }
                }
                return forward();
            case WM_PAINT:
                if (ModeOf(frame) != kFrameChartFloats) return forward();
                if (::GetUpdateRect(frame, nullptr, TRUE)) PaintRedockNotice(frame);
                return 0;
            case WM_CLOSE:
            case WM_LBUTTONDBLCLK:
                if (chart) Redock(chart);
                return forward();
            case WM_SHOWWINDOW:
                if (wParam && KeptHidden(frame)) {
                    ::ShowWindow(frame, SW_HIDE);
                    ::SetTimer(frame, kKeepHiddenTimer, 10, nullptr);
                    if (chart) ::SetForegroundWindow(chart);
                    return 0;
                }
                return forward();
            case WM_WINDOWPOSCHANGING:
                if (KeptHidden(frame) && lParam) {
                    auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
                    position->flags = (position->flags & ~SWP_SHOWWINDOW) | SWP_HIDEWINDOW;
                    return 0;
                }
                return forward();
            case WM_TIMER:
                if (wParam == kKeepHiddenTimer) {
                    if (!KeptHidden(frame)) {
                        ::KillTimer(frame, kKeepHiddenTimer);
                    } else if (::IsWindowVisible(frame)) {
                        ::ShowWindow(frame, SW_HIDE);
                    }
                }
                return forward();
            default:
                return forward();
        }
    });
}

}  // namespace halden::charts
