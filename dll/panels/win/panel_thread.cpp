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
#include "shared/win/unique_hwnd.h"

namespace halden::panels {
namespace {

using script::CWBCustomizer;
using shared::win::ComPtr;

constexpr DWORD kContainerStyle = 0x50300000;  // child, visible, both scroll bars
constexpr UINT_PTR kContainerSubclass = 0x50616E6C;

constexpr wchar_t kMailboxClass[] = L"HaldenPanelMailbox";

// Posted to the panel thread's mailbox once its container is destroyed.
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
                                   UINT_PTR, DWORD_PTR mailbox) {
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
                ::PostMessageW(reinterpret_cast<HWND>(mailbox), ContainerGoneMessage(), 0,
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

// What the mailbox knows of its panel.
struct Mailbox {
    PanelRecord* record = nullptr;
    HWND frame = nullptr;
    CWBCustomizer* ownPage = nullptr;
};

LRESULT CALLBACK MailboxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure(
        [&] { return ::DefWindowProcW(window, message, wParam, lParam); },
        [&]() -> LRESULT {
            auto* mailbox = reinterpret_cast<Mailbox*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
            if (message == PageReleaseMessage() && message != 0) {
                ReleasePage(lParam);
                return 0;
            }
            if (message == ContainerGoneMessage() && message != 0 && mailbox) {
                // The browser closed with its host; now the page object may go.
                if (mailbox->ownPage) {
                    if (auto page =
                            script::TakePageObjectIfSame(mailbox->frame, mailbox->ownPage)) {
                        page->AttachBrowser(nullptr);
                    }
                }
                if (!ThreadStillServes(mailbox->record->chart)) ::PostQuitMessage(0);
                return 0;
            }
            return ::DefWindowProcW(window, message, wParam, lParam);
        });
}

shared::win::UniqueHwnd CreateMailbox(Mailbox& context) {
    WNDCLASSEXW mailboxClass{};
    mailboxClass.cbSize = sizeof(mailboxClass);
    mailboxClass.lpfnWndProc = &MailboxProcedure;
    mailboxClass.hInstance = ThisModule();
    mailboxClass.lpszClassName = kMailboxClass;
    ::RegisterClassExW(&mailboxClass);  // a second time fails harmlessly
    shared::win::UniqueHwnd mailbox(::CreateWindowExW(
        0, kMailboxClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr));
    if (mailbox) {
        ::SetWindowLongPtrW(mailbox.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&context));
    }
    return mailbox;
}

void RunMessageLoop(HWND mailbox, IOleInPlaceActiveObject* active) {
    MSG message{};
    for (;;) {
        const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got == -1) continue;
        if (got == 0) break;
        if (message.hwnd != mailbox && active->TranslateAccelerator(&message) == S_OK) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// The thread takes no more page objects; those handed over before are
// released here.
void CloseMailbox(PanelRecord& record, HWND mailbox) {
    StopTakingPageObjects(record);
    MSG message{};
    while (
        ::PeekMessageW(&message, mailbox, PageReleaseMessage(), PageReleaseMessage(), PM_REMOVE)) {
        ReleasePage(message.lParam);
    }
}

void RunPanel(PanelRecord& record) {
    OleScope ole;
    const PanelCheck check = RunPanelCheck(record.panelId);
    if (!check.passed) {
        record.refused = true;
        return;
    }
    RegisterContainerClass();
    HWND chart = record.chart;
    Mailbox context{&record, ChartFrameWindow(chart), nullptr};
    shared::win::UniqueHwnd mailbox = CreateMailbox(context);
    if (!mailbox) return;

    const std::uint32_t flags = record.flags.load();
    RemoveHelper(chart);
    SetWindowPropertyTo(chart, property::kBlockAdvert, 1);
    if (HidesChart(flags)) ::ShowWindow(chart, SW_HIDE);
    const bool floated = HasWindowProperty(chart, property::kAttached);
    if (floated) ReattachChart(chart);

    HWND frame = ChartFrameWindow(chart);
    context.frame = frame;
    record.mailbox = mailbox.get();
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
    ::SetWindowSubclass(container, &ContainerSubclass, kContainerSubclass,
                        reinterpret_cast<DWORD_PTR>(mailbox.get()));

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
        context.ownPage = page.get();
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
    if (active) RunMessageLoop(mailbox.get(), active.get());
    CloseMailbox(record, mailbox.get());
}

DWORD WINAPI PanelThreadEntry(void* parameter) {
    auto& record = *static_cast<PanelRecord*>(parameter);
    const DWORD exitCode = shared::GuardThreadEntry(DWORD{1}, [&] {
        RunPanel(record);
        return DWORD{0};
    });
    StopTakingPageObjects(record);  // also after a panel left half built
    return exitCode;
}

}  // namespace

bool StartPanelThread(PanelRecord* record) {
    DWORD id = 0;
    shared::win::UniqueHandle thread(::CreateThread(nullptr, 0, &PanelThreadEntry, record, 0, &id));
    return static_cast<bool>(thread);
}

}  // namespace halden::panels
