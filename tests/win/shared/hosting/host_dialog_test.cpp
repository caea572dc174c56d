// Dialogs whose templates carry a host control with a page address.
#include <exdispid.h>

#include <functional>
#include <optional>
#include <ostream>

#include "shared/win/event_connection.h"
#include "shared/win/host_dialog.h"
#include "tests/win/shared/hosting/browser_event_recorder.h"
#include "tests/win/shared/hosting/dialog_template.h"
#include "tests/win/shared/hosting/hosting_fixture.h"

namespace hosting_test {
namespace {

using shared::win::ComPtr;

constexpr int kPageArea = 1005;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT_PTR kGiveUpTimer = 2;
constexpr INT_PTR kGaveUp = -2;
constexpr INT_PTR kFinished = 7;

// What the dialog saw of its host while it ran.
struct DialogFacts {
    bool browserFound = false;
    bool browserFillsPageArea = false;
    bool buttonHostsNothing = false;
    BrowserEventRecorder recorder;
    shared::win::EventConnection connection;
};

bool FillsClientArea(HWND area, IUnknown* control) {
    ComPtr<IOleWindow> window;
    HWND shown = nullptr;
    if (FAILED(control->QueryInterface(IID_IOleWindow, window.receiveVoid())) ||
        FAILED(window->GetWindow(&shown))) {
        return false;
    }
    RECT inner = WindowRectOf(shown);
    ::MapWindowPoints(HWND_DESKTOP, area, reinterpret_cast<POINT*>(&inner), 2);
    RECT client = ClientRectOf(area);
    return inner.left == 0 && inner.top == 0 && inner.right == client.right &&
           inner.bottom == client.bottom;
}

void Inspect(HWND dialog, DialogFacts& facts) {
    ComPtr<IUnknown> control = shared::win::GetDialogControl(dialog, kPageArea);
    ComPtr<IWebBrowser2> browser;
    facts.browserFound = control && SUCCEEDED(control.As(browser, IID_IWebBrowser2));
    facts.browserFillsPageArea =
        facts.browserFound && FillsClientArea(::GetDlgItem(dialog, kPageArea), control.get());
    facts.buttonHostsNothing = !shared::win::GetDialogControl(dialog, IDOK) &&
                               !shared::win::GetDialogControl(dialog, 4242);
    if (browser) shared::win::AdviseBrowserEvents(browser.get(), &facts.recorder, facts.connection);
}

// Ends when the page's navigation has reported its outcome.
INT_PTR CALLBACK WaitForNavigation(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* facts = reinterpret_cast<DialogFacts*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            Inspect(dialog, *reinterpret_cast<DialogFacts*>(lParam));
            ::SetTimer(dialog, kPollTimer, 50, nullptr);
            ::SetTimer(dialog, kGiveUpTimer, 10000, nullptr);
            return TRUE;
        case WM_TIMER:
            if (wParam == kGiveUpTimer) {
                ::EndDialog(dialog, kGaveUp);
            } else if (facts->recorder.Saw(DISPID_NAVIGATEERROR)) {
                facts->connection.Disconnect();
                ::EndDialog(dialog, kFinished);
            }
            return TRUE;
        default:
            return FALSE;
    }
}

std::vector<TemplateItem> PageAreaItems(const wchar_t* address) {
    return {{shared::win::kControlHostClass, address, kPageArea, 7, 7, 226, 120},
            {L"BUTTON", L"OK", IDOK, 7, 135, 50, 14,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON}};
}

struct TemplateCase {
    const char* name;
    std::function<INT_PTR(HWND owner, DialogFacts& facts)> run;
    const wchar_t* address;
};

void PrintTo(const TemplateCase& c, std::ostream* out) {
    *out << c.name;
}

class HostDialogTest : public HostingTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(HostDialogTest, TemplatesHostControlReachedByIdAndNavigatesToItsText) {
    DialogFacts facts;
    INT_PTR result = GetParam().run(parent_.get(), facts);
    ASSERT_EQ(result, kFinished);
    EXPECT_TRUE(facts.browserFound);
    EXPECT_TRUE(facts.browserFillsPageArea);
    EXPECT_TRUE(facts.buttonHostsNothing);
    EXPECT_EQ(facts.recorder.lastErrorUrl(), GetParam().address);
    EXPECT_EQ(facts.recorder.references(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, HostDialogTest,
    ::testing::Values(TemplateCase{"Resource",
                                   [](HWND owner, DialogFacts& facts) {
                                       return shared::win::RunHostDialog(
                                           ::GetModuleHandleW(nullptr), L"HOSTTESTDIALOG", owner,
                                           &WaitForNavigation, reinterpret_cast<LPARAM>(&facts));
                                   },
                                   L"file:///C:/hosting-test/resource.htm"},
                      TemplateCase{"InMemory",
                                   [](HWND owner, DialogFacts& facts) {
                                       DialogTemplate dialog(
                                           L"Host in memory", 240, 160,
                                           PageAreaItems(L"file:///C:/hosting-test/memory.htm"));
                                       return shared::win::RunHostDialogIndirect(
                                           shared::win::HostModule(), dialog.get(), owner,
                                           &WaitForNavigation, reinterpret_cast<LPARAM>(&facts));
                                   },
                                   L"file:///C:/hosting-test/memory.htm"}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

INT_PTR CALLBACK Modeless(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

TEST_F(HostingTest, ModelessDialogKeepsItsBrowserUntilDestroyed) {
    DialogTemplate dialog(L"Modeless host", 240, 160, PageAreaItems(L"about:blank"));
    HWND window = shared::win::CreateHostDialogIndirect(shared::win::HostModule(), dialog.get(),
                                                        parent_.get(), &Modeless, 0);
    ASSERT_NE(window, nullptr);
    ComPtr<IUnknown> control = shared::win::GetDialogControl(window, kPageArea);
    ASSERT_TRUE(control);
    PumpFor(100);
    ::DestroyWindow(window);
    PumpFor(50);
    control->AddRef();
    EXPECT_EQ(control->Release(), 1u);
}

TEST_F(HostingTest, ModuleWithAnotherClassOfTheHostsNameIsRefused) {
    // A module whose own class already has the name: its templates would
    // get that class, so the dialog must not pretend to host.
    HINSTANCE other = ::GetModuleHandleW(L"oleaut32.dll");
    ASSERT_NE(other, nullptr);
    WNDCLASSEXW foreign{};
    foreign.cbSize = sizeof(foreign);
    foreign.lpfnWndProc = &::DefWindowProcW;
    foreign.hInstance = other;
    foreign.lpszClassName = shared::win::kControlHostClass;
    ASSERT_NE(::RegisterClassExW(&foreign), 0);

    EXPECT_FALSE(shared::win::RegisterControlHostClass(other));
    DialogTemplate dialog(L"Refused", 100, 60, PageAreaItems(L"about:blank"));
    EXPECT_EQ(shared::win::RunHostDialogIndirect(other, dialog.get(), parent_.get(), &Modeless, 0),
              -1);
    EXPECT_TRUE(shared::win::RegisterControlHostClass());  // our own module is unaffected
    ::UnregisterClassW(shared::win::kControlHostClass, other);
}

}  // namespace
}  // namespace hosting_test
