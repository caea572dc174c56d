#include "dll/adverts/win/advert_overlay.h"

#include <windows.h>
#include <objbase.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "dll/adverts/advert_rules.h"
#include "dll/adverts/advert_settings.h"
#include "dll/adverts/property_names.h"
#include "dll/adverts/win/advert_fetch.h"
#include "dll/adverts/win/advert_state.h"
#include "dll/adverts/win/advert_system.h"
#include "dll/adverts/win/advertising_disabled.h"
#include "dll/core/property_names.h"
#include "dll/core/server_settings.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/settings.h"
#include "dll/core/win/window_properties.h"
#include "dll/core/win/window_subclass.h"
#include "dll/exchange/win/interface_language.h"
#include "dll/navigator/win/new_chart.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/panel_exports.h"
#include "shared/procedure_guard.h"
#include "shared/thread_guard.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "shared/win/unique_gdi.h"

namespace halden::adverts {

// One chart's overlay. The fetch lock is held by a fetch for the whole
// exchange with the server and by the release; the state lock guards the
// fields a fetch changes, and is held only for moments, since the chart's
// window thread takes it to paint and to answer the mouse.
struct AdvertOverlayRecord {
    AdvertOverlayRecord() {
        fetchLock.Create();
        state.Create();
    }
    ~AdvertOverlayRecord() {
        state.Delete();
        fetchLock.Delete();
    }
    AdvertOverlayRecord(const AdvertOverlayRecord&) = delete;
    AdvertOverlayRecord& operator=(const AdvertOverlayRecord&) = delete;

    // Set at creation, then only read.
    HWND chart = nullptr;
    std::size_t slot = 0;
    std::int32_t type = 0;
    std::string endpoint;
    std::string data1;
    std::int32_t data2 = 0;
    std::int32_t refreshMinutes = kMinimumRefreshMinutes;

    // Under `state`.
    std::string clickTarget;
    std::string panelTitle;
    Margins margins;
    std::int32_t corner = 0;
    shared::win::UniqueBitmap image;
    int imageWidth = 0;
    int imageHeight = 0;
    std::int64_t lastRepaint = 0;
    std::int64_t nextFetch = 0;
    bool fetchRunning = false;
    int fetchesStarted = 0;

    ProcessLock fetchLock;
    ProcessLock state;
    // Raised only while the record is reachable from the table (under the
    // table lock) or by a holder of a raise, so once the record is out of the
    // table and this is 0 it stays 0.
    std::atomic<int> inUse{0};
};

namespace {

using Record = AdvertOverlayRecord;

// Under the table lock.
Record* FindRecord(HWND chart) {
    for (Record* record : AdvertOverlays()) {
        if (record && record->chart == chart) return record;
    }
    return nullptr;
}

// A raise of the in-use count, taken while the table holds the record.
class RecordUse {
  public:
    RecordUse() = default;
    explicit RecordUse(Record* record) : record_(record) {
        if (record_) ++record_->inUse;
    }
    ~RecordUse() {
        if (record_) --record_->inUse;
    }
    RecordUse(RecordUse&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    RecordUse& operator=(RecordUse&&) = delete;
    RecordUse(const RecordUse&) = delete;
    Record* get() const { return record_; }
    explicit operator bool() const { return record_ != nullptr; }

  private:
    Record* record_ = nullptr;
};

RecordUse UseRecordOf(HWND chart) {
    std::lock_guard<ProcessLock> table(AdvertOverlayLock());
    return RecordUse(FindRecord(chart));
}

std::string HostOf(AdvertServer server) {
    const shared::SettingKey* key = &kAdvertServerHost;
    switch (server) {
        case AdvertServer::kBroker1:
            key = &kBroker1AdvertHost;
            break;
        case AdvertServer::kBroker2:
            key = &kBroker2AdvertHost;
            break;
        case AdvertServer::kBroker4:
            key = &kBroker4AdvertHost;
            break;
        case AdvertServer::kBroker13:
            key = &kBroker13AdvertHost;
            break;
        case AdvertServer::kBroker18:
            key = &kBroker18AdvertHost;
            break;
        case AdvertServer::kGeneral:
            break;
    }
    return shared::win::WideToNarrow(SettingText(*key), shared::win::CodePage::kSystem);
}

std::wstring LanguageOf(HWND chart) {
    InterfaceLanguageText language = InterfaceLanguage(chart);
    // A name as the terminal stored it is in its own (ANSI) characters.
    return language.asStored
               ? shared::win::NarrowToWide(language.text, shared::win::CodePage::kSystem)
               : shared::win::Utf8ToWide(language.text);
}

void RunFetch(Record& record) {
    std::lock_guard<ProcessLock> fetch(record.fetchLock);
    const std::int64_t start = AdvertNow();
    std::int64_t next = NextFetchAfterFailure(start);
    // However the fetch ends, the next one is scheduled and the mark cleared.
    struct Finish {
        Record& record;
        std::int64_t& next;
        ~Finish() {
            std::lock_guard<ProcessLock> state(record.state);
            record.nextFetch = next;
            record.fetchRunning = false;
        }
    } finish{record, next};
    {
        std::lock_guard<ProcessLock> state(record.state);
        record.nextFetch = next;
    }

    const std::wstring address =
        shared::win::NarrowToWide(RequestAddress(record.endpoint, record.data1, record.data2),
                                  shared::win::CodePage::kSystem);
    AdvertRequestHeaders headers;
    headers.subscriberCookie =
        shared::win::NarrowToWide(shared::win::ReadComputerId(), shared::win::CodePage::kSystem);
    headers.language = LanguageOf(record.chart);

    const HRESULT com = ::CoInitialize(nullptr);
    std::optional<AdvertResponse> response;
    try {
        response = FetchAdvert(address, headers);
    } catch (...) {
    }
    if (SUCCEEDED(com)) ::CoUninitialize();
    if (!response) return;

    bool repaint = false;
    {
        std::lock_guard<ProcessLock> state(record.state);
        record.image = std::move(response->picture.bitmap);
        record.imageWidth = response->picture.width;
        record.imageHeight = response->picture.height;
        const std::int64_t now = AdvertNow();
        if (RepaintDue(now, record.lastRepaint)) {
            repaint = true;
            record.lastRepaint = now;
        }
        if (response->imageUrl) {
            record.clickTarget =
                shared::win::WideToNarrow(*response->imageUrl, shared::win::CodePage::kSystem);
        }
        if (response->imageUrlData) {
            record.panelTitle =
                shared::win::WideToNarrow(*response->imageUrlData, shared::win::CodePage::kSystem);
        }
        if (response->corner) {
            const std::u16string corner(response->corner->begin(), response->corner->end());
            if (auto placement = CornerFromHeader(corner)) {
                record.corner = placement->corner;
                record.margins = placement->margins;
            }
        }
        next = NextFetchAfterSuccess(now, record.refreshMinutes);
    }
    if (repaint) ::InvalidateRect(record.chart, nullptr, FALSE);
}

// Starts a fetch thread when one is due. The caller holds a use of the
// record (or the table lock); the thread gets a use of its own.
void StartFetchIfDue(Record& record) {
    {
        std::lock_guard<ProcessLock> state(record.state);
        if (!FetchDue(AdvertNow(), record.nextFetch, record.fetchRunning)) return;
        record.fetchRunning = true;
        ++record.fetchesStarted;
    }
    RecordUse use(&record);
    try {
        std::thread([use = std::move(use)]() mutable {
            shared::GuardThreadEntry([&] { RunFetch(*use.get()); });
        }).detach();
    } catch (...) {
        std::lock_guard<ProcessLock> state(record.state);
        record.fetchRunning = false;
    }
}

LRESULT Forward(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ForwardMessage(window, message, wParam, lParam);
}

std::optional<ImageRect> ImageRectOf(HWND chart, const Record& record) {
    if (!record.image) return std::nullopt;
    RECT client{};
    if (!::GetClientRect(chart, &client)) return std::nullopt;
    return PlaceImage(client.right, client.bottom, record.imageWidth, record.imageHeight,
                      record.margins, record.corner);
}

LRESULT Paint(HWND chart, WPARAM wParam, LPARAM lParam) {
    RecordUse use = UseRecordOf(chart);
    Record* record = use.get();
    bool hasImage = false;
    if (record) {
        std::lock_guard<ProcessLock> state(record->state);
        hasImage = static_cast<bool>(record->image);
    }
    if (!hasImage) return Forward(chart, WM_PAINT, wParam, lParam);
    StartFetchIfDue(*record);

    std::optional<ImageRect> place;
    {
        std::lock_guard<ProcessLock> state(record->state);
        place = ImageRectOf(chart, *record);
    }
    // The chart paints everywhere but under the image, which then goes on
    // top without flicker.
    bool clipped = false;
    if (place) {
        RECT window{};
        POINT origin{0, 0};
        if (::GetWindowRect(chart, &window) && ::ClientToScreen(chart, &origin)) {
            const int dx = origin.x - window.left;
            const int dy = origin.y - window.top;
            shared::win::UniqueRegion region(
                ::CreateRectRgn(0, 0, window.right - window.left, window.bottom - window.top));
            shared::win::UniqueRegion image(::CreateRectRgn(place->left + dx, place->top + dy,
                                                            place->right + dx, place->bottom + dy));
            if (region && image &&
                ::CombineRgn(region.get(), region.get(), image.get(), RGN_DIFF) != ERROR &&
                ::SetWindowRgn(chart, region.get(), FALSE)) {
                region.release();  // the system's now
                clipped = true;
            }
        }
    }
    const LRESULT answer = Forward(chart, WM_PAINT, wParam, lParam);
    if (clipped) ::SetWindowRgn(chart, nullptr, FALSE);

    std::lock_guard<ProcessLock> state(record->state);
    place = ImageRectOf(chart, *record);
    if (place) {
        shared::win::WindowDc dc(chart);
        shared::win::UniqueMemoryDc memory(::CreateCompatibleDC(dc.get()));
        if (dc.get() && memory) {
            HGDIOBJ old = ::SelectObject(memory.get(), record->image.get());
            ::BitBlt(dc.get(), place->left, place->top, record->imageWidth, record->imageHeight,
                     memory.get(), 0, 0, SRCCOPY);
            ::SelectObject(memory.get(), old);
        }
        const RECT drawn{place->left, place->top, place->right, place->bottom};
        ::ValidateRect(chart, &drawn);
    }
    return answer;
}

struct ClickFacts {
    std::string target;
    std::string panelTitle;
};

// The click target when the point lies on the image of an overlay that has one.
std::optional<ClickFacts> ClickAt(HWND chart, LPARAM lParam) {
    RecordUse use = UseRecordOf(chart);
    if (!use) return std::nullopt;
    std::lock_guard<ProcessLock> state(use.get()->state);
    const Record& record = *use.get();
    if (record.clickTarget.empty()) return std::nullopt;
    std::optional<ImageRect> place = ImageRectOf(chart, record);
    if (!place) return std::nullopt;
    const int x = LOWORD(static_cast<DWORD>(lParam));
    const int y = HIWORD(static_cast<DWORD>(lParam));
    if (!ImageContains(*place, x, y)) return std::nullopt;
    return ClickFacts{record.clickTarget, record.panelTitle};
}

void OpenInBrowser(const std::string& target) {
    if (IsClickTarget(target)) OpenWebPage(target);
}

// A new chart with the target in a link panel; the web browser when that
// cannot be had.
void OpenInPanel(const std::string& target, const std::string& title, HWND chart) {
    const HWND mdiClient = ::GetParent(::GetParent(chart));
    const HWND frame = mdiClient ? navigator::OpenNewChart(mdiClient) : nullptr;
    const HWND newChart = frame ? ::GetWindow(frame, GW_CHILD) : nullptr;
    if (newChart) {
        std::unique_ptr<char[]> link = shared::win::NarrowCopy(target);
        if (link && SetWindowProperty(newChart, property::kVornLink, link.get())) {
            char* kept = link.release();  // the chart window's now
            if (DisplayBrowser(newChart, panels::kLinkPanelId, title.c_str(), 0, 0, "") == 1) {
                ::PostMessageA(mdiClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(frame), 0);
                return;
            }
            // Refused: the link would otherwise stay on a chart without panel.
            if (GetWindowProperty(newChart, property::kVornLink) == kept) {
                ClearWindowProperty(newChart, property::kVornLink);
                delete[] kept;
            }
        }
    }
    OpenInBrowser(target);
}

void Click(HWND chart, LPARAM lParam) {
    std::optional<ClickFacts> click = ClickAt(chart, lParam);
    if (!click) return;
    if (click->panelTitle.empty()) {
        OpenInBrowser(click->target);
        return;
    }
    try {
        std::thread([click = std::move(*click), chart] {
            shared::GuardThreadEntry([&] { OpenInPanel(click.target, click.panelTitle, chart); });
        }).detach();
    } catch (...) {
    }
}

void Release(Record* record) {
    while (record->inUse.load() > 0) ::Sleep(1000);
    { std::lock_guard<ProcessLock> fetch(record->fetchLock); }
    delete record;
}

// Out of the table: nobody can reach the record any more but those who hold
// a use of it.
Record* TakeOutOfTable(HWND chart) {
    std::lock_guard<ProcessLock> table(AdvertOverlayLock());
    Record* record = FindRecord(chart);
    if (record) AdvertOverlays()[record->slot] = nullptr;
    return record;
}

void StartRelease(Record* record) {
    try {
        std::thread([record] { shared::GuardThreadEntry([&] { Release(record); }); }).detach();
    } catch (...) {
        // Without a thread the record stays: freeing it here could pull it
        // from under a fetch.
    }
}

// A chart closed without RemoveHelper gives its slot back, or closed charts
// would fill the table for the rest of the session.
void ForgetClosedChart(HWND chart) {
    if (Record* record = TakeOutOfTable(chart)) StartRelease(record);
}

LRESULT CALLBACK OverlayProcedure(HWND chart, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure(
        [&] { return ::DefWindowProcA(chart, message, wParam, lParam); },
        [&]() -> LRESULT {
            switch (message) {
                case WM_PAINT:
                    return Paint(chart, wParam, lParam);
                case WM_MOUSEMOVE:
                    if (ClickAt(chart, lParam)) {
                        ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));  // IDC_HAND
                        return 0;
                    }
                    break;
                case WM_LBUTTONUP:
                case WM_RBUTTONUP:
                    Click(chart, lParam);
                    break;
                case WM_NCDESTROY: {
                    const LRESULT answer = Forward(chart, message, wParam, lParam);
                    RemoveSubclass(chart);
                    ForgetClosedChart(chart);
                    return answer;
                }
                default:
                    break;
            }
            return Forward(chart, message, wParam, lParam);
        });
}

// Taking a region off is a repositioning of the window, which waits for the
// chart's thread; a chart without one (the overlay clips only while it
// paints) is not kept waiting for, so a caller on another thread, such as a
// panel being built, goes on while the terminal is busy.
void RemoveRegion(HWND chart) {
    shared::win::UniqueRegion probe(::CreateRectRgn(0, 0, 0, 0));
    if (probe && ::GetWindowRgn(chart, probe.get()) == ERROR) return;
    ::SetWindowRgn(chart, nullptr, TRUE);
}

}  // namespace

int CreateOverlay(const OverlayRequest& request) {
    const HWND chart = request.chart;
    if (HasWindowProperty(chart, property::kBlockAdvert)) return 0;
    if (IsAdvertisingDisabled()) return 1;
    if (!::IsWindow(chart)) return 0;
    PinLibrary();
    {
        std::lock_guard<ProcessLock> table(AdvertOverlayLock());
        // Asked again under the lock: a detach or a panel sets BlockAdvert
        // and then takes the chart's overlay off under this lock, so an
        // overlay made after the first look would otherwise stay.
        if (HasWindowProperty(chart, property::kBlockAdvert)) return 0;
        if (FindRecord(chart)) return 1;
        AdvertOverlayTable& slots = AdvertOverlays();
        std::size_t slot = 0;
        while (slot < slots.size() && slots[slot] && slots[slot]->chart) ++slot;
        if (slot == slots.size()) return 0;
        auto record = std::make_unique<Record>();
        record->chart = chart;
        record->slot = slot;
        record->type = request.type;
        record->margins = {request.xMargin, request.yMargin};
        record->corner = request.corner;
        record->refreshMinutes = RefreshMinutesFrom(request.refreshMinutes);
        record->data1 = request.data1;
        record->data2 = request.data2;
        const EndpointTemplate endpoint = EndpointTemplateFor(request.type);
        record->endpoint = EndpointAddress(HostOf(endpoint.server), endpoint, request.type);
        slots[slot] = record.release();
        StartFetchIfDue(*slots[slot]);
    }
    // A chart that already has a procedure of the library's (a panel's)
    // keeps it.
    SubclassWindow(chart, &OverlayProcedure);
    return 1;
}

int RemoveOverlay(HWND chart) {
    Record* record = TakeOutOfTable(chart);
    RemoveRegion(chart);
    if (!record) return 0;
    int result = 0;
    if (RemoveSubclass(chart)) result = 1;
    ::SendMessageA(chart, WM_USER, 0, 0);
    StartRelease(record);
    return result;
}

std::optional<OverlayFacts> InspectOverlay(HWND chart) {
    RecordUse use = UseRecordOf(chart);
    if (!use) return std::nullopt;
    const Record& record = *use.get();
    std::lock_guard<ProcessLock> state(use.get()->state);
    OverlayFacts facts;
    facts.type = record.type;
    facts.endpoint = record.endpoint;
    facts.clickTarget = record.clickTarget;
    facts.panelTitle = record.panelTitle;
    facts.xMargin = record.margins.x;
    facts.yMargin = record.margins.y;
    facts.corner = record.corner;
    facts.refreshMinutes = record.refreshMinutes;
    facts.data1 = record.data1;
    facts.data2 = record.data2;
    facts.hasImage = static_cast<bool>(record.image);
    facts.imageWidth = record.imageWidth;
    facts.imageHeight = record.imageHeight;
    facts.nextFetch = record.nextFetch;
    facts.fetchRunning = record.fetchRunning;
    facts.fetchesStarted = record.fetchesStarted;
    return facts;
}

}  // namespace halden::adverts
