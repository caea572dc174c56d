// The linked label's clicks with the label code linked in, so that the test
// sets the clock the click rule reads and sees every open without a shell.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "dll/navigator/win/navigator_action.h"
#include "dll/navigator/win/navigator_state.h"
#include "dll/navigator/win/terminal_info.h"
#include "tests/win/dll/navigator/navigator_fixture.h"

namespace {

using namespace navigator_test;
namespace nav = halden::navigator;

std::atomic<std::int64_t> g_now{0};
std::mutex g_openedMutex;
std::vector<std::wstring> g_opened;

std::int64_t FakeClock() {
    return g_now.load();
}

bool RecordOpen(const std::wstring& target) {
    std::lock_guard lock(g_openedMutex);
    g_opened.push_back(target);
    return true;
}

std::size_t Opened() {
    std::lock_guard lock(g_openedMutex);
    return g_opened.size();
}

class TerminalInfoClicks : public ::testing::Test {
  protected:
    TerminalInfoClicks() {
        nav::NavigatorLock().Create();
        nav::SetLabelClock(FakeClock);
        nav::SetShellOpener(RecordOpen);
    }
    ~TerminalInfoClicks() override {
        nav::SetLabelClock(nullptr);
        nav::SetShellOpener(nullptr);
    }
    void Click(HWND label) {
        terminal.RunOnUiThread([&] { ::SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2)); });
    }

    standin::Terminal terminal{TerminalShown()};
};

TEST_F(TerminalInfoClicks, AtMostOneOpenPerSecond) {
    HWND pane = terminal.windows().infoPane;
    ASSERT_EQ(nav::ShowTerminalInfo(terminal.windows().main, "Click me", 5, 120,
                                    "https://example.test/info", 0xff0000),
              1);
    ASSERT_TRUE(WaitUntil([&] { return ::GetWindow(pane, GW_CHILD) != nullptr; }));
    HWND label = ::GetWindow(pane, GW_CHILD);

    struct Step {
        std::int64_t now;
        std::size_t opened;  // opens so far, after the click at `now`
    } steps[] = {
        {1000, 1},
        {1000, 1},
        {1000, 1},
        {1001, 2},
        {1001, 2},
        {5000, 3},
        // A clock set back opens nothing, and the later time is kept.
        {4000, 3},
        {4000, 3},
        {4001, 4},
    };
    for (const Step& step : steps) {
        g_now = step.now;
        Click(label);
        EXPECT_EQ(Opened(), step.opened) << "click at " << step.now;
        EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(label, "LastClick")), step.now);
    }
    std::lock_guard lock(g_openedMutex);
    for (const std::wstring& target : g_opened) EXPECT_EQ(target, L"https://example.test/info");
}

}  // namespace
