// Host windows carrying the system's web browser: what the window text
// makes, navigation events, size, and what the host holds after it goes.
#include <exdispid.h>

#include <algorithm>
#include <string>

#include "shared/win/event_connection.h"
#include "shared/win/unique_bstr.h"
#include "tests/win/shared/hosting/browser_event_recorder.h"
#include "tests/win/shared/hosting/hosting_fixture.h"

namespace hosting_test {
namespace {

using shared::win::ComPtr;

// A page that is not there, so that a navigation ends in NavigateError
// without the network (without an HTML engine every navigation ends so).
constexpr wchar_t kUnreachablePage[] = L"file:///C:/hosting-test/start.htm";
constexpr wchar_t kOtherPage[] = L"file:///C:/hosting-test/other.htm";
constexpr DWORD kEventTimeout = 10000;

class HostWindowTest : public HostingTest {
  protected:
    void Navigate(IWebBrowser2* browser, const wchar_t* address) {
        shared::win::UniqueBstr url = shared::win::MakeBstr(address);
        VARIANT none;
        ::VariantInit(&none);
        ASSERT_EQ(browser->Navigate(url.get(), &none, &none, &none, &none), S_OK);
    }
};

struct NameCase {
    const char* label;
    const wchar_t* name;
    bool hostsControl;
    bool hostsBrowser;
};

class ControlNameTest : public HostWindowTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ControlNameTest, WindowTextChoosesTheControl) {
    const NameCase& c = GetParam();
    HWND host = CreateHost(c.name);
    // A name that makes nothing still gives a window, as an empty page area.
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(static_cast<bool>(shared::win::GetHostedControl(host)), c.hostsControl);
    EXPECT_EQ(static_cast<bool>(shared::win::GetHostedBrowser(host)), c.hostsBrowser);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ControlNameTest,
    ::testing::Values(NameCase{"HttpAddress", L"http://127.0.0.1:9/start.htm", true, true},
                      NameCase{"AboutAddress", L"about:blank", true, true},
                      NameCase{"FilePath", L"C:\\terms\\agreement.htm", true, true},
                      NameCase{"ClassId", L"{8856F961-340A-11D0-A96B-00C04FD705A2}", true, true},
                      NameCase{"ProgId", L"Shell.Explorer.2", true, true},
                      // Unknown as a ProgID, so taken as a host name.
                      NameCase{"BareHostName", L"localhost", true, true},
                      NameCase{"Empty", L"", false, false},
                      NameCase{"UnknownClass", L"{00000000-0000-0000-0000-00000000BEEF}", false,
                               false},
                      NameCase{"MalformedClassId", L"{not a class}", false, false},
                      // A registered class that is no control.
                      NameCase{"ClassThatIsNoControl", L"JScript", false, false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.label; });

TEST_F(HostWindowTest, WindowTextNavigationWaitsForTheCreatorsEventSink) {
    HWND host = CreateHost(kUnreachablePage);
    ComPtr<IWebBrowser2> browser = shared::win::GetHostedBrowser(host);
    ASSERT_TRUE(browser);
    BrowserEventRecorder recorder;
    shared::win::EventConnection connection;
    ASSERT_EQ(shared::win::AdviseBrowserEvents(browser.get(), &recorder, connection), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return recorder.Saw(DISPID_NAVIGATEERROR); }, kEventTimeout));
    const auto& events = recorder.events();
    auto before = std::find(events.begin(), events.end(), DISPID_BEFORENAVIGATE2);
    auto error = std::find(events.begin(), events.end(), DISPID_NAVIGATEERROR);
    EXPECT_LT(before, error) << "the navigation began before anyone listened";
    EXPECT_EQ(recorder.lastErrorUrl(), kUnreachablePage);
    EXPECT_NE(recorder.lastErrorStatus(), 0);
}

TEST_F(HostWindowTest, NavigatingFirstReplacesTheWaitingAddress) {
    HWND host = CreateHost(kUnreachablePage);
    BrowserEventRecorder recorder;
    shared::win::EventConnection connection;
    ASSERT_EQ(shared::win::AdviseBrowserEvents(shared::win::GetHostedControl(host).get(), &recorder,
                                               connection),
              S_OK);
    ASSERT_EQ(shared::win::NavigateHostedBrowser(host, kOtherPage), S_OK);
    PumpUntil([&] { return recorder.Saw(DISPID_NAVIGATEERROR); }, kEventTimeout);
    PumpFor(300);  // time for a second navigation, were there one
    EXPECT_EQ(std::count(recorder.events().begin(), recorder.events().end(), DISPID_NAVIGATEERROR),
              1);
    EXPECT_EQ(recorder.lastErrorUrl(), kOtherPage);
}

TEST_F(HostWindowTest, DisconnectedSinkHearsNothingMoreAndIsReleased) {
    HWND host = CreateHost(L"about:blank");
    ComPtr<IWebBrowser2> browser = shared::win::GetHostedBrowser(host);
    ASSERT_TRUE(browser);
    BrowserEventRecorder recorder;
    {
        shared::win::EventConnection connection;
        ASSERT_EQ(shared::win::AdviseBrowserEvents(browser.get(), &recorder, connection), S_OK);
        EXPECT_GT(recorder.references(), 0u);
        shared::win::EventConnection moved = std::move(connection);
        EXPECT_FALSE(connection.connected());
        EXPECT_TRUE(moved.connected());
    }
    EXPECT_EQ(recorder.references(), 0u);
    Navigate(browser.get(), kUnreachablePage);
    PumpFor(500);
    EXPECT_TRUE(recorder.events().empty());
}

TEST_F(HostWindowTest, EventsNeedAnObjectWithTheirConnectionPoint) {
    BrowserEventRecorder notASource;
    BrowserEventRecorder sink;
    shared::win::EventConnection connection;
    EXPECT_HRESULT_FAILED(shared::win::AdviseBrowserEvents(&notASource, &sink, connection));
    EXPECT_FALSE(connection.connected());
    EXPECT_EQ(sink.references(), 0u);
}

TEST_F(HostWindowTest, OutsideTextIsAlwaysAnAddress) {
    // The same text that names a class through HostControl only ever
    // becomes a page address through HostWebBrowser.
    shared::win::UniqueHwnd area(::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                                   200, 100, parent_.get(), nullptr, nullptr,
                                                   nullptr));
    ASSERT_TRUE(area);
    EXPECT_HRESULT_FAILED(shared::win::HostControl(area.get(), L"JScript"));
    EXPECT_FALSE(shared::win::GetHostedControl(area.get()));
    EXPECT_EQ(shared::win::HostWebBrowser(area.get(), L"JScript"), S_OK);
    EXPECT_TRUE(shared::win::GetHostedBrowser(area.get()));
}

TEST_F(HostWindowTest, BrowserFillsTheHostAndFollowsItsSize) {
    HWND host = CreateHost(L"about:blank", 300, 200);
    ComPtr<IWebBrowser2> browser = shared::win::GetHostedBrowser(host);
    ASSERT_TRUE(browser);
    ComPtr<IOleWindow> browserWindow;
    ASSERT_EQ(browser.As(browserWindow, IID_IOleWindow), S_OK);
    HWND shown = nullptr;
    ASSERT_EQ(browserWindow->GetWindow(&shown), S_OK);
    ASSERT_TRUE(::IsChild(host, shown));

    const SIZE sizes[] = {{300, 200}, {520, 410}, {120, 90}, {1, 1}};
    for (SIZE size : sizes) {
        ::MoveWindow(host, 5, 5, size.cx, size.cy, TRUE);
        RECT area = WindowRectOf(shown);
        ::MapWindowPoints(HWND_DESKTOP, host, reinterpret_cast<POINT*>(&area), 2);
        EXPECT_EQ(area.left, 0);
        EXPECT_EQ(area.top, 0);
        EXPECT_EQ(area.right, size.cx) << size.cx << "x" << size.cy;
        EXPECT_EQ(area.bottom, size.cy) << size.cx << "x" << size.cy;
    }
}

TEST_F(HostWindowTest, FocusGivenToTheHostGoesIntoTheBrowser) {
    HWND host = CreateHost(L"about:blank");
    ASSERT_TRUE(shared::win::GetHostedBrowser(host));
    ::SetFocus(host);
    PumpFor(50);
    EXPECT_TRUE(::IsChild(host, ::GetFocus()));
}

TEST_F(HostWindowTest, HostingAgainReleasesTheFormerBrowser) {
    HWND host = CreateHost(L"about:blank");
    ComPtr<IUnknown> first = shared::win::GetHostedControl(host);
    ASSERT_TRUE(first);
    ASSERT_EQ(shared::win::HostWebBrowser(host, kUnreachablePage), S_OK);
    ComPtr<IUnknown> second = shared::win::GetHostedControl(host);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    PumpFor(100);
    first->AddRef();
    EXPECT_EQ(first->Release(), 1u) << "the former browser is still held";
}

class HostTeardownTest : public HostWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HostTeardownTest, DestroyedHostLeavesTheBrowserOnlyToItsLastHolder) {
    const bool navigationEnded = GetParam();
    HWND host = CreateHost(kUnreachablePage);
    ComPtr<IUnknown> control = shared::win::GetHostedControl(host);
    ASSERT_TRUE(control);
    BrowserEventRecorder recorder;
    BrowserEventRecorder external;
    shared::win::EventConnection connection;
    ASSERT_EQ(shared::win::AdviseBrowserEvents(control.get(), &recorder, connection), S_OK);
    ASSERT_EQ(shared::win::SetHostExternal(host, &external), S_OK);
    if (navigationEnded) {
        ASSERT_TRUE(PumpUntil([&] { return recorder.Saw(DISPID_NAVIGATEERROR); }, kEventTimeout));
    }

    ::DestroyWindow(host);
    PumpFor(300);
    EXPECT_FALSE(shared::win::GetHostedControl(host));
    EXPECT_EQ(external.references(), 0u);
    connection.Disconnect();
    EXPECT_EQ(recorder.references(), 0u);
    control->AddRef();
    EXPECT_EQ(control->Release(), 1u) << "something still holds the browser";
}

INSTANTIATE_TEST_SUITE_P(Moments, HostTeardownTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterNavigation" : "DuringNavigation";
                         });

}  // namespace
}  // namespace hosting_test
