#include "dll/panels/win/panel_thread.h"

#include <commctrl.h>
#include <ole2.h>
#include <exdisp.h>

#include <string>

#include "dll/adverts/property_names.h"
#include "dll/adverts/win/advert_removal.h"
#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float.h"
#include "dll/core/server_settings.h"
#include "dll/core/terminal_ids.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/settings.h"
#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/core/win/window_subclass.h"
#include "dll/core/win/window_text.h"
#include "dll/exchange/win/credentials_store.h"
#include "dll/exchange/win/interface_language.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/panel_check.h"
#include "dll/panels/win/panel_windows.h"
#include "dll/script/win/page_object_property.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/procedure_guard.h"
#include "shared/thread_guard.h"
#include "shared/win/browser_host.h"
#include "shared/win/com_ptr.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace halden::panels {
namespace {

using script::CWBCustomizer;
using shared::win::ComPtr;

constexpr DWORD kContainerStyle = 0x50300000;  // child, visible, both scroll bars
constexpr UINT_PTR kContainerSubclass = 0x50616E6C;

// Posted to the panel thread itself once its container is destroyed.
UINT ContainerGoneMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"HaldenPanelContainerGone");
    return message;
}

class OleScope {
  public:
    OleScope() : initialised_(SUCCEEDED(::OleInitialize(nullptr))) {}
    ~OleScope() {
        if (initialised_) ::OleUninitialize();
    }
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;

  private:
    bool initialised_;
};

void RegisterContainerClass() {
    WNDCLASSEXW container{};
    container.cbSize = sizeof(container);
    container.style = CS_DBLCLKS;
    container.lpfnWndProc = &::DefWindowProcW;
    container.hInstance = ThisModule();
    container.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    container.lpszClassName = kContainerClass;
    ::RegisterClassExW(&container);  // a second time fails harmlessly
}

// The container's class keeps the default procedure; the thread still needs
// the browser's host to follow the container's size and to learn when the
// container is gone.
LRESULT CALLBACK ContainerSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR) {
    return shared::GuardProcedure(
        [&] { return ::DefSubclassProc(window, message, wParam, lParam); },
        [&]() -> LRESULT {
            if (message == WM_SIZE) {
                if (HWND host = ::GetWindow(window, GW_CHILD)) {
                    RECT client{};
                    ::GetClientRect(window, &client);
                    ::MoveWindow(host, 0, 0, client.right, client.bottom, TRUE);
                }
            } else if (message == WM_DESTROY) {
                ::RemoveWindowSubclass(window, &ContainerSubclass, kContainerSubclass);
                ::PostThreadMessageW(::GetCurrentThreadId(), ContainerGoneMessage(), 0,
                                     reinterpret_cast<LPARAM>(window));
            }
            return ::DefSubclassProc(window, message, wParam, lParam);
        });
}

HWND CreateContainer(HWND parent, int x, int y, int width, int height) {
    return ::CreateWindowExW(0, kContainerClass, L"News container", kContainerStyle, x, y, width,
                             height, parent, nullptr, ThisModule(), nullptr);
}

SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

HWND BuildContainer(PanelRecord& record, HWND chart, HWND frame) {
    switch (record.Layout()) {
        case PanelLayout::kOverlay: {
            HWND marketWatch = MarketWatchWindow();
            if (!marketWatch) return nullptr;
            HideMarketWatchControls(marketWatch);
            const SIZE size = ClientSize(marketWatch);
            HWND container = CreateContainer(marketWatch, 0, 0, size.cx, size.cy);
            if (!container) return nullptr;
            SetWindowPropertyTo(marketWatch, property::kOverlay, container);
            SubclassWindow(marketWatch, &OverlayProcedure);
            // Timers belong to the thread of their window: the window's own
            // procedure starts them.
            ::PostMessageW(marketWatch, TimerRequestMessage(), kOverlayWatchdogTimer, 100);
            ::ShowWindow(frame, SW_MINIMIZE);
            ::PostMessageW(frame, TimerRequestMessage(), kHideFrameTimer, 50);
            return container;
        }
        case PanelLayout::kEmbedded: {
            const SIZE size = ClientSize(chart);
            const PanelRect rect = record.Anchored(size.cx, size.cy);
            HWND container = CreateContainer(chart, rect.left, rect.top, rect.right - rect.left,
                                             rect.bottom - rect.top);
            if (container) {
                ::SetWindowPos(container, HWND_TOPMOST, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
            return container;
        }
        case PanelLayout::kTab:
            break;
    }
    const SIZE size = ClientSize(frame);
    return CreateContainer(frame, 0, 0, size.cx, size.cy);
}

std::optional<std::string> LinkOf(HWND chart) {
    const char* link = GetWindowPropertyAs<const char*>(chart, property::kVornLink);
    if (!link) return std::nullopt;
    std::size_t size = 0;
    while (size <= kMaxPageAddress && link[size] != 0) ++size;
    return std::string(link, size);
}

std::string BuildAddress(const PanelRecord& record, const PanelCheck& check) {
    PageAddressParts parts;
    if (!check.backupServer.empty()) {
        ::OutputDebugStringA("Vorn broker services: using backup server");
        parts.base = check.backupServer;
    } else {
        parts.base = BuiltInPageBase(shared::win::WideToUtf8(SettingText(kPanelServerHost)));
    }
    parts.panelId = record.panelId;
    parts.data1 = record.data1;
    parts.data2 = record.data2;
    parts.language = InterfaceLanguage(record.chart).text;
    if (record.panelId == kLinkPanel) parts.link = LinkOf(record.chart);
    parts.flags = record.flags.load();
    if (parts.flags & kWithCredentials) parts.credentials = exchange::ReadCredentialsText();
    return PageAddress(parts);
}

// Something the page opened on this thread (an HTML window, a chart marker)
// still needs the thread.
struct ServedSearch {
    DWORD thread = 0;
    bool found = false;
};

BOOL CALLBACK FindVisibleOfThread(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<ServedSearch*>(data);
    if (::IsWindowVisible(window) &&
        ::GetWindowThreadProcessId(window, nullptr) == search->thread) {
        search->found = true;
        return FALSE;
    }
    return TRUE;
}

bool ThreadStillServes(HWND chart) {
    ServedSearch search{::GetCurrentThreadId()};
    ::EnumThreadWindows(search.thread, &FindVisibleOfThread, reinterpret_cast<LPARAM>(&search));
    // Chart markers live inside the chart's windows.
    for (HWND window : {chart, ChartFrameWindow(chart)}) {
        if (search.found || !window || !::IsWindow(window)) continue;
        ::EnumChildWindows(window, &FindVisibleOfThread, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

void ReleasePage(LPARAM page) {
    ComPtr<CWBCustomizer> owned =
        ComPtr<CWBCustomizer>::Attach(reinterpret_cast<CWBCustomizer*>(page));
    if (owned) owned->AttachBrowser(nullptr);
}

// Handles the thread's own messages; true when the loop should end.
bool HandleThreadMessage(const MSG& message, PanelRecord& record, HWND frame,
                         CWBCustomizer* ownPage) {
    if (message.message == PageReleaseMessage()) {
        ReleasePage(message.lParam);
    } else if (message.message == ContainerGoneMessage()) {
        // The browser closed with its host; now the page object may go.
        if (ownPage) {
            if (auto page = script::TakePageObjectIfSame(frame, ownPage)) {
                page->AttachBrowser(nullptr);
            }
        }
        return !ThreadStillServes(record.chart);
    }
    return false;
}

void RunMessageLoop(PanelRecord& record, HWND frame, IOleInPlaceActiveObject* active,
                    CWBCustomizer* ownPage) {
    MSG message{};
    for (;;) {
        const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got == -1) continue;
        if (got == 0) break;
        if (!message.hwnd && (message.message == PageReleaseMessage() ||
                              message.message == ContainerGoneMessage())) {
            if (HandleThreadMessage(message, record, frame, ownPage)) break;
            continue;
        }
        if (active->TranslateAccelerator(&message) == S_FALSE) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    StopTakingPageObjects(record);
    // Page objects handed over after the last look still get released.
    while (
        ::PeekMessageW(&message, nullptr, PageReleaseMessage(), PageReleaseMessage(), PM_REMOVE)) {
        if (!message.hwnd) ReleasePage(message.lParam);
    }
}

void RunPanel(PanelRecord& record) {
    OleScope ole;
    record.threadId = ::GetCurrentThreadId();
    const PanelCheck check = RunPanelCheck(record.panelId);
    if (!check.passed) {
        record.refused = true;
        return;
    }
    RegisterContainerClass();

    HWND chart = record.chart;
    const std::uint32_t flags = record.flags.load();
    RemoveHelper(chart);
    SetWindowPropertyTo(chart, property::kBlockAdvert, 1);
    if (HidesChart(flags)) ::ShowWindow(chart, SW_HIDE);
    const bool floated = HasWindowProperty(chart, property::kAttached);
    if (floated) ReattachChart(chart);

    HWND frame = ChartFrameWindow(chart);
    SetWindowPropertyTo(frame, property::kHaldenWindowData, &record);
    if (!(flags & kEmbedded)) SetWindowTitleByMode(frame, record.title.c_str());
    if (flags & kNoClose) DisableCloseCommand(frame);
    SubclassWindow(frame, &PanelFrameProcedure);
    if (flags & kEmbedded) {
        SetWindowPropertyTo(chart, property::kHaldenWindowData, &record);
        if (flags & kMovable) SetWindowPropertyTo(chart, property::kWantMove, 1);
        SubclassWindow(chart, &PanelChartProcedure);
    }
    if (const int request = TickRequestOf(flags)) {
        ::PostMessageW(frame, HaldenMessage(), 0, request);
    }

    HWND container = BuildContainer(record, chart, frame);
    if (!container) return;
    ::SetWindowSubclass(container, &ContainerSubclass, kContainerSubclass, 0);

    const std::wstring address = shared::win::AnsiToWide(BuildAddress(record, check));
    shared::win::RegisterControlHostClass();
    const SIZE size = ClientSize(container);
    // The host is made empty and then given a web browser, so that no
    // address is ever read as the name of another kind of control; its title
    // keeps the address the browser was sent to.
    HWND host =
        ::CreateWindowExW(0, shared::win::kControlHostClass, L"", WS_CHILD | WS_VISIBLE, 0, 0,
                          size.cx, size.cy, container, nullptr, shared::win::HostModule(), nullptr);
    ComPtr<IWebBrowser2> browser;
    if (host && SUCCEEDED(shared::win::HostWebBrowser(host, address))) {
        ::SetWindowTextW(host, address.c_str());
        browser = shared::win::GetHostedBrowser(host);
    }

    ComPtr<CWBCustomizer> page;
    if (browser && WantsPageObject(flags)) {
        page = CWBCustomizer::Create();
        page->AttachBrowser(browser.get());
        page->SetWindows({frame, chart, container});
        if (flags & kFlatBorder) page->SetFlatBorder(true);
        shared::win::SetHostExternal(host, page.get());
        script::StorePageObject(frame, page);
    }

    SetWindowPropertyTo(frame, property::kContainer, container);
    SetWindowPropertyTo(chart, property::kContainer, container);
    if (floated) DetachChart2(chart, 1);
    if (PostsRefresh(flags)) {
        const int target = ByTerminal(terminal::kRefreshTargetMT4, terminal::kRefreshTargetMT5,
                                      IsMetaTrader5Mode());
        if (HWND refresh = ::GetDlgItem(MainWindow(), target)) {
            ::PostMessageW(refresh, terminal::kRefreshMessage, 0, 0);
        }
    }

    ComPtr<IOleInPlaceActiveObject> active;
    if (browser) {
        browser.As(active, IID_IOleInPlaceActiveObject);
        browser->put_Silent(VARIANT_TRUE);
    }
    if (active) RunMessageLoop(record, frame, active.get(), page.get());
    StopTakingPageObjects(record);
}

DWORD WINAPI PanelThreadEntry(void* parameter) {
    return shared::GuardThreadEntry(DWORD{1}, [&] {
        RunPanel(*static_cast<PanelRecord*>(parameter));
        return DWORD{0};
    });
}

}  // namespace

bool StartPanelThread(PanelRecord* record) {
    DWORD id = 0;
    shared::win::UniqueHandle thread(::CreateThread(nullptr, 0, &PanelThreadEntry, record, 0, &id));
    return static_cast<bool>(thread);
}

}  // namespace halden::panels
