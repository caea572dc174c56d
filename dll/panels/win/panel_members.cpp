#include "dll/panels/win/panel_members.h"

#include <string>

#include "dll/charts/win/chart_float.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/panel_record.h"
#include "dll/panels/win/panel_windows.h"

namespace halden::panels {
namespace {

constexpr LONG_PTR kFloatingEmbeddedStyle = 0x10CA0000;
constexpr LONG_PTR kFloatingStyle = 0x10CF0000;

bool FrameExists(const PageWindows& windows) {
    return windows.frame && ::IsWindow(windows.frame);
}

PanelRecord* LivingRecord(const PageWindows& windows) {
    return FrameExists(windows) ? RecordOf(windows.frame) : nullptr;
}

void ApplyFrameChange(HWND window, UINT more = 0) {
    ::SetWindowPos(
        window, nullptr, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | more);
}

HICON IconOf(HWND window, WPARAM kind) {
    auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, kind, 0));
    if (!icon) {
        icon = reinterpret_cast<HICON>(
            ::GetClassLongPtrW(window, kind == ICON_SMALL ? GCLP_HICONSM : GCLP_HICON));
    }
    return icon;
}

}  // namespace

void BringPanelToFront(const PageWindows& windows) {
    if (!FrameExists(windows)) return;
    ::SendMessageW(MdiClientOfFrame(windows.frame), WM_MDIMAXIMIZE,
                   reinterpret_cast<WPARAM>(windows.frame), 0);
}

void ClosePanel(const PageWindows& windows) {
    if (!FrameExists(windows)) return;
    if (HasWindowProperty(windows.frame, property::kIsHtmlDlg)) {
        ::PostMessageW(windows.frame, WM_CLOSE, 0, 0);
        return;
    }
    if (PanelRecord* record = RecordOf(windows.frame)) {
        record->flags &= ~kNoClose;
        ::PostMessageW(windows.frame, WM_CLOSE, 0, 0);
    }
}

void MinimizePanel(const PageWindows& windows) {
    if (LivingRecord(windows)) ::ShowWindow(windows.frame, SW_MINIMIZE);
}

void CloseOtherChartWindows(const PageWindows& windows) {
    if (!FrameExists(windows)) return;
    HWND parent = ::GetParent(windows.frame);
    if (!parent) return;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child != windows.frame) ::PostMessageW(child, WM_CLOSE, 0, 0);
    }
}

void FloatPanel(const PageWindows& windows, std::wstring_view title) {
    PanelRecord* record = LivingRecord(windows);
    HWND container = windows.container;
    if (!record || !container || HasWindowProperty(windows.frame, property::kDetached)) return;
    RECT client{};
    ::GetClientRect(container, &client);
    ::SetWindowTextW(container, std::wstring(title).c_str());
    SetWindowPropertyTo(windows.frame, property::kDetached, kDetachedMark);

    HWND root = ::GetAncestor(windows.frame, GA_ROOT);
    ::SendMessageW(container, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(IconOf(root, ICON_SMALL)));
    ::SendMessageW(container, WM_SETICON, ICON_BIG,
                   reinterpret_cast<LPARAM>(IconOf(root, ICON_BIG)));

    const LONG_PTR before = ::GetWindowLongPtrW(container, GWL_STYLE);
    SetWindowPropertyTo(container, property::kPreUndockStyle, before);
    const PanelLayout layout = record->Layout();
    const LONG_PTR style =
        layout == PanelLayout::kEmbedded ? kFloatingEmbeddedStyle : kFloatingStyle;
    ::SetWindowLongPtrW(container, GWL_STYLE, style);
    ::SetParent(container, nullptr);
    DisableCloseCommand(container);

    if (layout == PanelLayout::kEmbedded) {
        RECT outer = client;
        ::AdjustWindowRectEx(&outer, static_cast<DWORD>(style), FALSE,
                             static_cast<DWORD>(::GetWindowLongPtrW(container, GWL_EXSTYLE)));
        ::SetWindowPos(container, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        ::ShowWindow(windows.chart, SW_SHOWNORMAL);
        ApplyFrameChange(windows.chart);
        ApplyFrameChange(windows.frame);
    } else {
        ApplyFrameChange(container);
        HideChartFrame(windows.chart);
    }
    if (layout == PanelLayout::kOverlay) {
        if (HWND marketWatch = MarketWatchWindow()) {
            ::PostMessageW(marketWatch, kRestoreMarketWatchMessage, 0, 0);
        }
    }
}

void DockPanel(const PageWindows& windows) {
    PanelRecord* record = LivingRecord(windows);
    HWND container = windows.container;
    if (!record || !container || !HasWindowProperty(windows.frame, property::kDetached)) return;
    ClearWindowProperty(windows.frame, property::kDetached);
    ::SetWindowLongPtrW(container, GWL_STYLE,
                        GetWindowPropertyAs<LONG_PTR>(container, property::kPreUndockStyle));
    switch (record->Layout()) {
        case PanelLayout::kOverlay:
            if (HWND marketWatch = MarketWatchWindow()) {
                HideMarketWatchControls(marketWatch);
                ::SetParent(container, marketWatch);
                ::PostMessageW(marketWatch, kFitOverlayMessage, 0, 0);
            }
            break;
        case PanelLayout::kEmbedded:
            ::ShowWindow(windows.chart, SW_SHOWNORMAL);
            ::SetParent(container, windows.chart);
            ApplyFrameChange(windows.frame);
            break;
        case PanelLayout::kTab:
            RestoreChartFrame(windows.chart);
            ::ShowWindow(windows.chart, SW_HIDE);
            ::SetParent(container, windows.frame);
            ApplyFrameChange(windows.frame);
            break;
    }
    if (HWND terminal = FirstTerminalWindow()) ::SetForegroundWindow(terminal);
}

bool IsPanelFloating(const PageWindows& windows) {
    return windows.frame && HasWindowProperty(windows.frame, property::kDetached);
}

void ResizePanel(const PageWindows& windows, int width, int height) {
    PanelRecord* record = LivingRecord(windows);
    if (!record) return;
    record->width = width;
    record->height = height;
    if (windows.container) {
        ::SetWindowPos(windows.container, nullptr, 0, 0, width, height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void SetPanelTopMost(const PageWindows& windows, bool topMost) {
    if (!IsPanelFloating(windows) || !windows.container) return;
    ::SetWindowPos(windows.container, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool IsPanelTopMost(const PageWindows& windows) {
    return IsPanelFloating(windows) && windows.container &&
           (::GetWindowLongPtrW(windows.container, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void FillPanelVertically(const PageWindows& windows, bool fill, int height) {
    PanelRecord* record = LivingRecord(windows);
    if (!record) return;
    if (fill) {
        record->flags |= kFillVertical;
    } else {
        record->height = height;
        record->flags &= ~kFillVertical;
    }
    ::PostMessageW(windows.frame, WM_SIZE, 0, 0);
}

}  // namespace halden::panels
