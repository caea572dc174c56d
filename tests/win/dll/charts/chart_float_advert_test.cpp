// A chart with an advert overlay floated: detaching takes the overlay off
// before the chart leaves its frame and bars new ones for good. Floating and
// the overlays are linked in, so that the overlay's record can be read; the
// HTTP stub plays the advert server with a real picture.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>

#include "dll/adverts/property_names.h"
#include "dll/adverts/win/advert_overlay.h"
#include "dll/adverts/win/advert_removal.h"
#include "dll/charts/win/chart_float.h"
#include "dll/core/property_names.h"
#include "dll/core/win/settings.h"
#include "shared/win/text.h"
#include "tests/support/http_stub.h"
#include "tests/win/dll/adverts/advert_test_support.h"
#include "tests/win/dll/charts/float_fixture.h"
#include "tools/terminal/terminal.h"

extern "C" int __stdcall CreateHelper2(int, HWND, int, int, int, int, const char*, int);

namespace {

using float_test::Property;
using halden::adverts::InspectOverlay;

class FloatingChartAdverts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { adverts_test::CreateAdvertState(); }

    void SetUp() override {
        const std::string host = shared::win::WideToUtf8(stub_.HostAndPort());
        halden::UseSettingsText("[Servers]\nAdvertHost = " + host + "\nAdvertHost2 = " + host +
                                "\n");
        stub_.SetScript(R"({"routes": [{"path": "/", "prefix": true, "response": {"body_file": ")" +
                        adverts_test::FixtureUnixPath("advert.png") + R"("}}]})");
    }
    void TearDown() override {
        for (const auto& chart : terminal_.charts()) {
            ReattachChart(chart.chart);
            RemoveHelper(chart.chart);
        }
    }

    // Until the overlay's first fetch brought its picture.
    static bool HasPicture(HWND chart) {
        return adverts_test::WaitUntil([&] {
            auto facts = InspectOverlay(chart);
            return facts && facts->hasImage && !facts->fetchRunning;
        });
    }

    test_support::HttpStub stub_;
    standin::Terminal terminal_{[] {
        standin::TerminalOptions options;
        options.writeFolderFiles = false;
        options.charts = {"EURUSD,H1", "GBPUSD,H1"};
        return options;
    }()};
};

TEST_F(FloatingChartAdverts, DetachTakesTheOverlayOffAndRefusesNewOnes) {
    const standin::ChartWindows chart = terminal_.chart(0);
    const LONG_PTR terminalProcedure = ::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC);
    ASSERT_EQ(CreateHelper2(7, chart.chart, 5, 15, 0, 30, nullptr, 0), 1);
    ASSERT_TRUE(HasPicture(chart.chart));
    ASSERT_NE(::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC), terminalProcedure);
    terminal_.RunOnUiThread([&] {
        ::RedrawWindow(chart.chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // What a paint that is under way leaves on the chart.
        ::SetWindowRgn(chart.chart, ::CreateRectRgn(0, 0, 10, 10), FALSE);
    });

    ASSERT_EQ(DetachChart2(chart.chart, 0), 0);
    // The overlay went before the chart floated: its record and procedure
    // are gone (re-docking below shows that the floating procedure was put
    // on the terminal's own).
    EXPECT_FALSE(InspectOverlay(chart.chart));
    EXPECT_EQ(Property(chart.chart, halden::property::kOldWndProc), 0);
    HRGN probe = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetWindowRgn(chart.chart, probe), ERROR);
    EXPECT_EQ(Property(chart.chart, halden::property::kBlockAdvert), 1);

    // Floating, and docked again, the chart takes no new overlay.
    const std::size_t requests = stub_.Requests().size();
    EXPECT_EQ(CreateHelper2(7, chart.chart, 5, 15, 0, 30, nullptr, 0), 0);
    EXPECT_FALSE(InspectOverlay(chart.chart));
    EXPECT_EQ(ReattachChart(chart.chart), 0);
    EXPECT_EQ(::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC), terminalProcedure);
    EXPECT_EQ(CreateHelper2(7, chart.chart, 5, 15, 0, 30, nullptr, 0), 0);
    EXPECT_FALSE(InspectOverlay(chart.chart));
    EXPECT_EQ(Property(chart.chart, halden::property::kOldWndProc), 0);
    EXPECT_EQ(stub_.Requests().size(), requests);

    // The chart beside it still takes one.
    const HWND other = terminal_.chart(1).chart;
    EXPECT_EQ(CreateHelper2(7, other, 5, 15, 0, 30, nullptr, 0), 1);
    EXPECT_TRUE(HasPicture(other));
    ::DeleteObject(probe);
}

// Another program asks for an overlay while the detach waits on the
// terminal's thread (here: for the main window's icons). The chart is
// floating by then and must refuse it, or the overlay would stay on the
// floating window beneath its procedure.
TEST_F(FloatingChartAdverts, OverlayAskedForDuringTheDetachIsRefused) {
    const standin::ChartWindows chart = terminal_.chart(0);
    std::atomic<bool> detaching{false};
    std::atomic<int> created{-1};
    float_test::WatchMessage(terminal_, terminal_.windows().main, WM_GETICON,
                             [&](HWND, WPARAM, LPARAM) {
                                 if (!detaching || created.load() != -1) return;
                                 created = CreateHelper2(7, chart.chart, 5, 15, 0, 30, nullptr, 0);
                             });
    detaching = true;
    ASSERT_EQ(DetachChart2(chart.chart, 0), 0);
    detaching = false;
    EXPECT_EQ(created.load(), 0);
    EXPECT_FALSE(InspectOverlay(chart.chart));
    EXPECT_EQ(Property(chart.chart, halden::property::kOldWndProc), 0);
}

}  // namespace
