// Window procedures of the stand-in terminal: thin adapters that log what
// arrives and hand it to the terminal's behaviour.
#include <windows.h>
#include <commctrl.h>

#include "shared/procedure_guard.h"
#include "shared/win/text.h"
#include "tools/terminal/terminal_core.h"

namespace standin {
namespace {

void KeepCore(HWND window, LPARAM createParams, bool mdiChild) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(createParams);
    LPARAM core = reinterpret_cast<LPARAM>(create->lpCreateParams);
    if (mdiChild) core = reinterpret_cast<MDICREATESTRUCTW*>(create->lpCreateParams)->lParam;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, core);
}

bool IsTickMessage(UINT message) {
    return message == kTickMessage;
}

// The terminal's own messages that a chart and its frame answer alike: the
// internal message and the tick that follows a force tick.
bool AnswerChartMessage(TerminalCore& core, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    if (message == core.internalMessage && message != 0) {
        core.OnInternalMessage(window, wParam, lParam);
        return true;
    }
    if (IsTickMessage(message)) {
        core.OnTickMessage(window, wParam, lParam);
        return true;
    }
    return false;
}

}  // namespace

LRESULT CALLBACK TerminalCore::MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) KeepCore(window, lParam, false);
    TerminalCore* core = CoreOf(window);
    HWND client = core ? core->windows.mdiClient : nullptr;
    auto fallback = [&] { return ::DefFrameProcW(window, client, message, wParam, lParam); };
    if (!core) return fallback();
    return shared::GuardProcedure(LRESULT{0}, [&]() -> LRESULT {
        if (message == core->internalMessage && message != 0) {
            core->OnInternalMessage(window, wParam, lParam);
            return 0;
        }
        switch (message) {
            case WM_SIZE:
                core->LayoutMain();
                return 0;
            case WM_COMMAND:
                core->OnCommand(window, wParam, lParam);
                return 0;
            case kRunTaskMessage:
                (*reinterpret_cast<const std::function<void()>*>(lParam))();
                return 0;
            case WM_CLOSE:
                ::DestroyWindow(window);
                return 0;
            case WM_DESTROY:
                core->closed = true;
                ::PostQuitMessage(0);
                return 0;
            default:
                return fallback();
        }
    });
}

LRESULT CALLBACK TerminalCore::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) KeepCore(window, lParam, true);
    TerminalCore* core = CoreOf(window);
    auto fallback = [&] { return ::DefMDIChildProcW(window, message, wParam, lParam); };
    if (!core) return fallback();
    return shared::GuardProcedure(LRESULT{0}, [&]() -> LRESULT {
        if (AnswerChartMessage(*core, window, message, wParam, lParam)) return 0;
        switch (message) {
            case WM_CREATE: {
                RECT client;
                ::GetClientRect(window, &client);
                HWND chart = ::CreateWindowExW(
                    0, kChartViewClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                    client.right, client.bottom, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kChartViewId)),
                    ::GetModuleHandleW(nullptr), core);
                if (!chart) return -1;
                wchar_t title[256] = {};
                ::GetWindowTextW(window, title, 256);
                core->OnFrameCreated(window, chart, shared::win::WideToUtf8(title));
                return fallback();
            }
            case WM_SIZE: {
                // Only the frame's own chart follows it: a chart floating
                // elsewhere, or a window others put into the frame, keeps its size.
                RECT client;
                ::GetClientRect(window, &client);
                HWND chart = core->ChartViewOf(window);
                if (chart && ::GetParent(chart) == window) {
                    ::MoveWindow(chart, 0, 0, client.right, client.bottom, TRUE);
                }
                return fallback();
            }
            case WM_MDIACTIVATE:
                if (reinterpret_cast<HWND>(lParam) == window) core->OnFrameActivated(window);
                return fallback();
            case WM_DESTROY:
                core->OnFrameDestroyed(window);
                return fallback();
            default:
                return fallback();
        }
    });
}

LRESULT CALLBACK TerminalCore::ChartProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) KeepCore(window, lParam, false);
    TerminalCore* core = CoreOf(window);
    auto fallback = [&] { return ::DefWindowProcW(window, message, wParam, lParam); };
    if (!core) return fallback();
    return shared::GuardProcedure(LRESULT{0}, [&]() -> LRESULT {
        if (AnswerChartMessage(*core, window, message, wParam, lParam)) return 0;
        switch (message) {
            case WM_ERASEBKGND:
                return 1;  // painting covers every pixel
            case WM_PAINT: {
                PAINTSTRUCT paint;
                HDC dc = ::BeginPaint(window, &paint);
                core->PaintChart(window, dc);
                ::EndPaint(window, &paint);
                return 0;
            }
            case WM_CHAR:
                if (wParam == VK_RETURN) {
                    core->OnChartEnter(window);
                    return 0;
                }
                return fallback();
            case kCloseQuickNavMessage:
                core->CloseQuickNav(window);
                return 0;
            case WM_LBUTTONDOWN:
                ::SetFocus(window);
                return 0;
            default:
                return fallback();
        }
    });
}

LRESULT CALLBACK TerminalCore::PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) KeepCore(window, lParam, false);
    TerminalCore* core = CoreOf(window);
    auto fallback = [&] { return ::DefWindowProcW(window, message, wParam, lParam); };
    if (!core) return fallback();
    return shared::GuardProcedure(LRESULT{0}, [&]() -> LRESULT {
        int id = ::GetDlgCtrlID(window);
        switch (message) {
            case WM_SIZE:
                core->LayoutChildrenOf(window);
                return 0;
            case WM_PAINT: {
                PAINTSTRUCT paint;
                HDC dc = ::BeginPaint(window, &paint);
                RECT client;
                ::GetClientRect(window, &client);
                bool bar = id == kToolBarId || id == kMarketWatchBarId || id == kNavigatorBarId ||
                           id == kTesterBarId;
                if (id == kToolBarId) {
                    // A row of button faces, as a tool bar shows.
                    for (int x = 4; x + 22 < client.right && x < 400; x += 26) {
                        RECT face{x, 2, x + 22, client.bottom - 2};
                        ::DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT);
                    }
                } else if (bar) {
                    wchar_t title[64] = {};
                    ::GetWindowTextW(window, title, 64);
                    RECT caption{kBarBorder + 2, 1, client.right - kBarBorder, kBarCaptionHeight};
                    ::SetBkMode(dc, TRANSPARENT);
                    ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
                    ::DrawTextW(dc, title, -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
                } else if (id == kStatusAreaId || id == kInfoPaneId) {
                    ::DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_TOP);
                }
                ::EndPaint(window, &paint);
                return 0;
            }
            case WM_COMMAND:
                // The tester's own button asks the main window, as a click does.
                if (id == kTesterPageId && LOWORD(wParam) == kPauseButtonId &&
                    HIWORD(wParam) == BN_CLICKED) {
                    ::SendMessageW(core->windows.main, WM_COMMAND, kPauseButtonId, 0);
                    return 0;
                }
                return fallback();
            case WM_NOTIFY: {
                auto* header = reinterpret_cast<NMHDR*>(lParam);
                if (id == kNavigatorId && header->idFrom == kNavigatorTreeId &&
                    header->code == NM_DBLCLK) {
                    core->OnNavigatorDoubleClick();
                    return 0;
                }
                return fallback();
            }
            default:
                if (id == kChild42Id && message == kRefreshMessage &&
                    ::GetParent(window) == core->windows.main) {
                    core->Log(window, "WM_USER+101", wParam, lParam, "refresh");
                    return 0;
                }
                return fallback();
        }
    });
}

// Watches system controls of the terminal: the MDI client, the Market Watch
// list and the quick-navigation box.
LRESULT CALLBACK TerminalCore::ObserveProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR data) {
    auto* core = reinterpret_cast<TerminalCore*>(data);
    auto next = [&] { return ::DefSubclassProc(window, message, wParam, lParam); };
    return shared::GuardProcedure(LRESULT{0}, [&]() -> LRESULT {
        if (message == WM_NCDESTROY) {
            ::RemoveWindowSubclass(window, ObserveProc, 1);
            return next();
        }
        if (window == core->windows.mdiClient) {
            if (message == WM_MDIACTIVATE && !core->muteMdiLog_) {
                HWND child = reinterpret_cast<HWND>(wParam);
                std::string what = core->RoleOf(child);
                core->Log(window, "WM_MDIACTIVATE", wParam, lParam, "activate " + what);
            }
            return next();
        }
        if (window == core->windows.marketWatchList) {
            if (message == WM_KEYDOWN) {
                core->Log(window, "WM_KEYDOWN", wParam, lParam,
                          wParam == VK_HOME ? "select first symbol" : "key");
            }
            return next();
        }
        // Otherwise a quick-navigation box.
        if (message == WM_CHAR && wParam == VK_RETURN) {
            core->OnQuickNavEnter(window);
            return 0;
        }
        if (message == WM_CHAR && wParam == VK_ESCAPE) {
            core->Log(window, "WM_CHAR", wParam, lParam, "closed");
            ::PostMessageW(::GetParent(window), kCloseQuickNavMessage, 0, 0);
            return 0;
        }
        return next();
    });
}

}  // namespace standin
