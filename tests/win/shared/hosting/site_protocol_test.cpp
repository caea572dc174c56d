// The host's side of the in-place protocol, seen from a control that writes
// down what the host asks of it.
#include <optional>
#include <string>
#include <vector>

#include "tests/win/shared/hosting/fake_control.h"
#include "tests/win/shared/hosting/hosting_fixture.h"
#include "tests/win/shared/hosting/recording_ui_handler.h"

namespace hosting_test {
namespace {

using shared::win::ComPtr;
using Calls = std::vector<std::string>;

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

MSG KeyDown(HWND window, WPARAM key) {
    MSG message{};
    message.hwnd = window;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    return message;
}

class SiteProtocolTest : public HostingTest {
  protected:
    void SetUp() override {
        HostingTest::SetUp();
        factory_.emplace(control_);
    }
    void TearDown() override {
        factory_.reset();
        HostingTest::TearDown();
    }

    HWND CreateFakeHost(int width = 240, int height = 160) {
        return CreateHost(kFakeControlName, width, height);
    }

    FakeControl control_;
    std::optional<FakeControlFactory> factory_;
};

TEST_F(SiteProtocolTest, ControlGetsItsSiteBeforeActivatingInTheHostsArea) {
    HWND host = CreateFakeHost(240, 160);
    ASSERT_TRUE(shared::win::GetHostedControl(host));
    ASSERT_GE(control_.calls().size(), 2u);
    EXPECT_EQ(control_.calls()[0], "SetClientSite");
    EXPECT_EQ(control_.calls()[1], "DoVerb(" + std::to_string(OLEIVERB_INPLACEACTIVATE) + ")");
    EXPECT_TRUE(SameRect(control_.contextPosition(), RECT{0, 0, 240, 160}));
    EXPECT_EQ(control_.contextFrameWindow(), parent_.get());
    EXPECT_TRUE(::IsChild(host, control_.window()));
}

TEST_F(SiteProtocolTest, EveryNewSizeOfTheHostReachesTheControl) {
    HWND host = CreateFakeHost();
    const SIZE sizes[] = {{500, 300}, {80, 60}, {0, 0}};
    for (SIZE size : sizes) {
        control_.ClearCalls();
        ::MoveWindow(host, 0, 0, size.cx, size.cy, TRUE);
        EXPECT_EQ(control_.calls(), Calls{"SetObjectRects"});
        EXPECT_TRUE(SameRect(control_.lastObjectRect(), RECT{0, 0, size.cx, size.cy}))
            << size.cx << "x" << size.cy;
    }
}

TEST_F(SiteProtocolTest, FocusOnTheHostActivatesTheControlsInterface) {
    HWND host = CreateFakeHost();
    control_.ClearCalls();
    ::SetFocus(host);
    EXPECT_EQ(control_.calls(), Calls{"DoVerb(" + std::to_string(OLEIVERB_UIACTIVATE) + ")"});
    EXPECT_EQ(::GetFocus(), control_.window());
}

struct KeyCase {
    const char* label;
    HRESULT controlAnswer;
    bool consumed;
};

class SiteKeyTest : public SiteProtocolTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SiteKeyTest, KeysInsideTheHostAreOfferedToTheControl) {
    HWND host = CreateFakeHost();
    ::SetFocus(host);  // the control names its active object on activation
    control_.SetAcceleratorAnswer(GetParam().controlAnswer);
    control_.ClearCalls();
    MSG key = KeyDown(control_.window(), VK_TAB);
    EXPECT_EQ(shared::win::TranslateHostedAccelerator(key), GetParam().consumed);
    EXPECT_EQ(control_.calls(), Calls{"TranslateAccelerator"});
}

INSTANTIATE_TEST_SUITE_P(Answers, SiteKeyTest,
                         ::testing::Values(KeyCase{"Used", S_OK, true},
                                           KeyCase{"NotUsed", S_FALSE, false},
                                           KeyCase{"Failed", E_NOTIMPL, false}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return info.param.label;
                         });

TEST_F(SiteProtocolTest, KeysOutsideAnyHostAreLeftAlone) {
    CreateFakeHost();
    control_.ClearCalls();
    MSG key = KeyDown(parent_.get(), VK_TAB);
    EXPECT_FALSE(shared::win::TranslateHostedAccelerator(key));
    EXPECT_TRUE(control_.calls().empty());
}

TEST_F(SiteProtocolTest, DestroyingTheHostClosesTheControlAndDropsEveryReference) {
    HWND host = CreateFakeHost();
    RecordingUIHandler handler;
    ASSERT_EQ(shared::win::SetHostUIHandler(host, &handler), S_OK);
    ::SetFocus(host);
    control_.ClearCalls();

    ::DestroyWindow(host);
    const Calls expected{"InPlaceDeactivate", "Close(nosave)", "SetClientSite(none)"};
    EXPECT_EQ(control_.calls(), expected);
    EXPECT_FALSE(control_.HoldsSite());
    EXPECT_EQ(control_.references(), 0u);
    // The handler goes with the site, so the site itself is gone.
    EXPECT_EQ(handler.references(), 0u);
}

TEST_F(SiteProtocolTest, ExistingWindowBecomesAHostAndStaysItsOwnClass) {
    shared::win::UniqueHwnd area(::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                                   150, 90, parent_.get(), nullptr, nullptr,
                                                   nullptr));
    ASSERT_EQ(shared::win::HostControl(area.get(), kFakeControlName), S_OK);
    EXPECT_TRUE(SameRect(control_.contextPosition(), RECT{0, 0, 150, 90}));
    ::MoveWindow(area.get(), 0, 0, 170, 95, TRUE);
    EXPECT_TRUE(SameRect(control_.lastObjectRect(), RECT{0, 0, 170, 95}));
    area.reset();
    EXPECT_EQ(control_.references(), 0u);
}

}  // namespace
}  // namespace hosting_test
