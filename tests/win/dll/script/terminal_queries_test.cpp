// The page's questions about the terminal and the machine, asked from real
// JScript through window.external of a page object bound to the stand-in
// terminal's chart, as a panel binds it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "dll/exchange/scramble_keys.h"
#include "dll/exchange/stored_text.h"
#include "dll/exchange/win/global_properties.h"
#include "dll/exchange/win/property_locks.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/base64.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_driver.h"
#include "tests/win/dll/script/fake_browser.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"
#include "tools/terminal/terminal.h"

namespace {

using halden::script::CWBCustomizer;
using script_tests::ScriptValue;
using namespace std::chrono_literals;

constexpr long long kAccount = 12345678;
constexpr char kServer[] = "Halden-Live";

std::string Narrow(const std::wstring& text) {
    return shared::win::WideToUtf8(text);
}

standin::TerminalOptions Options() {
    standin::TerminalOptions options;
    options.account = kAccount;
    options.server = kServer;
    options.demo = true;
    options.charts = {"EURUSD,H1", "GBPUSD,M15", "USDJPY,D1"};
    return options;
}

// The text inside a script string literal in single quotes.
std::wstring ScriptString(std::wstring_view text) {
    std::wstring quoted;
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'\'') quoted += L'\\';
        quoted += c;
    }
    return quoted;
}

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::wstring::npos) return parts;
        start = end + 1;
    }
}

// A window of the test's own thread, gone when the test ends.
class OwnWindow {
  public:
    OwnWindow() {
        window_ = ::CreateWindowExW(0, L"STATIC", L"page container", WS_POPUP, 0, 0, 10, 10,
                                    nullptr, nullptr, nullptr, nullptr);
    }
    ~OwnWindow() { Destroy(); }
    void Destroy() {
        if (window_) ::DestroyWindow(window_);
        window_ = nullptr;
    }
    HWND get() const { return window_; }

  private:
    HWND window_ = nullptr;
};

// A page object and a script engine that sees it as window.external.
class PageScriptFixture : public ::testing::Test {
  protected:
    PageScriptFixture() {
        // Process attach creates it in Halden.dll; here the sources are linked in.
        halden::exchange::GlobalPropertyLock().Create();
        host_.emplace(static_cast<IWBCustomizer*>(page_.get()));
    }
    // The script engine first: it holds the page object.
    void ReleasePage() {
        host_.reset();
        page_.reset();
    }

    std::wstring Text(const std::wstring& expression) {
        ScriptValue value;
        HRESULT hr = host_->Evaluate(expression, value);
        EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_->LastError());
        return SUCCEEDED(hr) ? value.Text() : std::wstring();
    }
    long Integer(const std::wstring& expression) {
        ScriptValue value;
        HRESULT hr = host_->Evaluate(expression, value);
        EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_->LastError());
        return SUCCEEDED(hr) ? value.Integer() : -999;
    }
    void Run(const std::wstring& statements) {
        EXPECT_EQ(host_->Run(statements), S_OK)
            << Narrow(statements) << ": " << Narrow(host_->LastError());
    }
    static std::wstring Bin() { return test_support::BinFolder(); }

    script_tests::Apartment apartment_;
    shared::win::ComPtr<CWBCustomizer> page_ = CWBCustomizer::Create();
    std::optional<script_tests::ScriptHost> host_;
};

// The page object bound to the stand-in's first chart, as a panel binds it.
class TerminalQueriesTest : public PageScriptFixture {
  protected:
    TerminalQueriesTest() {
        page_->SetWindows({frame_, chart_, container_.get()});
        page_->SetShellOpener([this](const std::wstring& url) {
            opened_.push_back(url);
            return openSucceeds_;
        });
    }
    ~TerminalQueriesTest() override { ReleasePage(); }

    void SetMainTitle(const std::wstring& title) {
        HWND main = terminal_.windows().main;
        terminal_.RunOnUiThread([&] { ::SetWindowTextW(main, title.c_str()); });
    }

    standin::Terminal terminal_{Options()};
    HWND frame_ = terminal_.chart(0).frame;
    HWND chart_ = terminal_.chart(0).chart;
    OwnWindow container_;
    std::vector<std::wstring> opened_;
    bool openSucceeds_ = true;
};

TEST_F(TerminalQueriesTest, AccountNumberAndDemoMarkFromTheMainTitle) {
    // The stand-in's own title first: "12345678: Halden-Live - Demo Account - [...]".
    EXPECT_EQ(Integer(L"external.AccountNumber"), kAccount);
    EXPECT_EQ(Integer(L"external.IsDemo"), 1);
    const struct {
        const wchar_t* title;
        long account;
        long demo;
    } cases[] = {
        {L"12345678: Broker-Server - Demo Account", 12345678, 1},
        {L"12345678: Broker-Server - Real Account", 12345678, 0},
        {L"87654321 Broker Demo Account", 0, 1},  // no colon
        {L"Broker: 12345678 - Real Account", 0, 0},
        {L"-42: Server - demo account", -42, 0},  // "Demo " as written
        {L"4294967296: Server", 2147483647, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.title));
        SetMainTitle(c.title);
        EXPECT_EQ(Integer(L"external.AccountNumber"), c.account);
        EXPECT_EQ(Integer(L"external.IsDemo"), c.demo);
    }
}

TEST_F(TerminalQueriesTest, WithoutItsFrameThePageLearnsNothingOfTheTerminal) {
    OwnWindow gone;
    HWND frame = gone.get();
    gone.Destroy();
    page_->SetWindows({frame, nullptr, container_.get()});
    EXPECT_EQ(Integer(L"external.AccountNumber"), 0);
    EXPECT_EQ(Integer(L"external.IsDemo"), 0);
    EXPECT_EQ(Text(L"external.OpenChartList"), L"");
}

TEST_F(TerminalQueriesTest, FixedAnswers) {
    EXPECT_EQ(Integer(L"external.IsMetaTrader"), 4);
    EXPECT_EQ(Integer(L"external.Version"), 407);
}

TEST_F(TerminalQueriesTest, BrokerIsTheLastScannedServer) {
    EXPECT_EQ(Text(L"external.Broker"), L"Halden-Live");
    std::wstring ini = Bin() + L"config\\terminal.ini";
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Settings", L"LastScanServer",
                                             std::wstring(1200, L's').c_str(), ini.c_str()));
    EXPECT_EQ(Text(L"external.Broker"), std::wstring(1000, L's'));
    ASSERT_TRUE(::DeleteFileW(ini.c_str()));
    EXPECT_EQ(Text(L"external.Broker"), L"");
}

TEST_F(TerminalQueriesTest, OpenChartListNamesTheChartFramesWithoutPanels) {
    auto charts = Split(Text(L"external.OpenChartList"), L';');
    std::sort(charts.begin(), charts.end());
    EXPECT_EQ(charts, (std::vector<std::wstring>{L"EURUSD,H1", L"GBPUSD,M15", L"USDJPY,D1"}));

    // A frame that holds a panel is left out.
    HWND withPanel = terminal_.chart(1).frame;
    ASSERT_TRUE(::SetPropW(withPanel, L"hContainer", container_.get()));
    charts = Split(Text(L"external.OpenChartList"), L';');
    std::sort(charts.begin(), charts.end());
    EXPECT_EQ(charts, (std::vector<std::wstring>{L"EURUSD,H1", L"USDJPY,D1"}));
    ::RemovePropW(withPanel, L"hContainer");
}

TEST_F(TerminalQueriesTest, StrategyTesterUseIsASavedSettingsFile) {
    std::wstring tester = Bin() + L"tester\\";
    test_support::RemoveTree(tester);
    EXPECT_EQ(Integer(L"external.HasUsedStrategyTester"), 0);
    ASSERT_TRUE(::CreateDirectoryW(tester.c_str(), nullptr));
    auto write = [&](const wchar_t* name) {
        HANDLE file = ::CreateFileW((tester + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        ::CloseHandle(file);
    };
    write(L"LastParameters.ini");
    write(L"expert.set");
    EXPECT_EQ(Integer(L"external.HasUsedStrategyTester"), 0);
    write(L"MyExpert.ini");
    EXPECT_EQ(Integer(L"external.HasUsedStrategyTester"), 1);
    test_support::RemoveTree(tester);
}

TEST_F(TerminalQueriesTest, CheckBrokerLooksInConfigurationNamesAndTheTitle) {
    // config\ holds common.ini, terminal.ini and Halden-Live.srv.
    const struct {
        const wchar_t* text;
        long type;
        long found;
    } cases[] = {
        {L"halden-live", 1, 1},
        {L"HALDEN-LIVE.SRV", 1, 1},
        {L"", 1, 1},
        {L"other-broker", 1, 0},
        // Wildcards and paths are plain characters in a name.
        {L"*", 1, 0},
        {L"?alden", 1, 0},
        {L"..", 1, 0},
        {L"..\\config", 1, 0},
        {L"config\\terminal", 1, 0},
        {L"demo account", 2, 1},
        {L"HALDEN-LIVE", 2, 1},
        {L"12345678:", 2, 1},
        {L"", 2, 1},
        {L"real account", 2, 0},
        {L"halden-live", 3, 0},
        {L"halden-live", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.text) + " / " + std::to_string(c.type));
        EXPECT_EQ(Integer(L"external.CheckBroker('" + ScriptString(c.text) + L"', " +
                          std::to_wstring(c.type) + L")"),
                  c.found);
    }
}

TEST_F(TerminalQueriesTest, LanguageComputerIdVersionAndDigest) {
    // The terminal's own setting, unless a language is imposed.
    test_support::RegistryValueOverride setting(
        HKEY_CURRENT_USER, L"SOFTWARE\\MetaQuotes Software\\MetaTrader 4\\Settings", L"Language");
    setting.SetString(L"Russian");
    EXPECT_EQ(Text(L"external.MetaTraderLanguage"), L"Russian");
    setting.Delete();
    EXPECT_EQ(Text(L"external.MetaTraderLanguage"), L"");
    ASSERT_TRUE(halden::exchange::SetGlobalProperty(L"GlobalSetting_Language", L"Español"));
    EXPECT_EQ(Text(L"external.MetaTraderLanguage"), L"Español");
    halden::exchange::SetGlobalProperty(L"GlobalSetting_Language", L"");

    EXPECT_EQ(Narrow(Text(L"external.ComputerId")), shared::win::ReadComputerId());
    EXPECT_FALSE(Text(L"external.ComputerId").empty());

    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(::GetVersionExW(&info));
#pragma GCC diagnostic pop
    long version = Integer(L"external.GetOSVersion()");
    EXPECT_EQ(version, long(info.dwMajorVersion * 1000 + info.dwMinorVersion));
    EXPECT_GE(version, 5000);

    EXPECT_EQ(Text(L"external.GetMD5Hash('')"), L"d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Text(L"external.GetMD5Hash('abc')"), L"900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Text(L"external.GetMD5Hash('\\u00e9\\u20ac')"), L"d75285edbed0b771f00bbaefc623c709");
}

TEST_F(TerminalQueriesTest, OpenUrlOpensOnlyWebAddresses) {
    const struct {
        const wchar_t* url;
        long result;
    } cases[] = {
        {L"http://example.org/a", 1}, {L"https://example.org/?q=1", 1},
        {L"HTTP://example.org/", -1}, {L"Https://example.org/", -1},
        {L"www.example.org", -1},     {L"file:///C:/windows/system32/calc.exe", -1},
        {L"javascript:alert(1)", -1}, {L"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.url));
        opened_.clear();
        EXPECT_EQ(Integer(L"external.OpenURL('" + std::wstring(c.url) + L"')"), c.result);
        EXPECT_EQ(opened_,
                  c.result == 1 ? std::vector<std::wstring>{c.url} : std::vector<std::wstring>{});
    }
    openSucceeds_ = false;
    EXPECT_EQ(Integer(L"external.OpenURL('https://example.org/')"), 0);
}

TEST_F(TerminalQueriesTest, DisplayMessageAnswersWithThePressedButton) {
    test_support::UiDriver driver;
    driver.Expect({.caption = L"Notice",
                   .textContains = L"Hello from the page",
                   .icon = test_support::IconKind::Question},
                  test_support::Answer::Button(IDNO));
    EXPECT_EQ(Integer(L"external.DisplayMessage('Hello from the page', 'Notice', 0x24)"), IDNO);
    ASSERT_TRUE(driver.WaitForExpectations(5s)) << Narrow(driver.Report());
    auto dialogs = driver.Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].owner, container_.get());
}

// The redirect value of an address: time, account, server and demo entries.
struct RedirectParts {
    std::wstring base;
    std::string plain;
};

std::optional<RedirectParts> ReadRedirect(const std::wstring& address) {
    std::size_t cred = address.find(L"cred=");
    if (cred == std::wstring::npos) return std::nullopt;
    std::string value = Narrow(address.substr(cred + 5));
    if (value.find('=') != std::string::npos) return std::nullopt;
    std::replace(value.begin(), value.end(), '-', '=');
    auto bytes = shared::Base64Decode(value);
    if (!bytes) return std::nullopt;
    return RedirectParts{address.substr(0, cred),
                         halden::exchange::Unscramble(std::string(bytes->begin(), bytes->end()),
                                                      halden::exchange::kCredentialsScrambleKey,
                                                      halden::exchange::kScrambleInitialByte)};
}

// The plain text holds the time of the call, between `before` and `after`.
void ExpectPlain(const std::string& plain, long long before, long long after,
                 const std::string& rest) {
    std::size_t bar = plain.find('|');
    ASSERT_NE(bar, std::string::npos) << plain;
    long long time = std::stoll(plain.substr(0, bar));
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    EXPECT_EQ(plain.substr(bar), rest);
}

TEST_F(TerminalQueriesTest, RedirectUrlCarriesTheAccountsIdentity) {
    long long before = std::time(nullptr);
    auto bare = ReadRedirect(Text(L"external.GetRedirectUrl('https://panels.example.com/p', 0)"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->base, L"https://panels.example.com/p?");
    ExpectPlain(bare->plain, before, std::time(nullptr), "|12345678||");

    BSTR server = ::SysAllocString(L"Halden-Live \u00e9");
    BSTR demo = ::SysAllocString(L"1");
    ASSERT_TRUE(::SetPropW(frame_, L"BrokerServer", server));
    ASSERT_TRUE(::SetPropW(frame_, L"IsDemo", demo));
    before = std::time(nullptr);
    auto full =
        ReadRedirect(Text(L"external.GetRedirectUrl('https://panels.example.com/p?a=1', 7)"));
    ::RemovePropW(frame_, L"BrokerServer");
    ::RemovePropW(frame_, L"IsDemo");
    ::SysFreeString(server);
    ::SysFreeString(demo);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->base, L"https://panels.example.com/p?a=1&");
    ExpectPlain(full->plain, before, std::time(nullptr),
                "|12345678|" + shared::win::WideToAnsi(L"Halden-Live \u00e9") + "|1");
}

TEST_F(TerminalQueriesTest, SpecialRedirectOpensTheBrowserOrMovesThePage) {
    script_tests::FakeBrowser browser;
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&browser)), S_OK);

    Run(L"external.SpecialRedirect('https://panels.example.com/next', 1)");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(browser.navigated.empty());
    auto opened = ReadRedirect(opened_[0]);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->base, L"https://panels.example.com/next?");

    Run(L"external.SpecialRedirect('https://panels.example.com/next?x', 0)");
    EXPECT_EQ(opened_.size(), 1u);
    ASSERT_EQ(browser.navigated.size(), 1u);
    auto moved = ReadRedirect(browser.navigated[0]);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->base, L"https://panels.example.com/next?x&");

    // Opening goes through the web address rule; nothing without an address.
    Run(L"external.SpecialRedirect('file:///C:/x', 1)");
    Run(L"external.SpecialRedirect('', 0)");
    Run(L"external.SpecialRedirect('', 1)");
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_EQ(browser.navigated.size(), 1u);

    // Without a browser the page stays where it is.
    ASSERT_EQ(page_->AttachBrowser(nullptr), S_OK);
    Run(L"external.SpecialRedirect('https://panels.example.com/next', 0)");
    EXPECT_EQ(browser.navigated.size(), 1u);
    EXPECT_EQ(opened_.size(), 1u);
}

// --- The outside account library

constexpr wchar_t kNoInfo[] = L"-1||||||||";

class AccountLibraryTest : public PageScriptFixture {
  protected:
    AccountLibraryTest() { ::DeleteFileW(Installed().c_str()); }
    ~AccountLibraryTest() override {
        ReleasePage();  // unloads the library, so its copy can go
        ::DeleteFileW(Installed().c_str());
    }
    static std::wstring Installed() { return Bin() + L"CIAccounts.dll"; }
    static void Install(const wchar_t* build) {
        ASSERT_TRUE(::CopyFileW((Bin() + build).c_str(), Installed().c_str(), FALSE));
    }
    // What the library was asked, while something holds it loaded.
    static std::string Calls() {
        HMODULE library = ::GetModuleHandleW(Installed().c_str());
        if (!library) return "(not loaded)";
        using CallsFn = const char* __stdcall();
        auto* calls = reinterpret_cast<CallsFn*>(
            reinterpret_cast<void*>(::GetProcAddress(library, "CI_TestCalls")));
        return calls ? calls() : "(no record)";
    }
};

TEST_F(AccountLibraryTest, LoginInfoAndLogout) {
    EXPECT_EQ(Text(L"external.CI_GetInfo()"), kNoInfo);
    Install(L"ci_accounts_full.dll");
    // The test keeps the library loaded, so its record outlives the page object.
    shared::win::UniqueModule held(::LoadLibraryW(Installed().c_str()));
    ASSERT_TRUE(held);

    EXPECT_EQ(Integer(L"external.CI_Login('trader', 'p\\u00e4ss', 5)"), 0);
    EXPECT_EQ(Text(L"external.CI_GetInfo()"), L"1|trader|ok");
    EXPECT_EQ(Integer(L"external.CI_Login('second', 'pw', 0)"), 0);
    EXPECT_EQ(Text(L"external.CI_GetInfo()"), L"2|second|ok");
    EXPECT_EQ(Integer(L"external.CI_Login('refused', 'pw', 0)"), 3);
    EXPECT_EQ(Text(L"external.CI_GetInfo()"), kNoInfo);
    EXPECT_EQ(Integer(L"external.CI_Login('third', 'pw', 0)"), 0);
    Run(L"external.CI_Logout()");
    EXPECT_EQ(Text(L"external.CI_GetInfo()"), kNoInfo);
    Run(L"external.CI_Logout()");
    EXPECT_EQ(Calls(),
              "connect trader p\xC3\xA4ss 5\ninfo 1\n"
              "free 1\nconnect second pw 0\ninfo 2\n"
              "free 2\nconnect refused pw 0\n"
              "connect third pw 0\nfree 3\n");

    // A connection still open when its page object goes is ended first.
    {
        auto other = CWBCustomizer::Create();
        script_tests::ScriptHost otherHost(static_cast<IWBCustomizer*>(other.get()));
        ScriptValue result;
        ASSERT_EQ(otherHost.Evaluate(L"external.CI_Login('last', 'pw', 0)", result), S_OK);
        EXPECT_EQ(result.Integer(), 0);
    }
    std::string calls = Calls();
    EXPECT_EQ(calls.substr(calls.rfind("connect last")), "connect last pw 0\nfree 4\n");
}

TEST_F(AccountLibraryTest, MissingOrIncompleteLibrary) {
    EXPECT_EQ(Integer(L"external.CI_Login('trader', 'pw', 0)"), 1);
    EXPECT_EQ(Text(L"external.CI_GetInfo()"), kNoInfo);

    // One in the current folder is never taken.
    test_support::TempFolder current;
    ASSERT_TRUE(::CopyFileW((Bin() + L"ci_accounts_full.dll").c_str(),
                            (current / L"CIAccounts.dll").c_str(), FALSE));
    wchar_t previous[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryW(current.path().c_str()));
    long result = Integer(L"external.CI_Login('trader', 'pw', 0)");
    ::SetCurrentDirectoryW(previous);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(::GetModuleHandleW(L"CIAccounts.dll"), nullptr);

    // Without CI_Free the library is let go again.
    Install(L"ci_accounts_partial.dll");
    EXPECT_EQ(Integer(L"external.CI_Login('trader', 'pw', 0)"), 2);
    EXPECT_EQ(::GetModuleHandleW(Installed().c_str()), nullptr);
    EXPECT_EQ(Text(L"external.CI_GetInfo()"), kNoInfo);
    Run(L"external.CI_Logout()");
}

}  // namespace
