// The banner logo in a process of its own (one banner per process): asked
// for before the terminal's windows exist, it appears once the tool bar does,
// follows the tool bar's size with the right picture and opens the panel
// server's page of the broker (on a recording shell).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "dll/adverts/property_names.h"
#include "dll/core/property_names.h"
#include "dll/core/win/settings.h"
#include "tests/win/dll/adverts/advert_test_support.h"
#include "tests/win/installer/app/screenshot.h"
#include "tools/terminal/terminal.h"

extern "C" int __stdcall DisplayBannerLogo(const char*, const char*, int, int);

namespace {

constexpr int kButtonId = 34533;
constexpr int kButtonWidth = 90;

std::string Narrow(const std::wstring& path) {
    return std::string(path.begin(), path.end());  // the fixture paths are ASCII
}

RECT RectInParent(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(BannerLogo, AppearsOnTheToolBarFollowsItsSizeAndOpensTheBrokerPage) {
    adverts_test::CreateAdvertState();
    adverts_test::RecordWebPages();
    halden::UseSettingsText("[Servers]\nPanelHost = panels.test:8080\n");

    const std::string large = Narrow(adverts_test::FixtureWindowsPath("banner-large.png"));
    const std::string small = Narrow(adverts_test::FixtureWindowsPath("banner-small.bmp"));
    // Asked for before the terminal's windows exist; the second call changes nothing.
    EXPECT_EQ(DisplayBannerLogo(large.c_str(), small.c_str(), kButtonWidth, 12), 1);
    EXPECT_EQ(DisplayBannerLogo(small.c_str(), "missing.png", 40, 99), 1);

    standin::TerminalOptions options;
    options.writeFolderFiles = false;
    options.charts = {"EURUSD,H1"};
    options.metrics.toolBarHeight = 22;
    standin::Terminal terminal(options);
    const HWND toolBar = terminal.windows().toolBar;

    HWND button = nullptr;
    ASSERT_TRUE(adverts_test::WaitUntil([&] {
        button = static_cast<HWND>(::GetPropA(toolBar, halden::property::kButtonHwnd));
        return button && ::IsWindowVisible(button) &&
               ::GetPropA(toolBar, halden::property::kOldWndProc);
    }));
    EXPECT_EQ(::GetDlgCtrlID(button), kButtonId);
    EXPECT_EQ(::GetParent(button), toolBar);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(button, halden::property::kBrokerId)), 12);
    EXPECT_TRUE(::GetPropA(button, halden::property::kPictureLarge));
    EXPECT_TRUE(::GetPropA(button, halden::property::kPictureSmall));
    wchar_t className[16] = {};
    ::GetClassNameW(button, className, 16);
    EXPECT_EQ(std::wstring(className), L"Button");
    EXPECT_TRUE(::GetWindowLongW(button, GWL_STYLE) & BS_OWNERDRAW);

    auto expectPlace = [&](int toolBarWidth, int toolBarHeight) {
        RECT place = RectInParent(button);
        EXPECT_EQ(place.left, toolBarWidth - kButtonWidth - 1);
        EXPECT_EQ(place.top, 0);
        EXPECT_EQ(place.right - place.left, kButtonWidth);
        EXPECT_EQ(place.bottom - place.top, toolBarHeight - 1);
    };
    RECT client{};
    ::GetClientRect(toolBar, &client);
    expectPlace(client.right, 22);

    // 21 pixels high: the small picture (60 x 16), centred at (15, 2).
    terminal.RunOnUiThread(
        [&] { ::RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
    ASSERT_TRUE(adverts_test::WaitUntil(
        [&] {
            return adverts_test::ColourNear(adverts_test::ClientPixel(button, 16, 3),
                                            RGB(0x80, 0x00, 0xc0));
        },
        5000));
    EXPECT_TRUE(app_test::SaveScreenshot(toolBar, L"banner-logo-small"));

    // A higher tool bar: the large picture (90 x 24) at (0, 2).
    terminal.RunOnUiThread(
        [&] { ::SetWindowPos(toolBar, nullptr, 0, 0, 1000, 30, SWP_NOZORDER | SWP_NOMOVE); });
    ASSERT_TRUE(adverts_test::WaitUntil([&] { return RectInParent(button).bottom == 29; }, 5000));
    expectPlace(1000, 30);
    ASSERT_TRUE(adverts_test::WaitUntil(
        [&] {
            return adverts_test::ColourNear(adverts_test::ClientPixel(button, 1, 3),
                                            RGB(0xff, 0x8c, 0x00));
        },
        5000));
    EXPECT_TRUE(app_test::SaveScreenshot(terminal.windows().main, L"banner-logo"));

    // Resizing the terminal keeps the button at the right end.
    terminal.RunOnUiThread([&] {
        ::SetWindowPos(terminal.windows().main, nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
    });
    ::GetClientRect(toolBar, &client);
    ASSERT_TRUE(adverts_test::WaitUntil(
        [&] {
            ::GetClientRect(toolBar, &client);
            return RectInParent(button).left == client.right - kButtonWidth - 1;
        },
        5000));

    // The hand over the button.
    BOOL handled = FALSE;
    HCURSOR cursor = nullptr;
    terminal.RunOnUiThread([&] {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        handled = static_cast<BOOL>(::SendMessageW(toolBar, WM_SETCURSOR,
                                                   reinterpret_cast<WPARAM>(button),
                                                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        cursor = ::GetCursor();
    });
    EXPECT_TRUE(handled);
    EXPECT_EQ(cursor, ::LoadCursor(nullptr, IDC_HAND));

    // A click opens the panel server's page of broker 12.
    ::SendMessageW(toolBar, WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(adverts_test::OpenedWebPages(),
              std::vector<std::string>{"http://panels.test:8080/Halden.aspx?id=12"});
    terminal.Stop();
}

}  // namespace
