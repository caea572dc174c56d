// The installer's web dialogs and pages inside the test's own process: the
// terms dialog, the broker dialog with its page object called by real
// JScript as the store's page calls it, the object's document-host answers
// and navigation sink, and the follow-up page. The browser under Wine has no
// HTML engine, so the page's side is played by the test.
#include <gtest/gtest.h>

#include <windows.h>
#include <exdisp.h>
#include <mshtmhst.h>
#include <objsafe.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "installer/app/installer_state.h"
#include "installer/app/win/app_module.h"
#include "installer/app/win/script_object.h"
#include "installer/app/win/shell_open.h"
#include "installer/app/win/web_steps.h"
#include "shared/win/browser_host.h"
#include "shared/win/system_facts.h"
#include "shared/win/unique_bstr.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_driver.h"
#include "tests/win/dll/script/fake_browser.h"
#include "tests/win/dll/script/script_host.h"
#include "tests/win/installer/app/installer_process.h"
#include "tests/win/installer/app/screenshot.h"

namespace {

using installer::app::CWBCustomizer;
using installer::app::InstallerState;
using shared::win::ComPtr;

constexpr int kPageArea = 1005;
constexpr DISPID kNewWindow3 = 273;
constexpr DISPID kNavigateComplete2 = 252;

std::wstring WindowText(HWND window) {
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    return text;
}

struct DialogSearch {
    const std::wstring& caption;
    HWND found = nullptr;
};

BOOL CALLBACK TakeMatchingDialog(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<DialogSearch*>(parameter);
    wchar_t className[16] = {};
    ::GetClassNameW(window, className, 16);
    if (std::wstring(className) == L"#32770" && ::IsWindowVisible(window) &&
        WindowText(window) == search.caption) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The dialog of this thread with this caption, once it is shown.
HWND FindThreadDialog(const std::wstring& caption) {
    DialogSearch search{caption};
    ::EnumThreadWindows(::GetCurrentThreadId(), TakeMatchingDialog,
                        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Runs `onDialog` from the modal loop of the step that this thread runs
// next, once that step's dialog with `caption` is up. A thread timer is
// dispatched by any message loop of the thread, the dialog's included.
class WhileDialogOpen {
  public:
    WhileDialogOpen(std::wstring caption, std::function<void(HWND)> onDialog)
        : caption_(std::move(caption)), onDialog_(std::move(onDialog)) {
        current_ = this;
        timer_ = ::SetTimer(nullptr, 0, 20, Tick);
    }
    ~WhileDialogOpen() {
        if (timer_) ::KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    bool ran() const { return ran_; }

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WhileDialogOpen* self = current_;
        if (!self || self->ran_) return;
        HWND dialog = FindThreadDialog(self->caption_);
        if (!dialog) return;
        self->ran_ = true;
        ::KillTimer(nullptr, self->timer_);
        self->timer_ = 0;
        self->onDialog_(dialog);
    }

    static inline WhileDialogOpen* current_ = nullptr;
    std::wstring caption_;
    std::function<void(HWND)> onDialog_;
    UINT_PTR timer_ = 0;
    bool ran_ = false;
};

class WebPagesTest : public testing::Test {
  protected:
    WebPagesTest() {
        ::OleInitialize(nullptr);
        installer::app::ReplaceShellOpener(
            [this](const std::wstring& url) { opened_.push_back(url); });
    }
    ~WebPagesTest() override {
        installer::app::ReplaceShellOpener({});
        ::OleUninitialize();
    }

    void UseScript(const std::string& text) {
        folder_.WriteFile(L"install.ini", text);
        state_.script =
            installer::script::InstallScript(app_test::Narrow(folder_ / L"install.ini"));
    }

    test_support::TempFolder folder_;
    InstallerState state_;
    std::vector<std::wstring> opened_;
};

// The address the hosted browser was sent to.
std::wstring BrowserAddress(HWND dialog) {
    ComPtr<IWebBrowser2> browser = shared::win::GetHostedBrowser(::GetDlgItem(dialog, kPageArea));
    if (!browser) return L"(no browser)";
    BSTR location = nullptr;
    browser->get_LocationURL(&location);
    shared::win::UniqueBstr owned(location);
    return std::wstring(shared::win::ViewOf(owned.get()));
}

void ExpectDialogUnits(HWND dialog, int width, int height) {
    RECT expected{0, 0, width, height};
    ::MapDialogRect(dialog, &expected);
    RECT client{};
    ::GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
}

void ExpectScrollingPageArea(HWND dialog) {
    HWND area = ::GetDlgItem(dialog, kPageArea);
    ASSERT_NE(area, nullptr);
    const LONG_PTR style = ::GetWindowLongPtrW(area, GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
    EXPECT_TRUE(shared::win::GetHostedBrowser(area));
}

TEST_F(WebPagesTest, TermsAreAcceptedOnlyByIAgree) {
    UseScript("[Licensing]\r\nAgreementUrl=https://terms.example.com/tc.html\r\n");
    const struct {
        const char* how;
        UINT message;
        WPARAM wParam;
        bool accepted;
    } cases[] = {
        {"I agree", WM_COMMAND, IDOK, true},
        {"Cancel or Escape", WM_COMMAND, IDCANCEL, false},
        {"close box", WM_SYSCOMMAND, SC_CLOSE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        bool first = &c == &cases[0];
        WhileDialogOpen open(L"Terms and conditions", [&](HWND dialog) {
            if (first) {
                ExpectDialogUnits(dialog, 467, 249);
                ExpectScrollingPageArea(dialog);
                EXPECT_EQ(WindowText(::GetDlgItem(dialog, IDOK)), L"I agree");
                EXPECT_EQ(WindowText(::GetDlgItem(dialog, IDCANCEL)), L"Cancel");
                EXPECT_EQ(BrowserAddress(dialog), L"https://terms.example.com/tc.html");
                EXPECT_TRUE(app_test::SaveScreenshot(dialog, L"terms-dialog"));
            }
            ::PostMessageW(dialog, c.message, c.wParam, 0);
        });
        EXPECT_EQ(installer::app::AcceptTermsAndConditions(state_), c.accepted);
        EXPECT_TRUE(open.ran());
    }
}

TEST_F(WebPagesTest, TermsFileNameIsShownFromTheInstallersFolder) {
    UseScript("[Licensing]\r\nAgreementUrl=terms.html\r\n");
    std::wstring address;
    WhileDialogOpen open(L"Terms and conditions", [&](HWND dialog) {
        address = BrowserAddress(dialog);
        ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(installer::app::AcceptTermsAndConditions(state_));
    // The browser may write the path as a file address.
    EXPECT_TRUE(address.ends_with(installer::app::AppFolder() + L"terms.html")) << address;
}

TEST_F(WebPagesTest, PackageWithoutTermsAcceptsWithoutADialog) {
    UseScript("[Info]\r\nCaption=Sample\r\n");
    WhileDialogOpen open(L"Terms and conditions", [](HWND dialog) { ::EndDialog(dialog, 0); });
    EXPECT_TRUE(installer::app::AcceptTermsAndConditions(state_));
    EXPECT_FALSE(open.ran());
}

// The broker page's own calls, through real JScript with the dialog's page
// object as `external`, and the keys of the dialog.
TEST_F(WebPagesTest, BrokerDialogEndsWithThePagesSelectionOrNothing) {
    UseScript("[Info]\r\nPackageId=42\r\nDownloadId=d-7\r\n");
    const struct {
        const char* how;
        std::wstring script;  // empty: the message below
        UINT message;
        WPARAM wParam;
        std::optional<std::string> choice;
    } cases[] = {
        {"selection", L"external.SelectDownloadSource('skip!')", 0, 0, "skip!"},
        {"selection as UTF-8", L"external.SelectDownloadSource('Broker \u00c4 Live')", 0, 0,
         "Broker \xC3\x84 Live"},
        {"cancelled by the page", L"external.CancelSelection()", 0, 0, std::nullopt},
        {"Enter", L"", WM_COMMAND, IDOK, std::nullopt},
        {"Escape", L"", WM_COMMAND, IDCANCEL, std::nullopt},
        {"close box", L"", WM_SYSCOMMAND, SC_CLOSE, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const bool first = &c == &cases[0];
        WhileDialogOpen open(L"Choose a broker", [&](HWND dialog) {
            CWBCustomizer* object = installer::app::BrokerPageObject(dialog);
            ASSERT_NE(object, nullptr);
            if (first) {
                ExpectDialogUnits(dialog, 560, 334);
                ExpectScrollingPageArea(dialog);
                ComPtr<IWebBrowser2> browser =
                    shared::win::GetHostedBrowser(::GetDlgItem(dialog, kPageArea));
                ASSERT_TRUE(browser);
                VARIANT_BOOL silent = VARIANT_FALSE;
                browser->get_Silent(&silent);
                EXPECT_EQ(silent, VARIANT_TRUE);
                EXPECT_EQ(object->OwnerDialog(), dialog);
                EXPECT_EQ(BrowserAddress(dialog),
                          L"http://store.example.com/appstore/BrokerSelectionDialog.aspx?pid=42&"
                          L"did=d-7&cid=" +
                              app_test::Wide(shared::win::ReadComputerId()));
                EXPECT_TRUE(app_test::SaveScreenshot(dialog, L"broker-dialog"));
            }
            if (c.script.empty()) {
                ::PostMessageW(dialog, c.message, c.wParam, 0);
                return;
            }
            script_tests::ScriptHost page(static_cast<IWBCustomizer*>(object));
            EXPECT_EQ(page.Run(c.script), S_OK) << page.LastError();
        });
        EXPECT_EQ(installer::app::ChooseBroker(state_), c.choice);
        EXPECT_TRUE(open.ran());
    }
}

// A machine whose browser control cannot be made (a broken or removed
// registration) must tell the user why the dialog stays empty, and the
// choice then ends as the user closes it.
TEST_F(WebPagesTest, BrokerPageThatCannotBeLoadedSaysSoOverTheDialog) {
    UseScript("[Info]\r\nPackageId=1\r\n");
    // Machine-wide: the platform's COM reads its registrations there.
    test_support::RegistryValueOverride browserServer(
        HKEY_LOCAL_MACHINE,
        L"Software\\Classes\\CLSID\\{8856F961-340A-11D0-A96B-00C04FD705A2}\\InprocServer32", L"");
    browserServer.SetString(folder_ / L"no-such-browser.dll");
    test_support::DialogScript boxes;
    boxes.Expect({.caption = L"Installer error",
                  .textContains = L"Unable to load the terms and conditions",
                  .icon = test_support::IconKind::Warning},
                 test_support::Answer::Button(IDOK));
    boxes.ExpectEvery({.caption = L"Choose a broker"}, test_support::Answer::Leave());
    test_support::UiDriver driver(::GetCurrentProcessId(), std::move(boxes));
    HWND shown = nullptr;
    WhileDialogOpen open(L"Choose a broker", [&](HWND dialog) {
        shown = dialog;
        EXPECT_FALSE(shared::win::GetHostedBrowser(::GetDlgItem(dialog, kPageArea)));
        EXPECT_EQ(installer::app::BrokerPageObject(dialog), nullptr);
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(installer::app::ChooseBroker(state_), std::nullopt);
    EXPECT_TRUE(open.ran());
    ASSERT_TRUE(driver.WaitForExpectations(std::chrono::seconds(5))) << driver.Report();
    const auto box = driver.WaitForDialog({.caption = L"Installer error"}, std::chrono::seconds(1));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->owner, shown);
}

TEST_F(WebPagesTest, BrokerPageOpensOnlyWebAddressesAndAlwaysHearsOne) {
    UseScript("[Info]\r\nPackageId=1\r\n");
    std::vector<long> answers;
    WhileDialogOpen open(L"Choose a broker", [&](HWND dialog) {
        script_tests::ScriptHost page(
            static_cast<IWBCustomizer*>(installer::app::BrokerPageObject(dialog)));
        for (const wchar_t* url : {L"https://broker.example.net/open?x=1", L"http://b.example/",
                                   L"file:///C:/windows/notepad.exe", L"notepad.exe", L""}) {
            script_tests::ScriptValue result;
            EXPECT_EQ(page.Evaluate(L"external.OpenURL('" + std::wstring(url) + L"')", result),
                      S_OK)
                << page.LastError();
            answers.push_back(result.Integer());
        }
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(installer::app::ChooseBroker(state_), std::nullopt);
    EXPECT_EQ(answers, (std::vector<long>{1, 1, 1, 1, 1}));
    EXPECT_EQ(opened_, (std::vector<std::wstring>{L"https://broker.example.net/open?x=1",
                                                  L"http://b.example/"}));
}

TEST_F(WebPagesTest, BrokerPageTestShowsItsBoxOverTheDialog) {
    UseScript("[Info]\r\nPackageId=1\r\n");
    test_support::DialogScript boxes;
    boxes.Expect(
        {.caption = L"Test", .textContains = L"Test", .icon = test_support::IconKind::Information},
        test_support::Answer::Button(IDOK));
    // The dialog itself is the test's to drive.
    boxes.ExpectEvery({.caption = L"Choose a broker"}, test_support::Answer::Leave());
    test_support::UiDriver driver(::GetCurrentProcessId(), std::move(boxes));
    HWND shown = nullptr;
    WhileDialogOpen open(L"Choose a broker", [&](HWND dialog) {
        shown = dialog;
        script_tests::ScriptHost page(
            static_cast<IWBCustomizer*>(installer::app::BrokerPageObject(dialog)));
        EXPECT_EQ(page.Run(L"external.Test()"), S_OK) << page.LastError();
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(installer::app::ChooseBroker(state_), std::nullopt);
    driver.Stop();
    EXPECT_TRUE(driver.Unexpected().empty()) << driver.Report();
    bool sawBox = false;
    for (const auto& record : driver.Dialogs()) {
        if (record.caption != L"Test") continue;
        sawBox = true;
        EXPECT_EQ(record.text, L"Test");
        EXPECT_EQ(record.owner, shown);
    }
    EXPECT_TRUE(sawBox) << driver.Report();
}

// The arguments of NewWindow3, last parameter first as the browser sends them.
class NewWindowEvent {
  public:
    explicit NewWindowEvent(const wchar_t* url) : url_(::SysAllocString(url)) {
        args_[0].vt = VT_BSTR;
        args_[0].bstrVal = url_;
        args_[1].vt = VT_BSTR;
        args_[1].bstrVal = nullptr;
        args_[2].vt = VT_I4;
        args_[2].lVal = 0;
        args_[3].vt = VT_BOOL | VT_BYREF;
        args_[3].pboolVal = &cancel;
        args_[4].vt = VT_DISPATCH | VT_BYREF;
        args_[4].ppdispVal = &newWindow_;
        params_ = {args_, nullptr, 5, 0};
    }
    ~NewWindowEvent() { ::SysFreeString(url_); }
    DISPPARAMS* params() { return &params_; }
    VARIANT_BOOL cancel = VARIANT_FALSE;

  private:
    BSTR url_;
    IDispatch* newWindow_ = nullptr;
    VARIANT args_[5] = {};
    DISPPARAMS params_{};
};

TEST_F(WebPagesTest, EveryWebNewWindowGoesToTheDefaultBrowser) {
    auto object = CWBCustomizer::Create();
    script_tests::FakeBrowser browser;
    ASSERT_EQ(object->AttachBrowser(static_cast<IWebBrowser2*>(&browser)), S_OK);
    const struct {
        const wchar_t* url;
        bool handedOver;
    } cases[] = {
        {L"http://any.example.com/page", true},
        {L"https://store.example.com/x?pOpUp=1", true},  // no page keeps its window
        {L"https://", true},
        {L"ftp://files.example.com/", false},
        {L"javascript:alert(1)", false},
        {L"file:///C:/windows/notepad.exe", false},
        {L"HTTP://shouting.example.com/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.url, c.url + wcslen(c.url)));
        opened_.clear();
        NewWindowEvent event(c.url);
        EXPECT_EQ(browser.Fire(kNewWindow3, event.params()), S_OK);
        EXPECT_EQ(event.cancel, c.handedOver ? VARIANT_TRUE : VARIANT_FALSE);
        EXPECT_EQ(opened_,
                  c.handedOver ? std::vector<std::wstring>{c.url} : std::vector<std::wstring>{});
    }
    // Unbound, the sink passes nothing on.
    ASSERT_EQ(object->AttachBrowser(nullptr), S_OK);
    EXPECT_TRUE(browser.sinks.empty());
}

TEST_F(WebPagesTest, CompletedNavigationMakesTheObjectThePagesExternal) {
    auto object = CWBCustomizer::Create();
    script_tests::FakeBrowser browser;
    ASSERT_EQ(object->AttachBrowser(static_cast<IWebBrowser2*>(&browser)), S_OK);
    VARIANT args[2] = {};
    args[0].vt = VT_BSTR;  // URL
    args[1].vt = VT_DISPATCH;
    args[1].pdispVal = static_cast<IWebBrowser2*>(&browser);
    DISPPARAMS params{args, nullptr, 2, 0};
    EXPECT_EQ(browser.Fire(kNavigateComplete2, &params), S_OK);
    ASSERT_TRUE(browser.document.handler);

    IDocHostUIHandler* handler = browser.document.handler.get();
    ComPtr<IDispatch> external;
    ASSERT_EQ(handler->GetExternal(external.receive()), S_OK);
    EXPECT_EQ(external.get(), static_cast<IDispatch*>(static_cast<IWBCustomizer*>(object.get())));
    // The browser keeps its own border and look, and shows no context menu.
    DOCHOSTUIINFO info{};
    info.cbSize = sizeof info;
    EXPECT_EQ(handler->GetHostInfo(&info), E_NOTIMPL);
    EXPECT_EQ(handler->ShowContextMenu(0, nullptr, nullptr, nullptr), S_FALSE);
    EXPECT_EQ(handler->TranslateAccelerator(nullptr, nullptr, 0), S_FALSE);
    EXPECT_EQ(handler->HideUI(), E_NOTIMPL);
    browser.document.handler.reset();
    object->AttachBrowser(nullptr);
}

TEST_F(WebPagesTest, SafetyOptionsOfferOnlySafeForUntrustedCallers) {
    auto object = CWBCustomizer::Create();
    ComPtr<IObjectSafety> safety;
    ASSERT_EQ(object->QueryInterface(IID_IObjectSafety, safety.receiveVoid()), S_OK);
    DWORD supported = 0, enabled = 0;
    ASSERT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(supported, DWORD{INTERFACESAFE_FOR_UNTRUSTED_CALLER});
    EXPECT_EQ(enabled, 0u);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                INTERFACESAFE_FOR_UNTRUSTED_CALLER),
              S_OK);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_DATA,
                                                INTERFACESAFE_FOR_UNTRUSTED_DATA),
              E_FAIL);
    ASSERT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(enabled, DWORD{INTERFACESAFE_FOR_UNTRUSTED_CALLER});
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IPersist, &supported, &enabled), E_NOINTERFACE);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IPersist, 0, 0), E_NOINTERFACE);
}

TEST_F(WebPagesTest, FollowUpPageCarriesThePackageQuery) {
    const std::wstring cid = app_test::Wide(shared::win::ReadComputerId());
    const struct {
        std::string page;
        std::vector<std::wstring> opened;
    } cases[] = {
        {"", {}},
        {"https://broker.example.com/welcome",
         {L"https://broker.example.com/welcome?pid=9&cid=" + cid + L"&did=dl-3"}},
        {"http://broker.example.com/w?lang=de",
         {L"http://broker.example.com/w?lang=de&pid=9&cid=" + cid + L"&did=dl-3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        opened_.clear();
        UseScript("[Info]\r\nPackageId=9\r\nDownloadId=dl-3\r\n[Webpages]\r\nWebPage3=" + c.page +
                  "\r\n");
        installer::app::OpenFollowUpPage(state_);
        EXPECT_EQ(opened_, c.opened);
    }
}

}  // namespace
