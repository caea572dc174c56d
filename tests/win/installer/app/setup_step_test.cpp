// The MetaTrader 4 setup step in the test's own process: location service,
// download, signature check and setup run against the local stub, with a
// stand-in setup program (fake_mt4_setup.exe) that registers a terminal copy
// as a real setup does, or changes nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <set>
#include <string>

#include "installer/app/win/progress_window.h"
#include "installer/app/win/setup_step.h"
#include "shared/win/file_signature.h"
#include "installer/app/win/web_notification.h"
#include "shared/ascii_case.h"
#include "shared/base64.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "tests/support/http_stub.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_driver.h"
#include "tests/win/installer/app/copy_dialog_access.h"
#include "tests/win/installer/app/installer_process.h"

namespace {

using namespace installer::app;
using namespace std::chrono_literals;
using test_support::Answer;
using test_support::IconKind;

constexpr wchar_t kPackageCaption[] = L"Setup Test Package";
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TrelmFakeMetaTrader4";

std::string ReadWholeFile(const std::wstring& path) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(::GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    ::CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

std::wstring BesideTest(const wchar_t* name) {
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.rfind(L'\\') + 1) + name;
}

std::set<std::wstring> SetupFilesInTemp() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((std::wstring(temp, length) + L"mt4-*.exe").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.insert(found.cFileName);
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

class ScopedEnvironment {
  public:
    ScopedEnvironment(const wchar_t* name, const std::wstring& value) : name_(name) {
        ::SetEnvironmentVariableW(name_, value.c_str());
    }
    ~ScopedEnvironment() { ::SetEnvironmentVariableW(name_, nullptr); }

  private:
    const wchar_t* name_;
};

// One run of the step: the package's script, the stub standing in for the
// store and the download server, the fake setup's instructions and the
// registry entries it may write (put back afterwards).
class SetupStepRun {
  public:
    explicit SetupStepRun(const std::string& location, bool setupInstalls = true)
        : stub_(Routes()),
          installPath_(HKEY_CURRENT_USER, L"Software\\MetaQuotes Software\\MetaTrader 4",
                       L"InstallPath", KEY_WOW64_32KEY),
          uninstall_(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString", KEY_WOW64_32KEY),
          ranMark_(L"TRADER_FAKE_SETUP_RAN_MARK", folder_ / L"ran"),
          setupFolder_(L"TRADER_FAKE_SETUP_FOLDER",
                       setupInstalls ? folder_ / L"Fake MetaTrader 4" : L"") {
        installPath_.Delete();
        uninstall_.Delete();
        folder_.WriteFile(L"install.ini",
                          "[Info]\r\nCaption=Setup Test Package\r\nPackageId=314\r\n"
                          "DownloadId=dl-9\r\n[MT4Install]\r\nMT4Location=" +
                              location +
                              "\r\n[Messages]\r\n"
                              "MessageUrl2=http://127.0.0.1/notify.aspx?e=1\r\n");
        state.script = installer::script::InstallScript(app_test::Narrow(folder_ / L"install.ini"));
        system.chooseBroker = [this](const InstallerState&) {
            ++brokerChoices;
            return brokerAnswer;
        };
        system.verifyTrust = [this](const std::wstring& path, void* held) {
            checkedFile = path;
            checkedWhileHeld = held != nullptr;
            return trustAnswer;
        };
        system.storeHost = [this] { return shared::win::WideToUtf8(stub_.HostAndPort()); };
        system.portOverride = stub_.port();
        // The progress window, also while it has no title yet.
        ui_.ExpectEvery({.caption = kPackageCaption}, Answer::Leave());
        ui_.ExpectEvery({.caption = L""}, Answer::Leave());
        tempBefore_ = SetupFilesInTemp();
    }
    ~SetupStepRun() { FinishProgress(); }

    SetupOutcome Run() {
        const SetupOutcome outcome = RunSetupStepWith(state, system);
        FinishProgress();
        return outcome;
    }
    void Serve(const std::string& routes) { stub_.SetScript(routes); }
    std::vector<test_support::HttpStubRequest> Requests() const { return stub_.Requests(); }
    // The step's messages: every dialog of the step's thread (the progress
    // window has one of its own).
    std::vector<test_support::DialogRecord> Messages() const {
        std::vector<test_support::DialogRecord> shown;
        for (const auto& dialog : ui_.Dialogs()) {
            if (dialog.threadId == ::GetCurrentThreadId()) shown.push_back(dialog);
        }
        return shown;
    }
    bool SetupRan() const { return folder_.Exists(L"ran"); }
    bool SetupFileLeft() const { return SetupFilesInTemp() != tempBefore_; }
    std::string InstalledFolder() const { return app_test::Narrow(folder_ / L"Fake MetaTrader 4"); }

    InstallerState state;
    SetupSystem system;
    std::optional<std::string> brokerAnswer;
    int brokerChoices = 0;
    long trustAnswer = 0;
    std::wstring checkedFile;
    bool checkedWhileHeld = false;

  private:
    static std::string Routes() {
        const std::string setup =
            shared::Base64Encode(ReadWholeFile(BesideTest(L"fake_mt4_setup.exe")));
        return R"({"routes": [
            {"path": "/appstore/GetMT4DownloadLocation.aspx", "method": "POST",
             "response": {"body": "http://127.0.0.1/files/mt4setup.exe"}},
            {"path": "/files/mt4setup.exe", "response": {"body_base64": ")" +
               setup + R"("}},
            {"path": "/notify.aspx", "response": {"body": "ok"}}]})";
    }

    test_support::TempFolder folder_;
    test_support::HttpStub stub_;
    test_support::RegistryValueOverride installPath_;
    test_support::RegistryValueOverride uninstall_;
    ScopedEnvironment ranMark_;
    ScopedEnvironment setupFolder_;
    test_support::UiDriver ui_;
    std::set<std::wstring> tempBefore_;
};

std::string PackageQuery(std::string_view p1) {
    return "e=1&pid=314&cid=" + shared::win::ReadComputerId() + "&did=dl-9&p1=" + std::string(p1);
}

TEST(SetupStep, KeyResolvedDownloadedRunAndTheNewCopyChosen) {
    SetupStepRun run("BrokerKey");
    run.state.chosenCopies = {"c:\\earlier choice"};
    ASSERT_EQ(run.Run(), SetupOutcome::GoOn);
    EXPECT_EQ(run.state.chosenCopies, std::vector<std::string>{run.InstalledFolder()});
    EXPECT_TRUE(run.state.chosenBySetup);
    EXPECT_TRUE(run.SetupRan());
    EXPECT_TRUE(run.checkedWhileHeld);
    EXPECT_NE(run.checkedFile.find(L"\\mt4-"), std::wstring::npos) << run.checkedFile;
    EXPECT_FALSE(run.SetupFileLeft());
    EXPECT_EQ(run.state.progressText, L"Downloading MetaTrader 4...");
    EXPECT_TRUE(run.state.progressCodeSwitch);
    EXPECT_TRUE(run.Messages().empty()) << test_support::Describe(run.Messages()).c_str();

    const auto requests = run.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/appstore/GetMT4DownloadLocation.aspx");
    EXPECT_EQ(requests[0].body, "BrokerKey");
    EXPECT_EQ(requests[1].target, "/files/mt4setup.exe");
    EXPECT_EQ(requests[2].path, "/notify.aspx");
    EXPECT_EQ(requests[2].query, PackageQuery("BrokerKey"));
}

// A copy known only by its uninstall entry comes as that entry gives it,
// lowered.
TEST(SetupStep, CopyFoundByItsUninstallEntryAlone) {
    SetupStepRun run("http://127.0.0.1/files/mt4setup.exe");
    ScopedEnvironment uninstallOnly(L"TRADER_FAKE_SETUP_UNINSTALL_ONLY", L"1");
    ASSERT_EQ(run.Run(), SetupOutcome::GoOn);
    EXPECT_EQ(run.state.chosenCopies,
              std::vector<std::string>{shared::AsciiLowered(run.InstalledFolder())});
    EXPECT_TRUE(run.state.chosenBySetup);
    // A full URL needs no location service.
    const auto requests = run.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/files/mt4setup.exe");
    EXPECT_EQ(requests[1].query, PackageQuery("http://127.0.0.1/files/mt4setup.exe"));
}

TEST(SetupStep, BrokerChoiceGivesTheLocationAndTheNotificationsP1) {
    SetupStepRun run("Ask!");
    run.brokerAnswer = "broker-2&x=1";
    ASSERT_EQ(run.Run(), SetupOutcome::GoOn);
    EXPECT_EQ(run.brokerChoices, 1);
    const auto requests = run.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, "broker-2&x=1");
    EXPECT_EQ(requests[2].query, PackageQuery("broker-2&x=1"));
}

TEST(SetupStep, NothingDownloadedWithoutLocationOrWhenSkipped) {
    const struct {
        const char* location;
        std::optional<std::string> brokerAnswer;
        SetupOutcome outcome;
        int brokerChoices;
    } cases[] = {
        {"", std::nullopt, SetupOutcome::GoOn, 0},
        {"ASK!", "SKIP!", SetupOutcome::GoOn, 1},
        {"ask!", "skip!", SetupOutcome::GoOn, 1},
        // The broker dialog closed without a choice ends the run.
        {"ask!", std::nullopt, SetupOutcome::Abort, 1},
    };
    for (const auto& c : cases) {
        SetupStepRun run(c.location);
        run.state.chosenCopies = {"c:\\kept"};
        run.brokerAnswer = c.brokerAnswer;
        EXPECT_EQ(run.Run(), c.outcome) << c.location;
        EXPECT_EQ(run.brokerChoices, c.brokerChoices) << c.location;
        EXPECT_TRUE(run.Requests().empty()) << c.location;
        EXPECT_TRUE(run.Messages().empty()) << c.location;
        EXPECT_FALSE(run.SetupRan()) << c.location;
        EXPECT_EQ(run.state.chosenCopies, std::vector<std::string>{"c:\\kept"});
        EXPECT_FALSE(run.state.chosenBySetup);
    }
}

TEST(SetupStep, EachFailureShowsItsMessageAndAborts) {
    const std::string notFound = R"({"routes": [
        {"path": "/appstore/GetMT4DownloadLocation.aspx", "method": "POST",
         "response": {"status": 404, "body": "http://127.0.0.1/files/mt4setup.exe"}}]})";
    const std::string emptyAnswer = R"({"routes": [
        {"path": "/appstore/GetMT4DownloadLocation.aspx", "method": "POST",
         "response": {"status": 200}}]})";
    const std::string missingSetup = R"({"routes": [
        {"path": "/appstore/GetMT4DownloadLocation.aspx", "method": "POST",
         "response": {"body": "http://127.0.0.1/files/gone.exe"}},
        {"path": "/files/gone.exe", "response": {"status": 404, "body": "MZ"}}]})";
    const struct {
        const char* name;
        std::string location;
        std::string routes;  // empty: the run's own
        bool setupInstalls;
        long trustAnswer;
        const wchar_t* caption;
        const wchar_t* text;
        bool setupRuns;
    } cases[] = {
        {"service 404", "BrokerKey", notFound, true, 0, L"Installer error",
         L"Unable to establish the download location", false},
        {"empty answer", "BrokerKey", emptyAnswer, true, 0, L"Installer error",
         L"Unable to establish the download location", false},
        {"download 404", "BrokerKey", missingSetup, true, 0, L"Installer error",
         L"Unable to download the installer", false},
        // The stub speaks no TLS: the https address goes nowhere else.
        {"https url", "https://127.0.0.1/files/mt4setup.exe", "", true, 0, L"Installer error",
         L"Unable to download the installer", false},
        {"unsplittable url", "x://", "", true, 0, L"Installer error",
         L"Unable to download the installer", false},
        {"not signed", "BrokerKey", "", true, static_cast<long>(0x800B0100), L"Installer error",
         L"Unable to run the installer", false},
        {"setup cancelled", "BrokerKey", "", false, 0, L"Installation aborted",
         L"Installation aborted", true},
    };
    for (const auto& c : cases) {
        SetupStepRun run(c.location, c.setupInstalls);
        if (!c.routes.empty()) run.Serve(c.routes);
        run.trustAnswer = c.trustAnswer;
        run.state.chosenCopies = {"c:\\kept"};
        EXPECT_EQ(run.Run(), SetupOutcome::Abort) << c.name;
        const auto shown = run.Messages();
        ASSERT_EQ(shown.size(), 1u) << c.name << test_support::Describe(shown).c_str();
        EXPECT_EQ(shown[0].caption, c.caption) << c.name;
        EXPECT_NE(shown[0].text.find(c.text), std::wstring::npos) << c.name;
        EXPECT_EQ(shown[0].icon, IconKind::Warning) << c.name;
        EXPECT_EQ(shown[0].owner, nullptr) << c.name;
        EXPECT_EQ(run.SetupRan(), c.setupRuns) << c.name;
        EXPECT_FALSE(run.SetupFileLeft()) << c.name;
        EXPECT_EQ(run.state.chosenCopies, std::vector<std::string>{"c:\\kept"}) << c.name;
        EXPECT_FALSE(run.state.chosenBySetup) << c.name;
        for (const auto& request : run.Requests()) {
            EXPECT_NE(request.path, "/notify.aspx") << c.name;
        }
    }
}

// The real signature check: the stand-in setup is not signed, so it never
// starts.
TEST(SetupStep, UnsignedSetupIsNotStartedBySystemCheck) {
    SetupStepRun run("BrokerKey");
    run.system.verifyTrust = shared::win::VerifyFileSignature;
    EXPECT_EQ(run.Run(), SetupOutcome::Abort);
    const auto shown = run.Messages();
    ASSERT_EQ(shown.size(), 1u) << test_support::Describe(shown).c_str();
    EXPECT_EQ(shown[0].text, L"Unable to run the installer for MetaTrader 4");
    EXPECT_FALSE(run.SetupRan());
    EXPECT_FALSE(run.SetupFileLeft());
    EXPECT_TRUE(run.state.chosenCopies.empty());
}

TEST(WebNotification, QueryAndP1WaitedOrInBackground) {
    test_support::HttpStub stub(R"({"routes": [{"path": "/n", "response": {"body": "ok"}}]})");
    test_support::TempFolder folder;
    folder.WriteFile(L"install.ini",
                     "[Info]\r\nPackageId=77\r\nDownloadId=abc\r\n[Messages]\r\n"
                     "MessageUrl1=http://127.0.0.1:1/n\r\nMessageUrl3=http://127.0.0.1/n?v=2\r\n"
                     "MessageUrl2=not a url\r\n");
    InstallerState state;
    state.script = installer::script::InstallScript(app_test::Narrow(folder / L"install.ini"));
    const std::string cid = shared::win::ReadComputerId();

    SendWebNotificationOnPort(state, installer::script::keys::MessageUrl3, "",
                              NotificationWait::UntilDone, stub.port());
    SendWebNotificationOnPort(state, installer::script::keys::MessageUrl3, "a b&c",
                              NotificationWait::UntilDone, stub.port());
    // Neither sent: no URL, and no key.
    SendWebNotificationOnPort(state, installer::script::keys::MessageUrl2, "x",
                              NotificationWait::UntilDone, stub.port());
    SendWebNotificationOnPort(state, installer::script::keys::WebPage3, "x",
                              NotificationWait::UntilDone, stub.port());
    auto requests = stub.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/n?v=2&pid=77&cid=" + cid + "&did=abc");
    EXPECT_EQ(requests[1].query, "v=2&pid=77&cid=" + cid + "&did=abc&p1=a%20b&c");
    EXPECT_EQ(requests[0].Header("User-Agent"), "olvex");

    // The background one returns at once and arrives later.
    stub.ClearRequests();
    SendWebNotificationOnPort(state, installer::script::keys::MessageUrl1, "",
                              NotificationWait::Background, stub.port());
    ASSERT_TRUE(app_test::WaitUntil([&] { return stub.Requests().size() == 1; }, 10s));
    EXPECT_EQ(stub.Requests()[0].target, "/n?pid=77&cid=" + cid + "&did=abc");
}

}  // namespace
