#include "dll/panels/win/panel_windows.h"

#include <ctime>
#include <mutex>
#include <string>

#include "dll/charts/win/chart_float.h"
#include "dll/charts/win/chart_markers.h"
#include "dll/core/property_names.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/core/win/window_subclass.h"
#include "dll/core/win/window_text.h"
#include "dll/exchange/win/panel_properties.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/panel_record.h"
#include "dll/script/win/page_object_property.h"
#include "shared/procedure_guard.h"
#include "shared/win/text.h"

namespace halden::panels {
namespace {

using shared::win::ComPtr;

constexpr int kMarketWatchIdsMT4[] = {35441, 35442, 1137};
constexpr int kMarketWatchIdsMT5[] = {10144, 10145, 10002, 10572};

void ShowControl(HWND parent, int id, bool show) {
    if (HWND control = ::GetDlgItem(parent, id)) ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

HWND ContainerOf(HWND window) {
    return GetWindowPropertyAs<HWND>(window, property::kContainer);
}

SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

// Handing a page object to its panel thread and that thread's end exclude
// each other, so that nothing is posted to a mailbox that is no longer read.
std::mutex g_handOverLock;

// The panel thread takes the page object over; when it is gone the object
// is unbound and released here, on a window thread still.
void ReleasePageObject(const PanelRecord* record, ComPtr<script::CWBCustomizer> page) {
    if (!page) return;
    {
        std::lock_guard guard(g_handOverLock);
        HWND mailbox = record ? record->mailbox.load() : nullptr;
        if (mailbox && ::PostMessageW(mailbox, PageReleaseMessage(), 0,
                                      reinterpret_cast<LPARAM>(page.get()))) {
            page.Detach();
            return;
        }
    }
    page->AttachBrowser(nullptr);
}

// Completes a removal request on the window's own thread.
// A procedure installed over ours stays: restoring OldWndProc would take it
// off too, so ours then stays below it, forwarding.
LRESULT CompleteRemoval(HWND window, WPARAM reinstateChartFrame, WNDPROC ours) {
    if (RecordOf(window)) return 0;  // a new panel took the window over
    if (CurrentWindowProcedure(window) != ours) return 0;
    RemoveSubclass(window);
    if (reinstateChartFrame == 1) charts::InstallChartFrameProcedure(window);
    return 0;
}

LRESULT FrameMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    PanelRecord* record = RecordOf(frame);
    if (message == ProcedureRemovalMessage() && message != 0) {
        return CompleteRemoval(frame, wParam, &PanelFrameProcedure);
    }
    if (message == TimerRequestMessage() && message != 0) {
        ::SetTimer(frame, wParam, static_cast<UINT>(lParam), nullptr);
        return 0;
    }
    if (message == WM_DESTROY) {
        WNDPROC previous = GetWindowPropertyAs<WNDPROC>(frame, property::kOldWndProc);
        RemoveSubclass(frame);
        ReleasePageObject(record, script::TakePageObject(frame));
        return CallPreviousProcedure(previous, frame, message, wParam, lParam);
    }
    if (!record) return ForwardMessage(frame, message, wParam, lParam);
    if (message == HaldenMessage() && message != 0) {
        if (const int interval = TickIntervalOf(static_cast<int>(lParam))) {
            ::SetTimer(frame, kTickTimer, interval, nullptr);
        }
        return 0;
    }
    const bool embedded = record->Has(kEmbedded);
    switch (message) {
        case WM_SIZE:
        case WM_WINDOWPOSCHANGED:
            if (record->Layout() == PanelLayout::kOverlay) {
                if (message == WM_SIZE) break;
                auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
                if (position->flags & SWP_SHOWWINDOW) {
                    position->flags &= ~SWP_SHOWWINDOW;
                    ::SetTimer(frame, kHideFrameTimer, 10, nullptr);
                }
                position->flags |= SWP_HIDEWINDOW;
                return 0;
            }
            if (GetWindowPropertyAs<int>(frame, property::kDetached) != kDetachedMark) {
                LayOutContainer(frame);
            }
            break;
        case WM_ACTIVATE:
            if (!embedded) ShowRecordTitle(frame);
            break;
        case WM_SETTEXT:
            if (!embedded) {
                if (IsMetaTrader5Mode()) {
                    const std::wstring title = shared::win::Utf8ToWide(record->title);
                    return ForwardMessage(frame, message, wParam,
                                          reinterpret_cast<LPARAM>(title.c_str()));
                }
                return ForwardMessage(frame, message, wParam,
                                      reinterpret_cast<LPARAM>(record->title.c_str()));
            }
            break;
        case WM_GETTEXT:
            if (!embedded && wParam > 0 && lParam) {
                if (IsMetaTrader5Mode()) {
                    const std::wstring title = shared::win::Utf8ToWide(record->title);
                    ::lstrcpynW(reinterpret_cast<wchar_t*>(lParam), title.c_str(),
                                static_cast<int>(wParam));
                } else {
                    ::lstrcpynA(reinterpret_cast<char*>(lParam), record->title.c_str(),
                                static_cast<int>(wParam));
                }
            }
            break;
        case WM_GETTEXTLENGTH:
            if (!embedded) return static_cast<LRESULT>(record->title.size());
            break;
        case WM_CLOSE:
            if (HasWindowProperty(frame, property::kDetached)) {
                ::PostMessageW(ContainerOf(frame), WM_CLOSE, 0, 0);
            }
            if (record->Has(kNoClose)) return 0;
            break;
        case WM_SHOWWINDOW:
            if (record->Layout() == PanelLayout::kOverlay && wParam) {
                ::ShowWindow(frame, SW_HIDE);
                ::PostMessageW(MainWindow(), WM_COMMAND, kHideTerminalCommand, 0);
                return 0;
            }
            break;
        case WM_TIMER:
            if (wParam == kTickTimer) {
                ForceTick(::GetWindow(frame, GW_CHILD));
            } else if (wParam == kHideFrameTimer) {
                ::KillTimer(frame, kHideFrameTimer);
                ::ShowWindow(frame, SW_HIDE);
            }
            break;
        default:
            break;
    }
    return ForwardMessage(frame, message, wParam, lParam);
}

void StoreClickData(HWND chart) {
    const int height = charts::DrawingAreaHeight(chart);
    if (height < 10) return;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(chart, &cursor);
    char text[64];
    ::wsprintfA(text, "%i|%i|%i|%i", static_cast<int>(std::time(nullptr)),
                static_cast<int>(cursor.x - 3), static_cast<int>(cursor.y - 3), height);
    // What SetProperty on this chart stores.
    exchange::SetPanelProperty(ChartFrameWindow(chart), L"ClickData",
                               shared::win::Utf8ToWide(text));
}

LRESULT NarrowForward(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC previous = GetWindowPropertyAs<WNDPROC>(window, property::kOldWndProc);
    if (!previous) return ::DefWindowProcA(window, message, wParam, lParam);
    return ::CallWindowProcA(previous, window, message, wParam, lParam);
}

LRESULT ChartMessage(HWND chart, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ProcedureRemovalMessage() && message != 0)
        return CompleteRemoval(chart, 0, &PanelChartProcedure);
    switch (message) {
        case WM_DESTROY: {
            WNDPROC previous = GetWindowPropertyAs<WNDPROC>(chart, property::kOldWndProc);
            RemoveSubclass(chart);
            return CallPreviousProcedure(previous, chart, message, wParam, lParam);
        }
        case WM_PAINT: {
            const LONG_PTR style = ::GetWindowLongPtrW(chart, GWL_STYLE);
            if (!(style & WS_CLIPCHILDREN)) {
                ::SetWindowLongPtrW(chart, GWL_STYLE, style | WS_CLIPCHILDREN);
            }
            WNDPROC previous = GetWindowPropertyAs<WNDPROC>(chart, property::kOldWndProc);
            if (!previous) return 0;
            return CallPreviousProcedure(previous, chart, message, wParam, lParam);
        }
        case WM_LBUTTONUP:
            if (wParam & MK_CONTROL) StoreClickData(chart);
            break;
        case WM_LBUTTONDBLCLK:
            if (::GetKeyState(VK_MENU) < 0 && HasWindowProperty(chart, property::kWantMove)) {
                if (PanelRecord* record = RecordOf(chart)) {
                    record->xOffset = LOWORD(lParam);
                    record->yOffset = HIWORD(lParam);
                    record->corner = 0;
                    HWND frame = ChartFrameWindow(chart);
                    const SIZE size = ClientSize(frame);
                    ::SendMessageW(frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
                    ::InvalidateRect(chart, nullptr, TRUE);
                    return 0;
                }
            }
            break;
        default:
            break;
    }
    return NarrowForward(chart, message, wParam, lParam);
}

LRESULT OverlayMessage(HWND marketWatch, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND overlay = GetWindowPropertyAs<HWND>(marketWatch, property::kOverlay);
    if (message == TimerRequestMessage() && message != 0) {
        ::SetTimer(marketWatch, wParam, static_cast<UINT>(lParam), nullptr);
        return 0;
    }
    switch (message) {
        case WM_SIZE:
        case kFitOverlayMessage:
            if (overlay) {
                if (::IsWindow(overlay)) {
                    const SIZE size = ClientSize(marketWatch);
                    ::MoveWindow(overlay, 0, 0, size.cx, size.cy, TRUE);
                } else {
                    ::PostMessageW(marketWatch, kCheckOverlayMessage, 0, 0);
                }
            }
            break;
        case WM_TIMER:
            if (wParam == kOverlayWatchdogTimer && overlay && !::IsWindow(overlay)) {
                ::PostMessageW(marketWatch, kCheckOverlayMessage, 0, 0);
            }
            break;
        case kCheckOverlayMessage:
            if (overlay && !::IsWindow(overlay)) {
                ClearWindowProperty(marketWatch, property::kOverlay);
                RestoreMarketWatchControls(marketWatch);
            }
            break;
        case kRestoreMarketWatchMessage:
            RestoreMarketWatchControls(marketWatch);
            break;
        default:
            break;
    }
    return ForwardMessage(marketWatch, message, wParam, lParam);
}

}  // namespace

PanelRecord* RecordOf(HWND window) noexcept {
    return GetWindowPropertyAs<PanelRecord*>(window, property::kHaldenWindowData);
}

UINT ProcedureRemovalMessage() noexcept {
    static const UINT message = ::RegisterWindowMessageW(L"HaldenPanelProcedureRemoval");
    return message;
}

UINT TimerRequestMessage() noexcept {
    static const UINT message = ::RegisterWindowMessageW(L"HaldenPanelTimerRequest");
    return message;
}

void StopTakingPageObjects(PanelRecord& record) {
    std::lock_guard guard(g_handOverLock);
    record.mailbox = nullptr;
}

UINT PageReleaseMessage() noexcept {
    static const UINT message = ::RegisterWindowMessageW(L"HaldenPanelPageRelease");
    return message;
}

LRESULT CALLBACK PanelFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure([&] { return ::DefWindowProcA(window, message, wParam, lParam); },
                                  [&] { return FrameMessage(window, message, wParam, lParam); });
}

LRESULT CALLBACK PanelChartProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure([&] { return ::DefWindowProcA(window, message, wParam, lParam); },
                                  [&] { return ChartMessage(window, message, wParam, lParam); });
}

LRESULT CALLBACK OverlayProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure([&] { return ::DefWindowProcA(window, message, wParam, lParam); },
                                  [&] { return OverlayMessage(window, message, wParam, lParam); });
}

void HideMarketWatchControls(HWND marketWatch) {
    if (IsMetaTrader5Mode()) {
        for (int id : kMarketWatchIdsMT5) ShowControl(marketWatch, id, false);
    } else {
        for (int id : kMarketWatchIdsMT4) ShowControl(marketWatch, id, false);
    }
}

void RestoreMarketWatchControls(HWND marketWatch) {
    if (IsMetaTrader5Mode()) {
        ShowControl(marketWatch, 10144, true);
        ShowControl(marketWatch, 10002, true);
        ShowControl(marketWatch, 10145, false);
        ShowControl(marketWatch, 10572, false);
    } else {
        ShowControl(marketWatch, 35441, true);
        ShowControl(marketWatch, 1137, true);
        ShowControl(marketWatch, 35442, false);
    }
}

void DisableCloseCommand(HWND window) {
    HMENU menu = ::GetSystemMenu(window, FALSE);
    if (!menu) return;
    ::ModifyMenuA(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING | MF_GRAYED, kDisabledCloseCommand,
                  "Close");
}

void ShowRecordTitle(HWND frame) {
    if (PanelRecord* record = RecordOf(frame)) SetWindowTitleByMode(frame, record->title.c_str());
}

void LayOutContainer(HWND frame) {
    PanelRecord* record = RecordOf(frame);
    HWND container = ContainerOf(frame);
    if (!record || !container) return;
    if (record->Has(kFillVertical)) {
        ::MoveWindow(container, 0, 0, record->width, ClientSize(frame).cy, TRUE);
    } else if (record->Has(kEmbedded)) {
        const SIZE parent = ClientSize(::GetParent(container));
        const PanelRect rect = record->Anchored(parent.cx, parent.cy);
        ::MoveWindow(container, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     TRUE);
    } else {
        ShowRecordTitle(frame);
        const SIZE client = ClientSize(frame);
        ::MoveWindow(container, 0, 0, client.cx, client.cy, TRUE);
    }
}

}  // namespace halden::panels
