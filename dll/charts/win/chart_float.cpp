// Floating a chart window out of its frame and putting it back: the exports
// and the steps the procedures of the chart, its frame and the main window
// share. All state lives in window properties, so that other areas find it.
#include "dll/charts/win/chart_float.h"

#include <cstdint>
#include <mutex>

#include "dll/adverts/property_names.h"
#include "dll/adverts/win/advert_removal.h"
#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float_internal.h"
#include "dll/core/property_names.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/window_properties.h"
#include "dll/core/win/window_subclass.h"
#include "dll/panels/property_names.h"
#include "shared/export_guard.h"

namespace halden::charts {
namespace {

// Installing and the check that a window does not already run the procedure
// must not interleave between two threads floating charts of one terminal.
std::mutex g_installMutex;

std::uint32_t StyleOf(HWND window, int index) {
    return static_cast<std::uint32_t>(::GetWindowLongW(window, index));
}
void SetStyle(HWND window, int index, std::uint32_t style) {
    ::SetWindowLongW(window, index, static_cast<LONG>(style));
}

// Two programs floating one chart at once must not both find it docked: the
// second would keep the floating style as the chart's docked one. Only
// property reads and writes happen under it (no message is sent), so the
// terminal's thread re-docking meanwhile never waits for long.
std::mutex g_markMutex;

// Marks the chart as floating (Attached = mark) with what re-docking needs;
// false when it carries a mark already.
bool MarkFloating(HWND chart, HANDLE mark, HWND frame, std::uint32_t style, bool withStyle) {
    std::lock_guard<std::mutex> guard(g_markMutex);
    if (HasWindowProperty(chart, property::kAttached)) return false;
    SetWindowPropertyTo(chart, property::kOldParent, frame);
    if (withStyle) SetWindowPropertyTo(chart, property::kOldStyle, style);
    SetWindowProperty(chart, property::kAttached, mark);
    return true;
}

// Clears the mark and gives what it was: of two threads re-docking one chart,
// one does it.
HANDLE TakeFloatingMark(HWND chart) {
    std::lock_guard<std::mutex> guard(g_markMutex);
    HANDLE attached = GetWindowProperty(chart, property::kAttached);
    if (attached) ClearWindowProperty(chart, property::kAttached);
    return attached;
}

// A chart window's frame: its parent while it is a child (a top-level
// window's GetParent is its owner).
HWND FrameOf(HWND chart) {
    if (!(::GetWindowLongW(chart, GWL_STYLE) & WS_CHILD)) return nullptr;
    return ::GetAncestor(chart, GA_PARENT);
}

void RestoreWhenMinimised(HWND main) {
    if (main && ::IsIconic(main)) ::ShowWindow(main, SW_RESTORE);
}

// The terminal lays the chart out again only when the frame's size really
// changes: one pixel wider and back.
void NudgeFrameSize(HWND frame) {
    RECT window{};
    ::GetWindowRect(frame, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED;
    ::SetWindowPos(frame, nullptr, 0, 0, width + 1, height, kSizeOnly);
    ::SetWindowPos(frame, nullptr, 0, 0, width, height, kSizeOnly);
    ::InvalidateRect(frame, nullptr, TRUE);
}

// On the frame: this chart belongs to it and floats; the frame procedure goes
// on at the first time only and stays for the frame's life.
void MarkFrameFloating(HWND frame, HWND chart) {
    const bool involved = HasWindowProperty(frame, property::kSMode);
    SetWindowPropertyTo(frame, property::kDrawingChild, chart);
    SetWindowPropertyTo(frame, property::kSMode, kFrameChartFloats);
    if (!involved) InstallPreDetachProcedure(frame, ChartFrameProcedure);
}

// Undoes HideChartFrame (also what re-docking a chart that only it marked
// does: such a chart never left its frame and kept its own style).
int ShowFrameAgain(HWND chart) {
    HWND frame = GetWindowPropertyAs<HWND>(chart, property::kOldParent);
    if (!frame) return 0;
    HWND main = ::GetAncestor(frame, GA_ROOT);
    RestoreWhenMinimised(main);
    SetWindowPropertyTo(frame, property::kSMode, kFrameChartRedocked);
    ClearWindowProperty(frame, property::kIsHidden);
    ::ShowWindow(frame, SW_SHOWNORMAL);
    NudgeFrameSize(frame);
    if (main) ::SetForegroundWindow(main);
    return 0;
}

}  // namespace

FloatingChartTable& FloatingCharts() {
    static FloatingChartTable table;
    return table;
}

LRESULT DefaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return IsMetaTrader5Mode() ? ::DefWindowProcW(window, message, wParam, lParam)
                               : ::DefWindowProcA(window, message, wParam, lParam);
}

void InstallPreDetachProcedure(HWND window, WNDPROC procedure) noexcept {
    std::lock_guard<std::mutex> guard(g_installMutex);
    WNDPROC current = CurrentWindowProcedure(window);
    if (!current || current == procedure) return;
    // Kept before the new procedure is in place: a message may reach it at
    // once on the window's own thread.
    SetWindowPropertyTo(window, property::kPreDetachWindowProcedure, current);
    WNDPROC replaced = ReplaceWindowProcedure(window, procedure);
    if (replaced && replaced != current) {
        SetWindowPropertyTo(window, property::kPreDetachWindowProcedure, replaced);
    }
}

LRESULT ForwardToPreDetachProcedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    WNDPROC saved = GetWindowPropertyAs<WNDPROC>(window, property::kPreDetachWindowProcedure);
    if (!saved) return DefaultProcedure(window, message, wParam, lParam);
    return CallPreviousProcedure(saved, window, message, wParam, lParam);
}

void InstallChartFrameProcedure(HWND frame) {
    InstallPreDetachProcedure(frame, ChartFrameProcedure);
}

int Detach(HWND chart, int flags) {
    PinLibrary();
    if (!::IsWindow(chart)) return 0;
    HWND frame = FrameOf(chart);
    const std::uint32_t style = StyleOf(chart, GWL_STYLE);
    if (!MarkFloating(chart, ToPropertyValue(1), frame, style, true)) return 1;
    // Barred before the overlay goes: the steps below wait on the terminal's
    // thread, and an overlay another program asked for meanwhile would stay
    // on the floating window.
    SetWindowPropertyTo(chart, property::kBlockAdvert, 1);
    RemoveHelper(chart);
    FloatingCharts().Record(reinterpret_cast<std::uintptr_t>(chart));

    HWND main = ::GetAncestor(chart, GA_ROOT);
    if (main && main != chart && !HasWindowProperty(main, property::kFocusHandler)) {
        GuardMainWindow(main);
    }
    if (main && main != chart) {
        auto small = ::SendMessageW(main, WM_GETICON, ICON_SMALL, 0);
        ::SendMessageW(chart, WM_SETICON, ICON_SMALL, small);
        auto big = ::SendMessageW(main, WM_GETICON, ICON_BIG, 0);
        ::SendMessageW(chart, WM_SETICON, ICON_BIG, big);
    }

    if (frame && ::IsZoomed(frame)) ::ShowWindow(frame, SW_RESTORE);

    if (frame) {
        wchar_t title[kFloatingTitleChars + 1] = {};
        ::InternalGetWindowText(frame, title, static_cast<int>(kFloatingTitleChars + 1));
        ::SetWindowTextW(chart, title);
    }

    InstallPreDetachProcedure(chart, FloatingChartProcedure);

    if (frame) MarkFrameFloating(frame, chart);

    SetStyle(chart, GWL_STYLE, FloatingStyle(style));
    SetStyle(chart, GWL_EXSTYLE, FloatingExStyle(StyleOf(chart, GWL_EXSTYLE)));

    const bool hideFrame = (flags & 1) != 0;
    if (frame) {
        if (hideFrame) ::ShowWindow(frame, SW_HIDE);
        SetWindowPropertyTo(frame, property::kIsHidden, hideFrame ? 1 : 0);
    }

    ::SetParent(chart, nullptr);
    ::SetWindowRgn(chart, nullptr, TRUE);
    ::SetWindowPos(chart, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);

    ::ShowWindow(chart, SW_HIDE);
    ::ShowWindow(chart, SW_SHOWNORMAL);
    if (frame) ::InvalidateRect(frame, nullptr, TRUE);
    ::InvalidateRect(chart, nullptr, TRUE);
    if (HWND container = GetWindowPropertyAs<HWND>(chart, property::kContainer)) {
        ::InvalidateRect(container, nullptr, TRUE);
    }
    ::SetForegroundWindow(chart);

    if (flags & 2) StartDockButtonThread(chart);
    return 0;
}

int Redock(HWND chart) {
    HANDLE attached = TakeFloatingMark(chart);
    if (!attached) return 0;
    if (attached == reinterpret_cast<HANDLE>(chart)) return ShowFrameAgain(chart);
    FloatingCharts().Forget(reinterpret_cast<std::uintptr_t>(chart));

    if (HWND button = GetWindowPropertyAs<HWND>(chart, property::kRedockButton)) {
        ::PostMessageW(button, WM_CLOSE, 0, 0);
        ClearWindowProperty(chart, property::kRedockButton);
    }

    HWND frame = GetWindowPropertyAs<HWND>(chart, property::kOldParent);
    HWND main = frame ? ::GetAncestor(frame, GA_ROOT) : nullptr;
    RestoreWhenMinimised(main);

    // Only our own procedure is taken off: a procedure that another part put
    // on top of it since keeps its place (ours then passes everything on).
    WNDPROC saved = GetWindowPropertyAs<WNDPROC>(chart, property::kPreDetachWindowProcedure);
    if (saved && CurrentWindowProcedure(chart) == FloatingChartProcedure) {
        ReplaceWindowProcedure(chart, saved);
    }

    const auto oldStyle = GetWindowPropertyAs<std::uint32_t>(chart, property::kOldStyle);
    if (frame) SetWindowPropertyTo(frame, property::kSMode, kFrameChartRedocked);
    // Set before and after: a window becomes a child only with the child
    // style, and the system adds bits of its own to a top-level window.
    SetStyle(chart, GWL_STYLE, oldStyle);
    ::SetParent(chart, frame);
    SetStyle(chart, GWL_STYLE, oldStyle);
    SetStyle(chart, GWL_EXSTYLE, DockedExStyle(StyleOf(chart, GWL_EXSTYLE)));
    if (!frame) return 0;

    // Read once the frame is back in its normal state: a minimised frame has
    // no client area to fill.
    ::ShowWindow(frame, SW_SHOWNORMAL);
    ClearWindowProperty(frame, property::kIsHidden);
    RECT client{};
    ::GetClientRect(frame, &client);

    ::SetWindowRgn(chart, nullptr, TRUE);
    const auto placeInFrame = [&] {
        ::SetWindowPos(chart, nullptr, 0, 0, client.right, client.bottom,
                       SWP_NOZORDER | SWP_FRAMECHANGED);
    };
    placeInFrame();
    ::ShowWindow(chart, SW_HIDE);
    ::ShowWindow(chart, SW_SHOWNORMAL);
    placeInFrame();
    ::InvalidateRect(chart, nullptr, TRUE);

    NudgeFrameSize(frame);

    if (HWND container = GetWindowPropertyAs<HWND>(chart, property::kContainer)) {
        ::InvalidateRect(container, nullptr, TRUE);
        ::SetWindowPos(container, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    if (main) ::SetForegroundWindow(main);
    return 0;
}

}  // namespace halden::charts

using namespace halden;
using namespace halden::charts;

extern "C" {

int __stdcall DetachChart2(HWND chart, int flags) {
    return shared::GuardExport(0, [&] { return Detach(chart, flags); });
}

int __stdcall DetachChart(HWND chart) {
    return shared::GuardExport(0, [&] { return Detach(chart, 0); });
}

int __stdcall ReattachChart(HWND chart) {
    return shared::GuardExport(0, [&] { return Redock(chart); });
}

int __stdcall HideChartFrame(HWND chart) {
    return shared::GuardExport(0, [&] {
        PinLibrary();
        if (!::IsWindow(chart)) return 0;
        HWND frame = FrameOf(chart);
        if (!MarkFloating(chart, chart, frame, 0, false)) return 1;
        if (!frame) return 0;
        MarkFrameFloating(frame, chart);
        ::ShowWindow(frame, SW_HIDE);
        SetWindowPropertyTo(frame, property::kIsHidden, 1);
        return 0;
    });
}

int __stdcall RestoreChartFrame(HWND chart) {
    return shared::GuardExport(0, [&] {
        HANDLE attached = GetWindowProperty(chart, property::kAttached);
        if (!attached) return 1;
        // A chart that really floats is re-docked: only clearing its mark
        // would leave a floating window that nothing re-docks any more.
        Redock(chart);
        return 0;
    });
}
}
