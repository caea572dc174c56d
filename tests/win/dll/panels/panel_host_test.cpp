// Browser panels on the stand-in terminal's window tree, opened and removed
// through Halden.dll's exports with the HTTP stub as the panel server: what
// the server was asked, the address the browser was sent to (the title of
// the browser's host window), the windows, styles, titles and properties
// after each step, and what reached the terminal.
#include <gtest/gtest.h>

#include <windows.h>

#include <ctime>
#include <string>

#include "shared/win/text.h"
#include "tests/win/dll/panels/panel_world.h"

namespace {

using namespace panels_test;

constexpr DWORD kContainerStyle = 0x50300000;

HWND ContainerOf(HWND chart) {
    return static_cast<HWND>(Property(chart, "hContainer"));
}

HWND WaitForContainer(HWND chart) {
    HWND container = nullptr;
    WaitFor([&] { return (container = ContainerOf(chart)) != nullptr; });
    return container;
}

std::string NavigatedAddress(HWND container) {
    HWND host = ::GetWindow(container, GW_CHILD);
    return shared::win::WideToAnsi(StoredTitle(host));
}

class PanelHost : public ::testing::Test {
  protected:
    void SetUp() override {
        world_ = &World();
        world_->stub.ClearRequests();
    }
    // A chart of its own for each test.
    standin::ChartWindows NewChart(const std::string& title) {
        return world_->terminal.OpenChart(title);
    }
    PanelWorld* world_ = nullptr;
};

TEST_F(PanelHost, TabPanelOpensIsShownAgainAndIsRemoved) {
    const auto chart = NewChart("EURUSD,M5");
    const WNDPROC terminalProcedure =
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC));
    const std::size_t logStart = world_->terminal.LogSize();

    ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "My Panel", 5, 0, "a&b c"), 1);
    EXPECT_EQ(Property(chart.chart, "NewsWindowProcessed"), reinterpret_cast<HANDLE>(1));
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);

    EXPECT_EQ(world_->CheckRequests(), std::vector<std::string>{"/CheckHalden.aspx?id=77"});
    EXPECT_EQ(ClassOf(container), L"TrelmActiveXContainer");
    EXPECT_EQ(StoredTitle(container), L"News container");
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(container, GWL_STYLE)), kContainerStyle);
    EXPECT_EQ(::GetParent(container), chart.frame);
    HWND host = ::GetWindow(container, GW_CHILD);
    EXPECT_EQ(ClassOf(host), L"AtlAxWin90");
    const std::string address = NavigatedAddress(container);
    EXPECT_EQ(address.rfind(world_->PageBase() + "id=77&data1=a&b c&data2=5&lang=", 0), 0u)
        << address;

    EXPECT_FALSE(::IsWindowVisible(chart.chart));
    EXPECT_EQ(StoredTitle(chart.frame), L"My Panel");
    EXPECT_TRUE(Property(chart.frame, "HaldenWindowData"));
    EXPECT_TRUE(Property(chart.frame, "hDocHandler"));
    EXPECT_EQ(Property(chart.frame, "hContainer"), container);
    EXPECT_EQ(Property(chart.chart, "BlockAdvert"), reinterpret_cast<HANDLE>(1));
    EXPECT_FALSE(Property(chart.chart, "HaldenWindowData"));
    EXPECT_TRUE(Property(chart.frame, "OldWndProc"));

    // Nothing changes a tab panel's title.
    ::SetWindowTextA(chart.frame, "Other");
    EXPECT_EQ(StoredTitle(chart.frame), L"My Panel");
    EXPECT_EQ(::SendMessageA(chart.frame, WM_GETTEXTLENGTH, 0, 0), 8);
    char title[64] = {};
    ::SendMessageA(chart.frame, WM_GETTEXT, sizeof(title), reinterpret_cast<LPARAM>(title));
    EXPECT_STREQ(title, "My Panel");

    // The terminal was asked to refresh (message 1125 to its child 42).
    const HWND child42 = world_->terminal.windows().child42;
    EXPECT_TRUE(world_->terminal.WaitForLog(
        [&](const standin::LogEntry& e) {
            return e.window ==
                   static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(child42));
        },
        5000, logStart));

    // A second call shows the existing panel; its arguments mean nothing.
    EXPECT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Second", 9, 0x400, "x"), 1);
    EXPECT_EQ(ContainerOf(chart.chart), container);
    EXPECT_EQ(world_->CheckRequests().size(), 1u);

    EXPECT_EQ(world_->removeBrowser(chart.chart), 0);  // no chart markers
    for (const char* name : {"NewsWindowProcessed", "HaldenWindowData", "hContainer"}) {
        EXPECT_FALSE(Property(chart.chart, name)) << name;
        EXPECT_FALSE(Property(chart.frame, name)) << name;
    }
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    // The terminal's thread took the panel procedure off itself.
    EXPECT_TRUE(WaitFor([&] {
        return reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC)) ==
                   terminalProcedure &&
               !Property(chart.frame, "OldWndProc");
    }));
    EXPECT_TRUE(WaitFor([&] { return !Property(chart.frame, "hDocHandler"); }));
    EXPECT_FALSE(::IsWindowVisible(chart.chart));  // hidden tab charts stay hidden

    // Removed, the chart takes a new panel with a new check.
    world_->stub.ClearRequests();
    ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Again", 0, 0, ""), 1);
    HWND again = WaitForContainer(chart.chart);
    ASSERT_TRUE(again);
    EXPECT_NE(again, container);
    EXPECT_EQ(world_->CheckRequests().size(), 1u);
    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(again); }));
}

// A panel opened again at once, while the old one is still going on its
// threads, keeps its own page object and procedure.
TEST_F(PanelHost, PanelOpenedAgainAtOnceKeepsWhatIsItsOwn) {
    const auto chart = NewChart("USDCAD,M5");
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "First", 0, 0x40, ""), 1);
        HWND first = WaitForContainer(chart.chart);
        ASSERT_TRUE(first);
        world_->removeBrowser(chart.chart);
        ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Second", 0, 0x40, ""), 1);
        HWND second = WaitForContainer(chart.chart);
        ASSERT_TRUE(second);
        EXPECT_NE(second, first);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(first); }));
        ASSERT_TRUE(WaitFor([&] { return Property(chart.frame, "hDocHandler") != nullptr; }));
        // Let every request of the first panel run its course.
        world_->terminal.RunOnUiThread([] {});
        ::Sleep(50);
        world_->terminal.RunOnUiThread([] {});
        EXPECT_TRUE(Property(chart.frame, "hDocHandler"));
        EXPECT_EQ(world_->setQueue1(chart.chart, "still there"), 2);
        EXPECT_TRUE(Property(chart.frame, "OldWndProc"));
        ::SetWindowTextA(chart.frame, "Other");
        EXPECT_EQ(StoredTitle(chart.frame), L"Second");
        world_->removeBrowser(chart.chart);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(second); }));
        EXPECT_TRUE(WaitFor([&] { return !Property(chart.frame, "OldWndProc"); }));
    }
}

TEST_F(PanelHost, WideExportsHandTheirTextsOnAsUtf8) {
    const auto chart = NewChart("GBPUSD,M5");
    ASSERT_EQ(world_->displayBrowserW(chart.chart, kServedPanel, L"Caf\u00e9", 1, 0, L"x y"), 1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    EXPECT_EQ(NavigatedAddress(container).rfind(world_->PageBase() + "id=77&data1=x y&data2=1&", 0),
              0u);
    // The MetaTrader 4 terminal's narrow title takes the UTF-8 bytes as they are.
    EXPECT_EQ(StoredTitle(chart.frame), shared::win::AnsiToWide("Caf\xc3\xa9"));
    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
}

TEST_F(PanelHost, RefusedPanelsShowNothingUntilRemoved) {
    struct Case {
        int panelId;
        const char* what;
    } cases[] = {{kWrongAnswerPanel, "another number"}, {kDroppedPanel, "no answer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto chart = NewChart("USDJPY,M1");
        world_->stub.ClearRequests();
        ASSERT_EQ(world_->displayBrowser(chart.chart, c.panelId, "Refused", 0, 0, ""), 1);
        // WinINet may try a dropped connection again.
        const std::string asked = "/CheckHalden.aspx?id=" + std::to_string(c.panelId);
        ASSERT_TRUE(WaitFor([&] { return !world_->CheckRequests().empty(); }));
        for (const auto& target : world_->CheckRequests()) EXPECT_EQ(target, asked);
        // Later calls show nothing and ask nothing.
        EXPECT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Again", 0, 0, ""), 1);
        // RemoveBrowser forgets the mark once the check has failed.
        EXPECT_TRUE(WaitFor([&] {
            world_->removeBrowser(chart.chart);
            return !Property(chart.chart, "NewsWindowProcessed");
        }));
        EXPECT_FALSE(ContainerOf(chart.chart));
        EXPECT_FALSE(Property(chart.frame, "HaldenWindowData"));
        for (const auto& target : world_->CheckRequests()) EXPECT_EQ(target, asked);
        EXPECT_TRUE(::IsWindowVisible(chart.chart));
        EXPECT_EQ(StoredTitle(chart.frame), L"USDJPY,M1");
    }
}

TEST_F(PanelHost, UnreachablePanelServerRefusesThePanel) {
    // A copy whose panel server is a port nobody serves.
    HaldenCopy unreachable(L"127.0.0.1:9");
    auto* display = unreachable.Export<DisplayBrowserFn>("DisplayBrowser");
    auto* remove = unreachable.Export<RemoveBrowserFn>("RemoveBrowser");
    const auto chart = NewChart("AUDUSD,M1");
    ASSERT_EQ(display(chart.chart, kServedPanel, "Unreachable", 0, 0, ""), 1);
    EXPECT_TRUE(WaitFor([&] {
        remove(chart.chart);
        return !Property(chart.chart, "NewsWindowProcessed");
    }));
    EXPECT_FALSE(ContainerOf(chart.chart));
    EXPECT_TRUE(::IsWindowVisible(chart.chart));
}

TEST_F(PanelHost, BackupServerWhileItsTimeLimitHolds) {
    const std::string backup =
        "http://127.0.0.1:" + std::to_string(world_->stub.port()) + "/Backup.aspx?";
    const long long now = static_cast<long long>(std::time(nullptr));
    {
        OverrideFile file(backup, now + 3600);
        const auto chart = NewChart("EURUSD,M15");
        ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Backup", 3, 0, "d"), 1);
        HWND container = WaitForContainer(chart.chart);
        ASSERT_TRUE(container);
        EXPECT_TRUE(world_->CheckRequests().empty());
        EXPECT_EQ(NavigatedAddress(container).rfind(backup + "id=77&data1=d&data2=3&lang=", 0), 0u)
            << NavigatedAddress(container);
        // The browser fetched the page from there.
        EXPECT_TRUE(WaitFor([&] {
            for (const auto& request : world_->stub.Requests()) {
                if (request.path == "/Backup.aspx" && request.query.rfind("id=77&", 0) == 0) {
                    return true;
                }
            }
            return false;
        }));
        world_->removeBrowser(chart.chart);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    }
    {
        OverrideFile file(backup, now - 10);
        const auto chart = NewChart("EURUSD,M30");
        ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Built-in", 3, 0, "d"), 1);
        HWND container = WaitForContainer(chart.chart);
        ASSERT_TRUE(container);
        EXPECT_EQ(world_->CheckRequests(), std::vector<std::string>{"/CheckHalden.aspx?id=77"});
        EXPECT_EQ(NavigatedAddress(container).rfind(world_->PageBase() + "id=77&", 0), 0u);
        world_->removeBrowser(chart.chart);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    }
}

TEST_F(PanelHost, LinkPanelNavigatesToTheChartsLink) {
    static const char kLink[] = "http://partner.example/offer?a=1&b=2";
    const auto chart = NewChart("XAUUSD,H1");
    ::SetPropA(chart.chart, "VornLink", const_cast<char*>(kLink));
    ASSERT_EQ(world_->displayBrowser(chart.chart, 4856, "Offer", 0, 0x20, ""), 1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    EXPECT_TRUE(world_->CheckRequests().empty());
    // No credentials are stored: "&cred=" stays empty.
    EXPECT_EQ(NavigatedAddress(container), std::string(kLink) + "&cred=");
    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    ::RemovePropA(chart.chart, "VornLink");
}

TEST_F(PanelHost, PageObjectUnlessTheFlagsSayNone) {
    struct Case {
        int flags;
        bool page;
    } cases[] = {{0x10, false}, {0x10 | 0x2, true}, {0x1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const auto chart = NewChart("EURUSD,MN1");
        ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Page", 0, c.flags, ""), 1);
        HWND container = WaitForContainer(chart.chart);
        ASSERT_TRUE(container);
        EXPECT_EQ(Property(chart.frame, "hDocHandler") != nullptr, c.page);
        // 2: stored on the page object; 1: a panel without one drops the text.
        EXPECT_EQ(world_->setQueue1(chart.chart, "to the page"), c.page ? 2 : 1);
        world_->removeBrowser(chart.chart);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
        EXPECT_EQ(world_->setQueue1(chart.chart, "gone"), 0);
    }
}

TEST_F(PanelHost, RefusedArguments) {
    EXPECT_EQ(world_->displayBrowser(nullptr, kServedPanel, "t", 0, 0, ""), 0);
    HWND gone =
        ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ::DestroyWindow(gone);
    EXPECT_EQ(world_->displayBrowser(gone, kServedPanel, "t", 0, 0, ""), 0);
    EXPECT_EQ(world_->removeBrowser(nullptr), 0);
}

}  // namespace
