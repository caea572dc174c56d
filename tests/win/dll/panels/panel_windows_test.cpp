// How panel windows behave once open: the embedded and overlay layouts, the
// panel procedures' messages, and the page members called from real JScript
// on the page object of the panel (window.external). Screenshots of the
// three layouts go to build/screenshots/.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <atomic>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "shared/win/com_ptr.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/win/dll/panels/panel_world.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"
#include "tests/win/installer/app/screenshot.h"

namespace {

using namespace panels_test;
using script_tests::ScriptHost;
using script_tests::ScriptValue;
using shared::win::ComPtr;

constexpr DWORD kContainerStyle = 0x50300000;

HWND ContainerOf(HWND chart) {
    return static_cast<HWND>(Property(chart, "hContainer"));
}

HWND WaitForContainer(HWND chart) {
    HWND container = nullptr;
    WaitFor([&] { return (container = ContainerOf(chart)) != nullptr; });
    return container;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

bool RectIs(HWND window, int left, int top, int right, int bottom) {
    const RECT rect = RectInParent(window);
    return rect.left == left && rect.top == top && rect.right == right && rect.bottom == bottom;
}

// The panel's page object, as the page's script sees it.
ComPtr<IDispatch> PageOf(HWND frame) {
    return ComPtr<IDispatch>(static_cast<IDispatch*>(Property(frame, "hDocHandler")));
}

long Evaluate(ScriptHost& script, const std::wstring& expression) {
    ScriptValue value;
    EXPECT_EQ(script.Evaluate(expression, value), S_OK) << script.LastError();
    return value.Integer();
}

void RunScript(ScriptHost& script, const std::wstring& statements) {
    EXPECT_EQ(script.Run(statements), S_OK) << script.LastError();
}

void Shoot(const std::wstring& name) {
    HWND main = World().terminal.windows().main;
    ::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::Sleep(300);  // the X server draws asynchronously; only the picture waits on it
    EXPECT_TRUE(app_test::SaveScreenshot(main, name));
}

// Sends messages to a window the whole time it runs; each one the terminal
// receives is logged by it.
class MessageHammer {
  public:
    MessageHammer(HWND frame, HWND chart) {
        const UINT internal = World().terminal.internalMessage();
        thread_ = std::thread([=, this] {
            while (!stop_) {
                ::SendMessageW(frame, internal, 2, 1);
                ::SendMessageW(chart, internal, 2, 1);
                ++sent_;
            }
        });
    }
    ~MessageHammer() { Stop(); }
    unsigned Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return sent_;
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<unsigned> sent_{0};
    std::thread thread_;
};

std::size_t LoggedInternal(std::size_t from, HWND window) {
    std::size_t count = 0;
    const auto log = World().terminal.Log();
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].message == "MetaTrader4_Internal_Message" &&
            log[i].window == static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window))) {
            ++count;
        }
    }
    return count;
}

// The thread that serves a panel's container, taken while it exists.
shared::win::UniqueHandle PanelThreadOf(HWND container) {
    const DWORD id = ::GetWindowThreadProcessId(container, nullptr);
    return shared::win::UniqueHandle(::OpenThread(SYNCHRONIZE, FALSE, id));
}

bool Ends(const shared::win::UniqueHandle& thread) {
    return thread && ::WaitForSingleObject(thread.get(), 15000) == WAIT_OBJECT_0;
}

// No page object of the library is alive any more.
// Every page object of the library released. The browser and the script
// engine drop their references on their own threads and in their own time,
// so this waits for it, up to the usual deadline; a reference never dropped
// still fails.
bool PageObjectsReleased() {
    using CanUnloadFn = HRESULT __stdcall();
    auto* canUnload = World().halden.Export<CanUnloadFn>("DllCanUnloadNow");
    return canUnload && WaitFor([&] { return canUnload() == S_OK; });
}

// A Ctrl+click with the cursor at a client point of the chart; the
// ClickData it leaves, checked for the time of the click.
std::string CtrlClick(HWND chart, int x, int y) {
    POINT cursor{x, y};
    ::ClientToScreen(chart, &cursor);
    ::SetCursorPos(cursor.x, cursor.y);
    const long long before = std::time(nullptr);
    ::SendMessageW(chart, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(x, y));
    const long long after = std::time(nullptr);
    const std::string click = World().getProperty(chart, "ClickData");
    if (!click.empty()) {
        const long long at = std::stoll(click.substr(0, click.find('|')));
        EXPECT_TRUE(before <= at && at <= after) << click;
    }
    return click;
}

class PanelWindows : public ::testing::Test {
  protected:
    void SetUp() override { world_ = &World(); }
    PanelWorld* world_ = nullptr;
    script_tests::Apartment apartment_;
};

TEST_F(PanelWindows, EmbeddedPanelSitsAtItsCornerMovesFloatsAndDocks) {
    const auto chart = world_->terminal.OpenChart("EURUSD,H4");
    const SIZE client = ClientSize(chart.chart);
    ASSERT_EQ(world_->displayBrowser2(chart.chart, kServedPanel, "Embedded", 0, 0x400 | 0x800, "",
                                      3, 10, 20, 200, 100),
              1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    EXPECT_EQ(::GetParent(container), chart.chart);
    EXPECT_TRUE(
        RectIs(container, client.cx - 210, client.cy - 120, client.cx - 10, client.cy - 20));
    EXPECT_EQ(::GetWindow(chart.chart, GW_CHILD), container);  // on top of the chart's children
    EXPECT_TRUE(::IsWindowVisible(chart.chart));
    EXPECT_EQ(StoredTitle(chart.frame), L"EURUSD,H4");
    EXPECT_EQ(Property(chart.chart, "HaldenWindowData"), Property(chart.frame, "HaldenWindowData"));
    EXPECT_EQ(Property(chart.chart, "WantMove"), reinterpret_cast<HANDLE>(1));
    EXPECT_TRUE(Property(chart.chart, "OldWndProc"));
    Shoot(L"panel-embedded");

    // Alt+double-click moves the panel's top-left corner to the click.
    world_->terminal.RunOnUiThread([&] {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        keys[VK_MENU] = 0x80;
        ::SetKeyboardState(keys);
        ::SendMessageW(chart.chart, WM_LBUTTONDBLCLK, 0, MAKELPARAM(120, 80));
        keys[VK_MENU] = 0;
        ::SetKeyboardState(keys);
    });
    EXPECT_TRUE(WaitFor([&] { return RectIs(container, 120, 80, 320, 180); }));
    // Without Alt the chart has the double-click.
    ::SendMessageW(chart.chart, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(RectIs(container, 120, 80, 320, 180));

    // Ctrl+click stores the time, the cursor's place and the drawing area's
    // height, read from the chart's pixels (the stand-in leaves 60 rows
    // below it); only a chart wholly in view can be read, so the tab is
    // maximised for it.
    HWND mdiClient = ::GetParent(chart.frame);
    world_->terminal.RunOnUiThread([&] {
        ::SendMessageW(mdiClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(chart.frame), 0);
        ::RedrawWindow(chart.chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    });
    const SIZE maximised = ClientSize(chart.chart);
    std::string click;
    // The X server shows the new picture a moment later.
    ASSERT_TRUE(WaitFor([&] { return !(click = CtrlClick(chart.chart, 100, 50)).empty(); }, 5000));
    EXPECT_EQ(click.substr(click.find('|')), "|97|47|" + std::to_string(maximised.cy - 60));
    // A drawing area below 10 rows stores nothing; the chart keeps its last
    // reading for a moment, as this one.
    ::SetPropA(chart.chart, "CHg",
               reinterpret_cast<HANDLE>(static_cast<INT_PTR>(maximised.cy - 9)));
    ::SetPropA(chart.chart, "CHgTime",
               reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(::GetTickCount() - 1)));
    world_->setProperty(chart.chart, "ClickData", "");
    EXPECT_EQ(CtrlClick(chart.chart, 30, 30), "");
    ::RemovePropA(chart.chart, "CHg");
    ::RemovePropA(chart.chart, "CHgTime");
    world_->terminal.RunOnUiThread([&] {
        ::SendMessageW(mdiClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(chart.frame), 0);
    });
    // Without Ctrl the chart has the click.
    ::SendMessageW(chart.chart, WM_LBUTTONUP, 0, MAKELPARAM(100, 50));
    EXPECT_STREQ(world_->getProperty(chart.chart, "ClickData"), "");

    ComPtr<IDispatch> page = PageOf(chart.frame);
    ASSERT_TRUE(page);
    ScriptHost script(page.get());
    EXPECT_EQ(Evaluate(script, L"external.IsBrowserDetached"), 0);
    RunScript(script, L"external.AttachWindow(); external.SetTopMost(1, 0);");
    EXPECT_EQ(::GetParent(container), chart.chart);
    EXPECT_EQ(Evaluate(script, L"external.IsTopMost()"), 0);

    // Floating keeps the client area (the scroll bars' room included).
    const SIZE docked = ClientSize(container);
    RunScript(script, L"external.DetachWindow('Floating panel');");
    EXPECT_EQ(::GetAncestor(container, GA_PARENT), ::GetDesktopWindow());
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(container, GWL_STYLE)) & ~WS_CLIPSIBLINGS,
              0x10CA0000u);
    EXPECT_EQ(Property(chart.frame, "Detached"), reinterpret_cast<HANDLE>(100));
    EXPECT_EQ(Property(container, "PreUndockStyle"), reinterpret_cast<HANDLE>(kContainerStyle));
    EXPECT_EQ(StoredTitle(container), L"Floating panel");
    EXPECT_EQ(ClientSize(container).cx, docked.cx);
    EXPECT_EQ(ClientSize(container).cy, docked.cy);
    EXPECT_EQ(Evaluate(script, L"external.IsBrowserDetached"), 1);
    RunScript(script, L"external.DetachWindow('Second');");
    EXPECT_EQ(StoredTitle(container), L"Floating panel");
    RunScript(script, L"external.SetTopMost(1, 0);");
    EXPECT_EQ(Evaluate(script, L"external.IsTopMost()"), 1);
    RunScript(script, L"external.SetTopMost(0, 0);");
    EXPECT_EQ(Evaluate(script, L"external.IsTopMost()"), 0);

    RunScript(script, L"external.AttachWindow();");
    EXPECT_EQ(::GetParent(container), chart.chart);
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(container, GWL_STYLE)) & ~WS_CLIPSIBLINGS,
              kContainerStyle);
    EXPECT_FALSE(Property(chart.frame, "Detached"));
    EXPECT_EQ(Evaluate(script, L"external.IsBrowserDetached"), 0);

    RunScript(script, L"external.SetWindowSize(150, 90);");
    const RECT sized = RectInParent(container);
    EXPECT_EQ(sized.right - sized.left, 150);
    EXPECT_EQ(sized.bottom - sized.top, 90);
    EXPECT_EQ(Evaluate(script, L"external.FillVerticalOnOff(0, 300, 0)"), 1);
    EXPECT_TRUE(WaitFor([&] { return RectIs(container, 120, 80, 270, 380); }));
    EXPECT_EQ(Evaluate(script, L"external.FillVerticalOnOff(1, 0, 0)"), 1);
    const int frameHeight = ClientSize(chart.frame).cy;
    EXPECT_TRUE(WaitFor([&] { return RectIs(container, 0, 0, 150, frameHeight); }));
    RunScript(script, L"external.StartWindowMove();");

    const WNDPROC chartProcedure =
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.chart, GWLP_WNDPROC));
    EXPECT_EQ(world_->removeBrowser(chart.chart), 0);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    EXPECT_TRUE(WaitFor([&] {
        return !Property(chart.chart, "OldWndProc") &&
               reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.chart, GWLP_WNDPROC)) !=
                   chartProcedure;
    }));
    EXPECT_FALSE(Property(chart.chart, "HaldenWindowData"));
    EXPECT_TRUE(::IsWindowVisible(chart.chart));
}

TEST_F(PanelWindows, OverlayPanelCoversMarketWatchUntilItGoes) {
    const auto& windows = world_->terminal.windows();
    const auto chart = world_->terminal.OpenChart("GBPUSD,H4");
    const auto other = world_->terminal.OpenChart("GBPUSD,D1");
    ASSERT_EQ(
        world_->displayBrowser2(chart.chart, kServedPanel, "Overlay", 0, 0x2000, "", 0, 0, 0, 0, 0),
        1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    EXPECT_EQ(::GetParent(container), windows.marketWatch);
    EXPECT_EQ(Property(windows.marketWatch, "Overlay"), container);
    const SIZE watch = ClientSize(windows.marketWatch);
    EXPECT_TRUE(RectIs(container, 0, 0, watch.cx, watch.cy));
    EXPECT_FALSE(::IsWindowVisible(windows.marketWatchList));
    EXPECT_FALSE(::IsWindowVisible(windows.tickList));
    EXPECT_FALSE(::IsWindowVisible(windows.marketWatchTabs));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(chart.frame); }));
    EXPECT_EQ(StoredTitle(chart.frame), L"Overlay");

    // One overlay at a time.
    EXPECT_EQ(
        world_->displayBrowser2(other.chart, kServedPanel, "Second", 0, 0x2000, "", 0, 0, 0, 0, 0),
        0);
    EXPECT_FALSE(Property(other.chart, "NewsWindowProcessed"));

    // Showing the frame is undone and turns into command 33309 to the main window.
    const std::size_t logStart = world_->terminal.LogSize();
    ::ShowWindow(chart.frame, SW_SHOW);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(chart.frame); }));
    EXPECT_TRUE(world_->terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.message == "WM_COMMAND" && e.wParam == 33309; },
        5000, logStart));

    // Market Watch growing takes the overlay with it.
    ::SendMessageW(windows.marketWatch, 2258, 0, 0);
    EXPECT_TRUE(RectIs(container, 0, 0, watch.cx, watch.cy));
    Shoot(L"panel-overlay");

    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    // The watchdog notices and gives Market Watch its controls back.
    EXPECT_TRUE(WaitFor([&] {
        return !Property(windows.marketWatch, "Overlay") &&
               ::IsWindowVisible(windows.marketWatchList) &&
               ::IsWindowVisible(windows.marketWatchTabs) && !::IsWindowVisible(windows.tickList);
    }));
}

TEST_F(PanelWindows, NoClosePanelTicksAndClosesOnlyWhenThePageSays) {
    const auto chart = world_->terminal.OpenChart("USDCHF,H1");
    ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Fixed", 0, 0x1 | 0x4, ""), 1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    const auto panelThread = PanelThreadOf(container);
    Shoot(L"panel-tab");

    HMENU menu = ::GetSystemMenu(chart.frame, FALSE);
    const UINT state = ::GetMenuState(menu, 0xFFFFFFF6, MF_BYCOMMAND);
    ASSERT_NE(state, static_cast<UINT>(-1));
    EXPECT_TRUE(state & MF_GRAYED);
    char text[32] = {};
    ::GetMenuStringA(menu, 0xFFFFFFF6, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "Close");
    EXPECT_EQ(::GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));

    // Flag 0x4: the panel tick timer makes the chart's programs run.
    const unsigned ticks = world_->terminal.TickCount(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return world_->terminal.TickCount(chart.chart) >= ticks + 3; }));

    ::SendMessageW(chart.frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(chart.frame));

    ComPtr<IDispatch> page = PageOf(chart.frame);
    ASSERT_TRUE(page);
    {
        ScriptHost script(page.get());
        RunScript(script, L"external.CloseWindow();");
    }
    page = nullptr;
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(chart.frame); }));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    // Its last window gone, the panel thread releases the page object and ends.
    EXPECT_TRUE(Ends(panelThread));
    EXPECT_TRUE(PageObjectsReleased());
}

TEST_F(PanelWindows, PageMovesItsTabAmongTheOthers) {
    const auto chart = world_->terminal.OpenChart("EURUSD,D1");
    const auto other = world_->terminal.OpenChart("AUDUSD,D1");
    ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Tabs", 0, 0, ""), 1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    ComPtr<IDispatch> page = PageOf(chart.frame);
    ASSERT_TRUE(page);
    {
        ScriptHost script(page.get());
        RunScript(script, L"external.MinimizeWindow();");
        EXPECT_TRUE(::IsIconic(chart.frame));
        RunScript(script, L"external.BringToFront();");
        EXPECT_TRUE(::IsZoomed(chart.frame));
        RunScript(script, L"external.CloseOtherWindows();");
    }
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(other.frame); }));
    EXPECT_TRUE(::IsWindow(chart.frame));
    page = nullptr;
    const auto panelThread = PanelThreadOf(container);
    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    EXPECT_TRUE(Ends(panelThread));
    EXPECT_TRUE(PageObjectsReleased());
}

TEST_F(PanelWindows, TabAndOverlayPanelsFloatAndDock) {
    const auto& windows = world_->terminal.windows();
    struct Case {
        int flags;
        const char* chart;
    } cases[] = {{0, "EURUSD,W1"}, {0x2000, "GBPUSD,W1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const auto chart = world_->terminal.OpenChart(c.chart);
        ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Floats", 0, c.flags, ""), 1);
        HWND container = WaitForContainer(chart.chart);
        ASSERT_TRUE(container);
        HWND parent = ::GetParent(container);
        ComPtr<IDispatch> page = PageOf(chart.frame);
        ASSERT_TRUE(page);
        {
            ScriptHost script(page.get());
            RunScript(script, L"external.DetachWindow('Floating');");
            EXPECT_EQ(::GetAncestor(container, GA_PARENT), ::GetDesktopWindow());
            EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(container, GWL_STYLE)) & ~WS_CLIPSIBLINGS,
                      0x10CF0000u);
            HMENU menu = ::GetSystemMenu(container, FALSE);
            EXPECT_TRUE(::GetMenuState(menu, 0xFFFFFFF6, MF_BYCOMMAND) & MF_GRAYED);
            if (c.flags & 0x2000) {
                // Market Watch shows its own controls while the panel floats.
                EXPECT_TRUE(WaitFor([&] { return ::IsWindowVisible(windows.marketWatchList); }));
            }
            RunScript(script, L"external.AttachWindow();");
            EXPECT_EQ(::GetParent(container), parent);
            EXPECT_FALSE(Property(chart.frame, "Detached"));
            if (c.flags & 0x2000) {
                EXPECT_FALSE(::IsWindowVisible(windows.marketWatchList));
                const SIZE watch = ClientSize(windows.marketWatch);
                EXPECT_TRUE(WaitFor([&] { return RectIs(container, 0, 0, watch.cx, watch.cy); }));
            } else {
                EXPECT_FALSE(::IsWindowVisible(chart.chart));
            }
            // Closing the frame of a floating panel closes the panel.
            RunScript(script, L"external.DetachWindow('Floating');");
        }
        page = nullptr;
        world_->terminal.RunOnUiThread([&] { ::SendMessageW(chart.frame, WM_CLOSE, 0, 0); });
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
        world_->removeBrowser(chart.chart);
        if (c.flags & 0x2000) {
            EXPECT_TRUE(WaitFor([&] { return !Property(windows.marketWatch, "Overlay"); }));
        }
    }
}

// While the chart itself floats, removing its panel only hides the panel;
// a frame that wore the floating charts' procedure gets it back.
TEST_F(PanelWindows, RemovalOfFloatingChartsAndReinstatedFrames) {
    const auto chart = world_->terminal.OpenChart("USDCHF,W1");
    ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Hidden", 0, 0, ""), 1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    ::SetPropA(chart.chart, "Attached", reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(world_->removeBrowser(chart.chart), 1);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(container); }));
    EXPECT_EQ(world_->removeBrowser(chart.chart), 0);  // already hidden
    EXPECT_TRUE(::IsWindow(container));
    EXPECT_EQ(Property(chart.chart, "NewsWindowProcessed"), reinterpret_cast<HANDLE>(1));
    // Shown again by a new call.
    EXPECT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Hidden", 0, 0, ""), 1);
    EXPECT_TRUE(WaitFor([&] { return ::IsWindowVisible(container) != FALSE; }));
    ::RemovePropA(chart.chart, "Attached");

    ::SetPropA(chart.frame, "SMode", reinterpret_cast<HANDLE>(2));
    world_->removeBrowser(chart.chart);
    EXPECT_EQ(Property(chart.frame, "SMode_Reinstated"), chart.frame);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    ::RemovePropA(chart.frame, "SMode");
    ::RemovePropA(chart.frame, "SMode_Reinstated");
}

// The panel procedures are taken off by the terminal's own thread while it
// is receiving messages: every message still reaches the terminal.
TEST_F(PanelWindows, RemovalLosesNoMessageInFlight) {
    const auto chart = world_->terminal.OpenChart("USDJPY,H4");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(world_->displayBrowser2(chart.chart, kServedPanel, "Busy", 0, 0x400, "", 0, 0, 0,
                                          100, 100),
                  1);
        HWND container = WaitForContainer(chart.chart);
        ASSERT_TRUE(container);
        const std::size_t logStart = world_->terminal.LogSize();
        MessageHammer hammer(chart.frame, chart.chart);
        ::Sleep(50);
        world_->removeBrowser(chart.chart);
        EXPECT_TRUE(WaitFor([&] {
            return !Property(chart.frame, "OldWndProc") && !Property(chart.chart, "OldWndProc");
        }));
        ::Sleep(50);
        const unsigned sent = hammer.Stop();
        EXPECT_GT(sent, 0u);
        EXPECT_EQ(LoggedInternal(logStart, chart.frame), sent);
        EXPECT_EQ(LoggedInternal(logStart, chart.chart), sent);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    }
}

// The terminal's thread is busy while a panel is removed and the next one
// takes the chart: when it comes to the removal requests, the new panel
// already owns the windows, and they keep the panel procedures.
TEST_F(PanelWindows, RemovalRequestLeavesTheNextPanelItsProcedures) {
    const auto chart = world_->terminal.OpenChart("NZDUSD,H1");
    ASSERT_EQ(world_->displayBrowser2(chart.chart, kServedPanel, "First", 0, 0x400, "", 0, 0, 0,
                                      100, 100),
              1);
    HWND first = WaitForContainer(chart.chart);
    ASSERT_TRUE(first);
    const HANDLE firstRecord = Property(chart.frame, "HaldenWindowData");

    shared::win::UniqueHandle busy(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    shared::win::UniqueHandle release(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread blocker([&] {
        world_->terminal.RunOnUiThread([&] {
            ::SetEvent(busy.get());
            ::WaitForSingleObject(release.get(), 30000);
        });
    });
    ASSERT_EQ(::WaitForSingleObject(busy.get(), 15000), WAIT_OBJECT_0);
    world_->removeBrowser(chart.chart);
    ASSERT_EQ(world_->displayBrowser2(chart.chart, kServedPanel, "Second", 0, 0x400, "", 0, 0, 0,
                                      100, 100),
              1);
    const bool recorded = WaitFor([&] {
        HANDLE record = Property(chart.chart, "HaldenWindowData");
        return record && record != firstRecord && Property(chart.frame, "HaldenWindowData");
    });
    ::SetEvent(release.get());
    blocker.join();
    ASSERT_TRUE(recorded);

    HWND second = WaitForContainer(chart.chart);
    ASSERT_TRUE(second);
    world_->terminal.RunOnUiThread([] {});  // the removal requests have been read
    EXPECT_TRUE(Property(chart.frame, "OldWndProc"));
    EXPECT_TRUE(Property(chart.chart, "OldWndProc"));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(first); }));
    EXPECT_TRUE(WaitFor([&] { return Property(chart.frame, "hDocHandler") != nullptr; }));

    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(second); }));
    EXPECT_TRUE(WaitFor([&] {
        return !Property(chart.frame, "OldWndProc") && !Property(chart.chart, "OldWndProc");
    }));
}

// Eight programs exchange text with the panel while it is removed and its
// thread ends, again and again.
TEST_F(PanelWindows, ExportsKeepWorkingWhileThePanelGoes) {
    const auto chart = world_->terminal.OpenChart("XAUUSD,D1");
    const WNDPROC frameProcedure =
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Stress", 0, 0x40, ""), 1);
        HWND container = WaitForContainer(chart.chart);
        ASSERT_TRUE(container);
        ASSERT_TRUE(WaitFor([&] { return Property(chart.frame, "hDocHandler") != nullptr; }));

        std::atomic<bool> stop{false};
        std::atomic<int> mangled{0};
        std::vector<std::thread> programs;
        for (int i = 0; i < 8; ++i) {
            programs.emplace_back([&, i] {
                const std::string key = "key" + std::to_string(i);
                std::string last;
                for (int n = 0; !stop; ++n) {
                    const std::string value =
                        "value-" + std::to_string(i) + "-" + std::to_string(n);
                    if (world_->setProperty(chart.chart, key.c_str(), value.c_str()) == 1) {
                        last = value;
                    }
                    const std::string read = world_->getProperty(chart.chart, key.c_str());
                    if (!read.empty() && read != last) ++mangled;
                    const std::string queued = "q-" + std::to_string(i) + "-" + std::to_string(n);
                    world_->setQueue1(chart.chart, queued.c_str());
                    const std::string taken = world_->getQueue1(chart.chart);
                    if (!taken.empty() && taken.rfind("q-", 0) != 0) ++mangled;
                }
            });
        }
        const auto panelThread = PanelThreadOf(container);
        ::Sleep(100);
        world_->removeBrowser(chart.chart);
        const bool threadEnded = Ends(panelThread);
        stop = true;
        for (auto& program : programs) program.join();
        EXPECT_EQ(mangled, 0);
        EXPECT_TRUE(threadEnded);
        EXPECT_FALSE(::IsWindow(container));
        EXPECT_TRUE(PageObjectsReleased());
        EXPECT_TRUE(WaitFor([&] {
            return reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC)) ==
                   frameProcedure;
        }));
        for (const char* name : {"NewsWindowProcessed", "HaldenWindowData", "hContainer",
                                 "hDocHandler", "OldWndProc", "Detached"}) {
            EXPECT_FALSE(Property(chart.frame, name)) << name;
        }
        for (const char* name :
             {"NewsWindowProcessed", "HaldenWindowData", "hContainer", "OldWndProc"}) {
            EXPECT_FALSE(Property(chart.chart, name)) << name;
        }
    }
}

using FloatChartFn = int __stdcall(HWND, int);
using ChartFn = int __stdcall(HWND);
using CreateHelper2Fn = int __stdcall(int, HWND, int, int, int, int, const char*, int);

bool Floats(HWND chart) {
    return Property(chart, "Attached") && ::GetAncestor(chart, GA_PARENT) == ::GetDesktopWindow();
}

// A panel is built on a floating chart's own frame: the chart is docked for
// it and floats again afterwards, its frame hidden. Removing the panel then
// only hides it; once the chart is back, removal takes the panel off and
// the frame wears the floating charts' procedure again.
TEST_F(PanelWindows, PanelOnAFloatingChartIsBuiltDockedAndFloatsAgain) {
    auto* detachChart2 = world_->halden.Export<FloatChartFn>("DetachChart2");
    auto* reattachChart = world_->halden.Export<ChartFn>("ReattachChart");
    ASSERT_TRUE(detachChart2 && reattachChart);
    const auto chart = world_->terminal.OpenChart("EURJPY,H1");
    ASSERT_EQ(detachChart2(chart.chart, 0), 0);
    ASSERT_TRUE(Floats(chart.chart));
    EXPECT_TRUE(::IsWindowVisible(chart.frame));
    const WNDPROC floatingFrameProcedure =
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC));
    const HANDLE terminalFrameProcedure = Property(chart.frame, "PreDetachWindowProcedure");
    ASSERT_TRUE(terminalFrameProcedure);

    ASSERT_EQ(world_->displayBrowser2(chart.chart, kServedPanel, "On a float", 0, 0x400, "", 0, 10,
                                      10, 200, 100),
              1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    EXPECT_EQ(::GetParent(container), chart.chart);
    EXPECT_TRUE(Property(chart.frame, "HaldenWindowData"));
    EXPECT_EQ(Property(chart.frame, "HaldenWindowData"), Property(chart.chart, "HaldenWindowData"));
    EXPECT_EQ(Property(chart.chart, "BlockAdvert"), reinterpret_cast<HANDLE>(1));
    // Floating shows the chart again once it is out of its frame.
    EXPECT_TRUE(WaitFor([&] {
        return Floats(chart.chart) && !::IsWindowVisible(chart.frame) &&
               ::IsWindowVisible(container);
    }));
    EXPECT_EQ(Property(chart.frame, "IsHidden"), reinterpret_cast<HANDLE>(1));

    EXPECT_EQ(world_->removeBrowser(chart.chart), 1);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(container); }));
    EXPECT_EQ(world_->removeBrowser(chart.chart), 0);
    EXPECT_TRUE(::IsWindow(container));
    EXPECT_TRUE(Property(chart.chart, "NewsWindowProcessed"));

    EXPECT_EQ(reattachChart(chart.chart), 0);
    EXPECT_FALSE(Property(chart.chart, "Attached"));
    EXPECT_EQ(::GetParent(chart.chart), chart.frame);
    EXPECT_EQ(Property(chart.frame, "SMode"), reinterpret_cast<HANDLE>(2));
    EXPECT_EQ(world_->removeBrowser(chart.chart), 0);
    EXPECT_EQ(Property(chart.frame, "SMode_Reinstated"), chart.frame);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    EXPECT_TRUE(WaitFor([&] {
        return !Property(chart.frame, "OldWndProc") &&
               reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC)) ==
                   floatingFrameProcedure;
    }));
    // Still the terminal's procedure below it, not itself.
    EXPECT_EQ(Property(chart.frame, "PreDetachWindowProcedure"), terminalFrameProcedure);
    EXPECT_FALSE(Property(chart.frame, "HaldenWindowData"));
}

// A floating tab panel hides the chart's frame through the floating charts'
// own steps and shows it again when it docks; while it floats, removal only
// hides it.
TEST_F(PanelWindows, FloatingTabPanelHidesTheChartFrameTheFloatingChartsWay) {
    const auto chart = world_->terminal.OpenChart("EURGBP,H1");
    ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "Tab", 0, 0, ""), 1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    ComPtr<IDispatch> page;
    ASSERT_TRUE(WaitFor([&] {
        page = PageOf(chart.frame);
        return page.get() != nullptr;
    }));
    {
        ScriptHost script(page.get());
        RunScript(script, L"external.DetachWindow('Loose tab');");
        EXPECT_EQ(Property(chart.chart, "Attached"), static_cast<HANDLE>(chart.chart));
        EXPECT_FALSE(::IsWindowVisible(chart.frame));
        EXPECT_EQ(Property(chart.frame, "IsHidden"), reinterpret_cast<HANDLE>(1));
        EXPECT_TRUE(::IsWindowVisible(container));

        RunScript(script, L"external.AttachWindow();");
        EXPECT_FALSE(Property(chart.chart, "Attached"));
        EXPECT_FALSE(Property(chart.frame, "IsHidden"));
        EXPECT_TRUE(::IsWindowVisible(chart.frame));
        EXPECT_FALSE(::IsWindowVisible(chart.chart));
        EXPECT_EQ(::GetParent(container), chart.frame);

        RunScript(script, L"external.DetachWindow('Loose tab');");
    }
    page = nullptr;
    EXPECT_EQ(world_->removeBrowser(chart.chart), 1);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(container); }));
    EXPECT_TRUE(::IsWindow(container));

    // Docked again, the panel goes for good.
    {
        ComPtr<IDispatch> again = PageOf(chart.frame);
        ASSERT_TRUE(again);
        ScriptHost script(again.get());
        RunScript(script, L"external.AttachWindow();");
    }
    EXPECT_FALSE(Property(chart.chart, "Attached"));
    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    EXPECT_TRUE(::IsWindowVisible(chart.frame));
}

// RemoveBrowser tells how many chart markers it took off the chart: those
// the page made through its page object.
TEST_F(PanelWindows, RemovalCountsTheMarkersThePageMade) {
    const auto chart = world_->terminal.OpenChart("AUDJPY,H1");
    ASSERT_EQ(world_->displayBrowser2(chart.chart, kServedPanel, "Markers", 0, 0x400, "", 0, 0, 0,
                                      100, 100),
              1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    ComPtr<IDispatch> page;
    ASSERT_TRUE(WaitFor([&] {
        page = PageOf(chart.frame);
        return page.get() != nullptr;
    }));
    {
        ScriptHost script(page.get());
        EXPECT_EQ(Evaluate(script, L"external.AddMarker('A', 1.15, 'Take profit', 1, -1, 0)"), 1);
        EXPECT_EQ(Evaluate(script, L"external.AddMarker('B', 1.12, 'Stop', 1, -1, 0)"), 1);
    }
    page = nullptr;
    EXPECT_EQ(world_->removeBrowser(chart.chart), 2);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    EXPECT_EQ(world_->removeBrowser(chart.chart), 0);
}

// The chart's advert overlay goes when a panel opens on it, and none can
// come back while the panel is there.
TEST_F(PanelWindows, PanelTakesTheAdvertOverlayOffItsChart) {
    auto* createHelper2 = world_->halden.Export<CreateHelper2Fn>("CreateHelper2");
    auto* removeHelper = world_->halden.Export<ChartFn>("RemoveHelper");
    ASSERT_TRUE(createHelper2 && removeHelper);
    const auto chart = world_->terminal.OpenChart("CADJPY,H1");
    const LONG_PTR chartProcedure = ::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC);
    ASSERT_EQ(createHelper2(7, chart.chart, 5, 15, 0, 30, nullptr, 0), 1);
    ASSERT_TRUE(Property(chart.chart, "OldWndProc"));

    ASSERT_EQ(world_->displayBrowser(chart.chart, kServedPanel, "No adverts", 0, 0, ""), 1);
    HWND container = WaitForContainer(chart.chart);
    ASSERT_TRUE(container);
    EXPECT_EQ(Property(chart.chart, "BlockAdvert"), reinterpret_cast<HANDLE>(1));
    EXPECT_FALSE(Property(chart.chart, "OldWndProc"));
    EXPECT_EQ(::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC), chartProcedure);
    EXPECT_EQ(removeHelper(chart.chart), 0);
    EXPECT_EQ(createHelper2(7, chart.chart, 5, 15, 0, 30, nullptr, 0), 0);

    world_->removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
}

}  // namespace
