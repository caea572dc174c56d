// Opening and removing browser panels, on the MQL4 program's thread. The
// exports touch only window properties and post messages: the panel is
// built, served and destroyed on its own thread, and the procedures on the
// terminal's windows are taken off by the terminal's thread itself.
#include "dll/panels/win/panel_exports.h"

#include <map>
#include <mutex>
#include <new>
#include <string>

#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_markers.h"
#include "dll/core/server_settings.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/settings.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/exchange/win/property_locks.h"
#include "dll/panels/panel_rules.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/panel_record.h"
#include "dll/panels/win/panel_thread.h"
#include "dll/panels/win/panel_windows.h"
#include "shared/export_guard.h"
#include "shared/win/text.h"

namespace halden::panels {
namespace {

// Two programs opening a panel on one chart at once must not both find it
// free; the records of panels still being checked are kept here, so that
// removing a refused panel can forget its mark.
std::mutex g_openLock;
std::map<HWND, PanelRecord*> g_pending;

HWND ContainerOf(HWND window) {
    return GetWindowPropertyAs<HWND>(window, property::kContainer);
}

int Open(HWND chart, int panelId, const char* title, int data2, int flags, const char* data1,
         int corner, int xOffset, int yOffset, int width, int height) {
    exchange::PanelPropertyLock();
    if (!chart || !::IsWindow(chart)) return 0;
    if (flags & kOverlay) {
        HWND marketWatch = MarketWatchWindow();
        if (!marketWatch || HasWindowProperty(marketWatch, property::kOverlay)) return 0;
    }
    if (!IsIntactPageBase(
            BuiltInPageBase(shared::win::WideToUtf8(SettingText(kPanelServerHost))))) {
        return 0;
    }
    std::lock_guard guard(g_openLock);
    if (HasWindowProperty(chart, property::kNewsWindowProcessed)) {
        // The panel thread may be busy: it is asked, not waited for.
        if (HWND container = ContainerOf(chart)) ::ShowWindowAsync(container, SW_SHOWNORMAL);
        return 1;
    }
    PinLibrary();
    auto* record = new (std::nothrow) PanelRecord;
    if (!record) return 1;
    record->chart = chart;
    record->panelId = panelId;
    record->title = title ? title : "";
    record->flags = static_cast<std::uint32_t>(flags);
    record->data1 = data1 ? data1 : "";
    record->data2 = data2;
    record->corner = corner;
    record->xOffset = xOffset;
    record->yOffset = yOffset;
    record->width = width;
    record->height = height;
    SetWindowPropertyTo(chart, property::kNewsWindowProcessed, 1);
    if (!StartPanelThread(record)) {
        ClearWindowProperty(chart, property::kNewsWindowProcessed);
        return 0;
    }
    g_pending[chart] = record;
    return 1;
}

int Remove(HWND chart) {
    HWND container = ContainerOf(chart);
    if (HasWindowProperty(chart, property::kAttached)) {
        const bool visible = container && ::IsWindowVisible(container);
        if (container) ::ShowWindowAsync(container, SW_HIDE);
        return visible ? 1 : 0;
    }
    {
        std::lock_guard guard(g_openLock);
        auto pending = g_pending.find(chart);
        if (pending != g_pending.end()) {
            if (container || pending->second->refused) {
                if (!container) ClearWindowProperty(chart, property::kNewsWindowProcessed);
                g_pending.erase(pending);
            }
        }
        if (container) {
            HWND frame = ChartFrameWindow(chart);
            WPARAM reinstate = 0;
            if (GetWindowPropertyAs<int>(frame, property::kSMode) == 2 &&
                !HasWindowProperty(frame, property::kSModeReinstated)) {
                SetWindowPropertyTo(frame, property::kSModeReinstated, frame);
                reinstate = 1;
            }
            for (const char* name : {property::kNewsWindowProcessed, property::kHaldenWindowData,
                                     property::kContainer}) {
                ClearWindowProperty(chart, name);
                ClearWindowProperty(frame, name);
            }
            ClearWindowProperty(frame, property::kDetached);
            // Cleared first: a procedure that finds no record completes the
            // request.
            ::PostMessageW(chart, ProcedureRemovalMessage(), 0, 0);
            ::PostMessageW(frame, ProcedureRemovalMessage(), reinstate, 0);
            ::PostMessageW(container, WM_CLOSE, 0, 0);
        }
    }
    return charts::RemoveChartMarkers(chart);
}

}  // namespace
}  // namespace halden::panels

extern "C" {

int __stdcall DisplayBrowser2(HWND chart, int panelId, const char* title, int data2, int flags,
                              const char* data1, int corner, int xOffset, int yOffset, int width,
                              int height) {
    return shared::GuardExport(0, [&] {
        return halden::panels::Open(chart, panelId, title, data2, flags, data1, corner, xOffset,
                                    yOffset, width, height);
    });
}

int __stdcall DisplayBrowser(HWND chart, int panelId, const char* title, int data2, int flags,
                             const char* data1) {
    return DisplayBrowser2(chart, panelId, title, data2, flags, data1, 0, 0, 0, 0, 0);
}

int __stdcall DisplayBrowser2W(HWND chart, int panelId, const wchar_t* title, int data2, int flags,
                               const wchar_t* data1, int corner, int xOffset, int yOffset,
                               int width, int height) {
    return shared::GuardExport(0, [&] {
        const std::string narrowTitle = shared::win::WideToUtf8(title ? title : L"");
        const std::string narrowData = shared::win::WideToUtf8(data1 ? data1 : L"");
        return DisplayBrowser2(chart, panelId, narrowTitle.c_str(), data2, flags,
                               narrowData.c_str(), corner, xOffset, yOffset, width, height);
    });
}

int __stdcall DisplayBrowserW(HWND chart, int panelId, const wchar_t* title, int data2, int flags,
                              const wchar_t* data1) {
    return DisplayBrowser2W(chart, panelId, title, data2, flags, data1, 0, 0, 0, 0, 0);
}

int __stdcall RemoveBrowser(HWND chart) {
    return shared::GuardExport(0, [&] { return halden::panels::Remove(chart); });
}
}
