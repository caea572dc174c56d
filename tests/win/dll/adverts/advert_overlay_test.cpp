// Advert overlays on the stand-in terminal's charts, fed by the HTTP stub
// with real pictures: what the request carries, what the response's headers
// change, where the picture is drawn, the fetch schedule (on a clock of the
// test's own), the cursor and clicks (on a recording shell), removal, and the
// refusals through Halden.dll.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "dll/adverts/property_names.h"
#include "dll/adverts/win/advert_overlay.h"
#include "dll/adverts/win/advert_removal.h"
#include "dll/adverts/win/advert_system.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/panel_exports.h"
#include "dll/core/property_names.h"
#include "dll/core/win/settings.h"
#include "shared/path_hash.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/support/http_stub.h"
#include "dll/adverts/win/advert_picture.h"
#include "tests/win/dll/adverts/advert_test_support.h"
#include "tests/win/dll/exchange/page_calls.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/installer/app/screenshot.h"
#include "tools/terminal/terminal.h"

// The exports linked in from the area.
extern "C" int __stdcall CreateHelper2(int, HWND, int, int, int, int, const char*, int);
extern "C" int __stdcall CreateHelper(int, HWND, int, int, int, int);
extern "C" int __stdcall CreateHelper2W(int, HWND, int, int, int, int, const wchar_t*, int);

namespace {

using halden::adverts::InspectOverlay;
using halden::adverts::OverlayFacts;

std::atomic<std::int64_t> g_now{1'000'000};
std::int64_t TestClock() {
    return g_now.load();
}

std::string Route(const std::string& response) {
    return R"({"path": "/", "prefix": true, "response": )" + response + "}";
}

std::string PictureResponse(const std::string& file, const std::string& headers = "{}") {
    return R"({"body_file": ")" + adverts_test::FixtureUnixPath(file) + R"(", "headers": )" +
           headers + "}";
}

class AdvertOverlays : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        adverts_test::CreateAdvertState();
        adverts_test::RecordWebPages();
        halden::adverts::UseAdvertClock(&TestClock);
    }

    void SetUp() override {
        halden::UseSettingsText("[Servers]\nAdvertHost = " + Narrow(stub_.HostAndPort()) +
                                "\nAdvertHost2 = " + Narrow(stub_.HostAndPort()) + "\n");
        adverts_test::ForgetWebPages();
        g_now = 1'000'000;
    }

    void TearDown() override {
        for (const auto& chart : terminal_.charts()) RemoveHelper(chart.chart);
    }

    static std::string Narrow(const std::wstring& text) { return shared::win::WideToUtf8(text); }

    void Serve(const std::string& response) {
        stub_.SetScript(R"({"routes": [)" + Route(response) + "]}");
        stub_.ClearRequests();
    }
    void ServeInTurn(const std::string& responses) {
        stub_.SetScript(R"({"routes": [{"path": "/", "prefix": true, "responses": [)" + responses +
                        "]}]}");
        stub_.ClearRequests();
    }

    HWND Chart(std::size_t index = 0) const { return terminal_.chart(index).chart; }

    // The pictures, and the page a link panel is sent to.
    void ServeWithOfferPage(const std::string& picture) {
        stub_.SetScript(
            R"({"routes": [{"path": "/offer", "response": {"body": "<html></html>"}}, )" +
            Route(picture) + "]}");
        stub_.ClearRequests();
    }

    // The terminal's log of the new-chart command that opened a chart.
    bool NewChartCommand(std::size_t from) const {
        return terminal_
            .WaitForLog(
                [](const standin::LogEntry& e) {
                    return e.message == "WM_COMMAND" && e.wParam == 33160u &&
                           e.text.rfind("new chart ", 0) == 0;
                },
                10000, from)
            .has_value();
    }

    static std::string StoredTitle(HWND window) {
        wchar_t text[512] = {};
        ::InternalGetWindowText(window, text, 512);
        return shared::win::WideToAnsi(text);
    }

    static OverlayFacts Facts(HWND chart) {
        auto facts = InspectOverlay(chart);
        if (!facts) throw std::runtime_error("no overlay");
        return *facts;
    }

    // Until the overlay's fetch thread has finished its n-th fetch.
    static bool WaitForFetches(HWND chart, int fetches) {
        return adverts_test::WaitUntil([&] {
            auto facts = InspectOverlay(chart);
            return facts && facts->fetchesStarted >= fetches && !facts->fetchRunning;
        });
    }

    void Repaint(HWND chart) const {
        terminal_.RunOnUiThread(
            [&] { ::RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
    }

    LRESULT SendOnUiThread(HWND window, UINT message, int x, int y, HCURSOR* cursor = nullptr) {
        LRESULT answer = 0;
        terminal_.RunOnUiThread([&] {
            ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
            answer = ::SendMessageW(window, message, 0, MAKELPARAM(x, y));
            if (cursor) *cursor = ::GetCursor();
        });
        return answer;
    }

    test_support::HttpStub stub_;
    standin::Terminal terminal_{[] {
        standin::TerminalOptions options;
        options.writeFolderFiles = false;
        options.charts = {"EURUSD,H1", "GBPUSD,H1", "USDJPY,H1", "XAUUSD,H1"};
        return options;
    }()};
};

TEST_F(AdvertOverlays, RequestCarriesTheQueryAndTheThreeHeaders) {
    Serve(PictureResponse("advert.png"));
    ASSERT_EQ(CreateHelper2(7, Chart(), 5, 15, 0, 30, "campaign", 42), 1);
    ASSERT_TRUE(WaitForFetches(Chart(), 1));
    auto requests = stub_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/adverts/private.aspx?aid=7&mac=&data1=campaign&data2=42");
    EXPECT_EQ(requests[0].Header("DA4Ruveze"), "DA4Ruveze");
    EXPECT_EQ(requests[0].Header("Subscriber-Cookie"), shared::win::ReadComputerId());
    EXPECT_TRUE(requests[0].Header("MT-Language"));
    // A broker type asks the broker's server, with sid; no data gives "" and 0.
    ASSERT_EQ(CreateHelper(2, Chart(1), 5, 15, 0, 30), 1);
    ASSERT_TRUE(WaitForFetches(Chart(1), 1));
    requests = stub_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].target, "/advert.aspx?sid=2&mac=&data1=&data2=0");

    ASSERT_EQ(CreateHelper2W(9, Chart(2), 5, 15, 0, 30, L"wide", 3), 1);
    ASSERT_TRUE(WaitForFetches(Chart(2), 1));
    EXPECT_EQ(stub_.Requests().at(2).target, "/adverts/private.aspx?aid=9&mac=&data1=wide&data2=3");
}

TEST_F(AdvertOverlays, EachPictureFormatIsDrawnWhereItsCornerSays) {
    struct Case {
        const char* file;
        int width, height;
        COLORREF edge;  // the colour just inside the picture's top-left corner
    };
    const Case cases[] = {
        {"advert.png", 120, 60, RGB(0x1e, 0x5a, 0xa8)},
        {"advert.jpg", 120, 60, RGB(0x2a, 0x8a, 0x3a)},
        {"advert.gif", 100, 40, RGB(0xa0, 0x20, 0x20)},
    };
    const HWND chart = Chart(3);  // the active chart, over the others
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Serve(PictureResponse(c.file));
        ASSERT_EQ(CreateHelper2(7, chart, 45, 20, 3, 30, nullptr, 0), 1);
        ASSERT_TRUE(WaitForFetches(chart, 1));
        const OverlayFacts facts = Facts(chart);
        ASSERT_TRUE(facts.hasImage);
        EXPECT_EQ(facts.imageWidth, c.width);
        EXPECT_EQ(facts.imageHeight, c.height);
        Repaint(chart);
        RECT client{};
        ::GetClientRect(chart, &client);
        const int left = client.right - c.width - 45;
        const int top = client.bottom - c.height - 20;
        EXPECT_TRUE(
            adverts_test::ColourNear(adverts_test::ClientPixel(chart, left + 2, top + 2), c.edge));
        EXPECT_FALSE(
            adverts_test::ColourNear(adverts_test::ClientPixel(chart, left - 3, top - 3), c.edge));
        EXPECT_EQ(RemoveHelper(chart), 1);
    }
}

TEST_F(AdvertOverlays, ResponseHeadersSetTargetTitleAndCornerAndAbsentOnesKeepThem) {
    ServeInTurn(
        PictureResponse("advert.png",
                        R"({"imageurl": "http://example.test/offer", "imageurldata": "Offer",
                                    "corner": "2"})") +
        "," + PictureResponse("advert.png"));
    const HWND chart = Chart();
    ASSERT_EQ(CreateHelper2(7, chart, 100, 100, 1, 10, nullptr, 0), 1);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    OverlayFacts facts = Facts(chart);
    EXPECT_EQ(facts.clickTarget, "http://example.test/offer");
    EXPECT_EQ(facts.panelTitle, "Offer");
    EXPECT_EQ(facts.corner, 2);
    EXPECT_EQ(facts.xMargin, 5);
    EXPECT_EQ(facts.yMargin, 20);

    // Bottom-left, 5 from the left and 20 from the bottom.
    Repaint(chart);
    RECT client{};
    ::GetClientRect(chart, &client);
    EXPECT_TRUE(adverts_test::ColourNear(
        adverts_test::ClientPixel(chart, 5 + 2, client.bottom - 20 - 60 + 2),
        RGB(0x1e, 0x5a, 0xa8)));

    // The next response carries none of them.
    g_now += 600;
    Repaint(chart);
    ASSERT_TRUE(WaitForFetches(chart, 2));
    facts = Facts(chart);
    EXPECT_EQ(facts.clickTarget, "http://example.test/offer");
    EXPECT_EQ(facts.panelTitle, "Offer");
    EXPECT_EQ(facts.corner, 2);
    EXPECT_EQ(stub_.Requests().size(), 2u);
}

TEST_F(AdvertOverlays, FailedFetchesKeepWhatWasThereAndTryAgainTenMinutesAfterTheirStart) {
    struct Case {
        const char* name;
        std::string response;
    };
    const Case failures[] = {
        {"404", R"({"status": 404, "body": "missing"})"},
        {"no picture", R"({"body": "<html>not a picture</html>"})"},
        {"500 with a picture", R"({"status": 500, "body_file": ")" +
                                   adverts_test::FixtureUnixPath("advert.png") + R"("})"},
        {"dropped", R"({"drop": true})"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        const HWND chart = Chart();
        // First no picture at all: the overlay stays without one and paints
        // start no further fetch.
        g_now = 2'000'000;
        Serve(c.response);
        ASSERT_EQ(CreateHelper2(7, chart, 5, 15, 0, 30, nullptr, 0), 1);
        ASSERT_TRUE(WaitForFetches(chart, 1));
        OverlayFacts facts = Facts(chart);
        EXPECT_FALSE(facts.hasImage);
        EXPECT_EQ(facts.nextFetch, 2'000'000 + 600);
        g_now += 5000;
        Repaint(chart);
        EXPECT_EQ(Facts(chart).fetchesStarted, 1);
        ASSERT_EQ(RemoveHelper(chart), 1);

        // Then a picture, then the failure: the picture and texts stay.
        g_now = 3'000'000;
        ServeInTurn(PictureResponse("advert.png", R"({"imageurl": "http://example.test/a"})") +
                    "," + c.response);
        ASSERT_EQ(CreateHelper2(7, chart, 5, 15, 0, 30, nullptr, 0), 1);
        ASSERT_TRUE(WaitForFetches(chart, 1));
        EXPECT_EQ(Facts(chart).nextFetch, 3'000'000 + 30 * 60);
        g_now = 3'000'000 + 30 * 60 + 7;
        Repaint(chart);
        ASSERT_TRUE(WaitForFetches(chart, 2));
        facts = Facts(chart);
        EXPECT_TRUE(facts.hasImage);
        EXPECT_EQ(facts.clickTarget, "http://example.test/a");
        EXPECT_EQ(facts.nextFetch, 3'000'000 + 30 * 60 + 7 + 600);
        ASSERT_EQ(RemoveHelper(chart), 1);
    }
}

TEST_F(AdvertOverlays, FiveRefreshMinutesFetchAgainAfterTenAtTheEarliest) {
    Serve(PictureResponse("advert.png"));
    const HWND chart = Chart();
    ASSERT_EQ(CreateHelper(7, chart, 5, 15, 0, 5), 1);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    EXPECT_EQ(Facts(chart).refreshMinutes, 10);
    g_now += 599;
    Repaint(chart);
    EXPECT_EQ(Facts(chart).fetchesStarted, 1);
    g_now += 1;
    Repaint(chart);
    ASSERT_TRUE(WaitForFetches(chart, 2));
    EXPECT_EQ(stub_.Requests().size(), 2u);
    EXPECT_EQ(Facts(chart).nextFetch, g_now + 600);
}

TEST_F(AdvertOverlays, SecondCreateKeepsTheFirstOverlay) {
    Serve(PictureResponse("advert.png"));
    const HWND chart = Chart();
    ASSERT_EQ(CreateHelper2(7, chart, 5, 15, 1, 30, "first", 1), 1);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    EXPECT_EQ(CreateHelper2(8, chart, 50, 60, 3, 90, "second", 2), 1);
    const OverlayFacts facts = Facts(chart);
    EXPECT_EQ(facts.type, 7);
    EXPECT_EQ(facts.corner, 1);
    EXPECT_EQ(facts.xMargin, 5);
    EXPECT_EQ(facts.data1, "first");
    EXPECT_EQ(facts.refreshMinutes, 30);
    EXPECT_EQ(facts.fetchesStarted, 1);
}

TEST_F(AdvertOverlays, HandCursorAndClicksOnlyOnTheImageOfAnOverlayWithATarget) {
    const HWND chart = Chart();
    RECT client{};
    ::GetClientRect(chart, &client);
    const HCURSOR hand = ::LoadCursor(nullptr, IDC_HAND);

    // No target yet: nothing on the image reacts.
    Serve(PictureResponse("advert.png"));
    ASSERT_EQ(CreateHelper2(7, chart, 45, 20, 3, 30, nullptr, 0), 1);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    const int left = client.right - 120 - 45, top = client.bottom - 60 - 20;
    HCURSOR cursor = nullptr;
    SendOnUiThread(chart, WM_MOUSEMOVE, left + 10, top + 10, &cursor);
    EXPECT_NE(cursor, hand);
    SendOnUiThread(chart, WM_LBUTTONUP, left + 10, top + 10);
    EXPECT_TRUE(adverts_test::OpenedWebPages().empty());
    ASSERT_EQ(RemoveHelper(chart), 1);

    Serve(PictureResponse("advert.png", R"({"imageurl": "https://example.test/offer"})"));
    ASSERT_EQ(CreateHelper2(7, chart, 45, 20, 3, 30, nullptr, 0), 1);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    struct Point {
        int x, y;
        bool inside;
    };
    const Point points[] = {
        {left + 60, top + 30, true}, {left + 120, top + 60, true},  // right-bottom edge
        {left, top, true},           {left + 121, top + 30, false}, {left + 60, top + 61, false},
        {left - 1, top, false},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        adverts_test::ForgetWebPages();
        const LRESULT answer = SendOnUiThread(chart, WM_MOUSEMOVE, p.x, p.y, &cursor);
        EXPECT_EQ(cursor == hand, p.inside);
        if (p.inside) EXPECT_EQ(answer, 0);
        SendOnUiThread(chart, WM_RBUTTONUP, p.x, p.y);
        EXPECT_EQ(adverts_test::OpenedWebPages(),
                  p.inside ? std::vector<std::string>{"https://example.test/offer"}
                           : std::vector<std::string>{});
    }
    ASSERT_EQ(RemoveHelper(chart), 1);

    // A target that is no web page opens nothing.
    for (const char* target : {"file:///C:/windows/notepad.exe", "notepad.exe", "javascript:x"}) {
        SCOPED_TRACE(target);
        adverts_test::ForgetWebPages();
        Serve(PictureResponse("advert.png", std::string(R"({"imageurl": ")") + target + "\"}"));
        ASSERT_EQ(CreateHelper2(7, chart, 45, 20, 3, 30, nullptr, 0), 1);
        ASSERT_TRUE(WaitForFetches(chart, 1));
        EXPECT_EQ(Facts(chart).clickTarget, target);
        SendOnUiThread(chart, WM_LBUTTONUP, left + 10, top + 10);
        ::Sleep(0);
        EXPECT_TRUE(adverts_test::OpenedWebPages().empty());
        ASSERT_EQ(RemoveHelper(chart), 1);
    }
}

TEST_F(AdvertOverlays, ClickWithAPanelTitleOpensTheTargetInALinkPanelOnANewChart) {
    const HWND chart = Chart();
    const std::string target = Narrow(stub_.Url(L"/offer?campaign=7"));
    ServeWithOfferPage(PictureResponse(
        "advert.png", R"({"imageurl": ")" + target + R"(", "imageurldata": "Offer"})"));
    ASSERT_EQ(CreateHelper2(7, chart, 5, 15, 0, 30, nullptr, 0), 1);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    const std::size_t charts = terminal_.charts().size();
    const std::size_t from = terminal_.LogSize();
    SendOnUiThread(chart, WM_LBUTTONUP, 10, 20);

    ASSERT_TRUE(NewChartCommand(from));
    ASSERT_TRUE(adverts_test::WaitUntil([&] { return terminal_.charts().size() > charts; }));
    const standin::ChartWindows opened = terminal_.charts().back();
    HWND container = nullptr;
    ASSERT_TRUE(adverts_test::WaitUntil([&] {
        container = static_cast<HWND>(::GetPropA(opened.chart, halden::property::kContainer));
        return container != nullptr;
    }));
    const char* link =
        static_cast<const char*>(::GetPropA(opened.chart, halden::property::kVornLink));
    ASSERT_TRUE(link);
    EXPECT_EQ(std::string(link), target);
    // The link panel's page is the target itself, under the panel title.
    EXPECT_EQ(StoredTitle(::GetWindow(container, GW_CHILD)), target);
    EXPECT_EQ(StoredTitle(opened.frame), "Offer");
    EXPECT_TRUE(adverts_test::WaitUntil([&] {
        for (const auto& request : stub_.Requests()) {
            if (request.target == "/offer?campaign=7") return true;
        }
        return false;
    }));
    EXPECT_TRUE(adverts_test::WaitUntil([&] { return ::IsZoomed(opened.frame) != FALSE; }));
    EXPECT_TRUE(adverts_test::OpenedWebPages().empty());
    // The clicked chart keeps its overlay.
    EXPECT_TRUE(InspectOverlay(chart));

    RemoveBrowser(opened.chart);
    EXPECT_TRUE(adverts_test::WaitUntil([&] { return !::IsWindow(container); }));
}

TEST_F(AdvertOverlays, ClickWithAPanelTitleFallsBackToTheBrowserWithoutPanelOrNewChart) {
    struct Case {
        const char* name;
        bool panelRefused;  // a panel server setting that fails the page base's guard
        bool noSymbol;      // the terminal opens no chart without a selected symbol
    };
    const Case cases[] = {
        {"panel refused", true, false},
        {"no new chart", false, true},
    };
    const std::string target = "http://example.test/panel";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adverts_test::ForgetWebPages();
        halden::UseSettingsText("[Servers]\nAdvertHost = " + Narrow(stub_.HostAndPort()) + "\n" +
                                (c.panelRefused ? "PanelHost = panels.example.test/other?\n" : ""));
        if (c.noSymbol) {
            terminal_.RunOnUiThread([&] {
                ::SendMessageW(terminal_.windows().marketWatchList, LVM_DELETEALLITEMS, 0, 0);
            });
        }
        const HWND chart = Chart();
        Serve(PictureResponse("advert.png",
                              R"({"imageurl": ")" + target + R"(", "imageurldata": "Offer"})"));
        ASSERT_EQ(CreateHelper2(7, chart, 5, 15, 0, 30, nullptr, 0), 1);
        ASSERT_TRUE(WaitForFetches(chart, 1));
        const std::size_t charts = terminal_.charts().size();
        const std::size_t from = terminal_.LogSize();
        SendOnUiThread(chart, WM_LBUTTONUP, 10, 20);
        EXPECT_TRUE(
            adverts_test::WaitUntil([] { return !adverts_test::OpenedWebPages().empty(); }));
        EXPECT_EQ(adverts_test::OpenedWebPages(), std::vector<std::string>{target});
        if (c.noSymbol) {
            EXPECT_EQ(terminal_.charts().size(), charts);
            EXPECT_TRUE(terminal_.WaitForLog(
                [](const standin::LogEntry& e) {
                    return e.text == "new chart: no symbol selected";
                },
                100, from));
        } else {
            // The chart was opened; the refused panel leaves it without the link.
            ASSERT_TRUE(NewChartCommand(from));
            ASSERT_EQ(terminal_.charts().size(), charts + 1);
            const standin::ChartWindows opened = terminal_.charts().back();
            EXPECT_FALSE(::GetPropA(opened.chart, halden::property::kVornLink));
            EXPECT_FALSE(::GetPropA(opened.chart, halden::property::kNewsWindowProcessed));
            EXPECT_FALSE(::IsZoomed(opened.frame));
        }
        ASSERT_EQ(RemoveHelper(chart), 1);
    }
}

TEST_F(AdvertOverlays, RemovalRestoresTheChartAndClearsItsRegionWithOrWithoutOverlay) {
    const HWND chart = Chart();
    const LONG_PTR original = ::GetWindowLongPtrW(chart, GWLP_WNDPROC);
    terminal_.RunOnUiThread([&] { ::SetWindowRgn(chart, ::CreateRectRgn(0, 0, 10, 10), FALSE); });
    EXPECT_EQ(RemoveHelper(chart), 0);
    HRGN probe = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetWindowRgn(chart, probe), ERROR);  // no region any more

    Serve(PictureResponse("advert.png"));
    ASSERT_EQ(CreateHelper2(7, chart, 5, 15, 0, 30, nullptr, 0), 1);
    EXPECT_TRUE(::GetPropA(chart, halden::property::kOldWndProc));
    EXPECT_NE(::GetWindowLongPtrW(chart, GWLP_WNDPROC), original);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    Repaint(chart);
    EXPECT_EQ(RemoveHelper(chart), 1);
    EXPECT_FALSE(::GetPropA(chart, halden::property::kOldWndProc));
    EXPECT_EQ(::GetWindowLongPtrW(chart, GWLP_WNDPROC), original);
    EXPECT_EQ(::GetWindowRgn(chart, probe), ERROR);
    EXPECT_FALSE(InspectOverlay(chart));
    EXPECT_EQ(RemoveHelper(chart), 0);
    ::DeleteObject(probe);

    // The chart still paints as before.
    Repaint(chart);
}

TEST_F(AdvertOverlays, AClosedChartGivesItsSlotBack) {
    Serve(PictureResponse("advert.png"));
    const standin::ChartWindows opened = terminal_.OpenChart("AUDUSD,H4");
    ASSERT_EQ(CreateHelper2(7, opened.chart, 5, 15, 0, 30, nullptr, 0), 1);
    ASSERT_TRUE(WaitForFetches(opened.chart, 1));
    terminal_.RunOnUiThread([&] {
        ::SendMessageW(terminal_.windows().mdiClient, WM_MDIDESTROY,
                       reinterpret_cast<WPARAM>(opened.frame), 0);
    });
    EXPECT_FALSE(::IsWindow(opened.chart));
    EXPECT_FALSE(InspectOverlay(opened.chart));
}

TEST_F(AdvertOverlays, ChartWithAPanelProcedureKeepsIt) {
    const HWND chart = Chart();
    const LONG_PTR original = ::GetWindowLongPtrW(chart, GWLP_WNDPROC);
    ::SetPropA(chart, halden::property::kOldWndProc, reinterpret_cast<HANDLE>(original));
    Serve(PictureResponse("advert.png"));
    ASSERT_EQ(CreateHelper2(7, chart, 5, 15, 0, 30, nullptr, 0), 1);
    EXPECT_EQ(::GetWindowLongPtrW(chart, GWLP_WNDPROC), original);
    ASSERT_TRUE(WaitForFetches(chart, 1));
    // Its record goes; the procedure named by OldWndProc is put back.
    EXPECT_EQ(RemoveHelper(chart), 1);
    EXPECT_FALSE(::GetPropA(chart, halden::property::kOldWndProc));
}

TEST_F(AdvertOverlays, ScreenshotWithAnOverlayInEachCorner) {
    Serve(PictureResponse("advert.png"));
    terminal_.RunOnUiThread(
        [&] { ::SendMessageW(terminal_.windows().mdiClient, WM_MDITILE, MDITILE_HORIZONTAL, 0); });
    const int margins[4][2] = {{5, 15}, {45, 10}, {5, 20}, {45, 20}};
    for (int corner = 0; corner < 4; ++corner) {
        ASSERT_EQ(CreateHelper2(7, Chart(corner), margins[corner][0], margins[corner][1], corner,
                                30, nullptr, 0),
                  1);
        ASSERT_TRUE(WaitForFetches(Chart(corner), 1));
    }
    for (int corner = 0; corner < 4; ++corner) Repaint(Chart(corner));
    EXPECT_TRUE(app_test::SaveScreenshot(terminal_.windows().main, L"advert-overlays"));
}

TEST_F(AdvertOverlays, PicturesLoadFromFilesAndWebAddressesAndOnlyAsBitmaps) {
    Serve(PictureResponse("advert.gif"));
    const HRESULT com = ::CoInitialize(nullptr);
    auto fromFile =
        halden::adverts::PictureFromPath(adverts_test::FixtureWindowsPath("advert.jpg"));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->width, 120);
    EXPECT_EQ(fromFile->height, 60);
    auto fromWeb = halden::adverts::PictureFromPath(stub_.Url(L"/logo.gif"));
    ASSERT_TRUE(fromWeb);
    EXPECT_EQ(fromWeb->width, 100);
    EXPECT_EQ(fromWeb->height, 40);
    EXPECT_FALSE(halden::adverts::PictureFromPath(adverts_test::FixtureWindowsPath("missing.png")));
    EXPECT_FALSE(halden::adverts::PictureFromPath(L""));
    const std::string text = "not a picture";
    EXPECT_FALSE(halden::adverts::PictureFromBytes(text.data(), text.size()));
    EXPECT_FALSE(halden::adverts::PictureFromBytes(nullptr, 0));
    if (SUCCEEDED(com)) ::CoUninitialize();
}

// Refusals, through Halden.dll as MQL4 programs call it.
class AdvertRefusals : public ::testing::Test {
  protected:
    test_support::HaldenLibrary halden_;
    standin::Terminal terminal_{[] {
        standin::TerminalOptions options;
        options.writeFolderFiles = false;
        options.visible = false;
        return options;
    }()};
};

TEST_F(AdvertRefusals, BlockAdvertRefusesAndTheInstallationMarkerMakesNothing) {
    auto create = halden_.Export<int __stdcall(int, HWND, int, int, int, int, const char*, int)>(
        "CreateHelper2");
    auto remove = halden_.Export<int __stdcall(HWND)>("RemoveHelper");
    const HWND chart = terminal_.chart(0).chart;

    ::SetPropA(chart, halden::property::kBlockAdvert, reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(create(7, chart, 5, 15, 0, 10, nullptr, 0), 0);
    EXPECT_FALSE(::GetPropA(chart, halden::property::kOldWndProc));
    ::RemovePropA(chart, halden::property::kBlockAdvert);

    // The installer's marker of this executable's folder in config\terminal.ini.
    const std::wstring folder = test_support::BinFolder();
    const std::wstring config = folder + L"config";
    const bool createdConfig = ::CreateDirectoryW(config.c_str(), nullptr) != FALSE;
    const std::wstring ini = config + L"\\terminal.ini";
    const std::string marker = shared::InstallationMarkerText(
        shared::win::WideToNarrow(folder, shared::win::CodePage::kSystem));
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Settings", L"LastScanHash",
                                             shared::win::Utf8ToWide(marker).c_str(), ini.c_str()));
    EXPECT_EQ(create(7, chart, 5, 15, 0, 10, nullptr, 0), 1);
    EXPECT_FALSE(::GetPropA(chart, halden::property::kOldWndProc));
    EXPECT_EQ(remove(chart), 0);
    script_tests::Apartment apartment;
    exchange_test::PageObject page(halden_);
    EXPECT_EQ(page.Integer(L"IsAdvertisingDisabled", {}), 1);

    // Another value is no marker: the overlay would be made (and is taken
    // off again before its fetch matters).
    ::WritePrivateProfileStringW(L"Settings", L"LastScanHash", L"0", ini.c_str());
    EXPECT_EQ(page.Integer(L"IsAdvertisingDisabled", {}), 0);
    ::SetPropA(chart, halden::property::kBlockAdvert, reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(create(7, chart, 5, 15, 0, 10, nullptr, 0), 0);
    ::RemovePropA(chart, halden::property::kBlockAdvert);

    ::WritePrivateProfileStringW(L"Settings", L"LastScanHash", nullptr, ini.c_str());
    ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, ini.c_str());
    if (createdConfig) {
        ::DeleteFileW(ini.c_str());
        ::RemoveDirectoryW(config.c_str());
    }
}

}  // namespace
