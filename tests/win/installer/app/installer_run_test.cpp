// The installer program run as a user starts it, with a copy on its command
// line: the checks before the installation, the install itself, the result
// messages, the follow-up programs, the Navigator refresh of running
// terminals, the end-of-run marker and the COM registration switches.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <string>

#include "shared/path_hash.h"
#include "shared/win/file_system_redirection.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_handle.h"
#include "shared/win/unique_hkey.h"
#include "tests/support/halden_library.h"
#include "tests/support/registry_override.h"
#include "tests/support/ui_driver.h"
#include "tests/win/installer/app/copy_dialog_access.h"
#include "tests/win/installer/app/installer_process.h"

namespace {

using namespace app_test;
using test_support::Answer;
using test_support::DialogMatch;
using test_support::DialogRecord;
using test_support::DialogScript;
using test_support::IconKind;
using test_support::UiDriver;

constexpr std::uint32_t kRefreshCode = 12349;

const DialogMatch kSuccess{.caption = L"Install successful"};
const DialogMatch kError{.caption = L"Install failed"};

// A package that places one expert; `more` adds lines or sections.
std::string Script(const std::string& more = "") {
    return "[Info]\r\nCaption=Sample Trading Tools\r\n" + more +
           "\r\n[Directories]\r\nMQL4=\r\nMQL4\\Experts=\r\n"
           "[Install]\r\nSampleExpert.ex4=MQL4\\Experts\r\n";
}

struct RunOutcome {
    DWORD exitCode = 0;
    std::vector<DialogRecord> dialogs;
    std::vector<DialogRecord> unexpected;
    std::wstring report;
};

// The package's title: the progress window's, which comes and goes (and may
// be gone before its text is read), and the copy-selection dialog's, which
// these runs must not show (a run left waiting in it fails by its time-out).
const DialogMatch kPackageWindow{.caption = L"Sample Trading Tools"};
// A window that closed before the driver could read it, as a short-lived
// progress window may.
const DialogMatch kVanishedWindow{.caption = L"", .textContains = L""};

// Runs the installer to its end, answering dialogs from `script`; windows
// with the package's title are left alone.
RunOutcome RunInstaller(const PackageFolder& package, const std::wstring& commandTail,
                        DialogScript script) {
    script.ExpectEvery(kPackageWindow, Answer::Leave());
    script.ExpectEvery(kVanishedWindow, Answer::Leave());
    InstallerRun run(package, commandTail);
    UiDriver driver(run.processId(), std::move(script));
    const auto code = run.WaitForExit(30s);
    driver.Stop();
    RunOutcome result{code.value_or(~0u), driver.Dialogs(), driver.Unexpected(), driver.Report()};
    if (!code) ADD_FAILURE() << "the installer did not end\n" << result.report;
    std::erase_if(result.dialogs, [](const DialogRecord& d) {
        return (kPackageWindow.Matches(d.caption, d.text, d.icon) ||
                kVanishedWindow.Matches(d.caption, d.text, d.icon)) &&
               d.buttons.empty();
    });
    return result;
}

const DialogRecord* Find(const RunOutcome& run, const DialogMatch& match) {
    for (const DialogRecord& dialog : run.dialogs) {
        if (match.Matches(dialog.caption, dialog.text, dialog.icon)) return &dialog;
    }
    return nullptr;
}

TEST(InstallerRun, CommandLineCopyInstallsWithoutDialogsAndRefreshesEveryTerminal) {
    test_support::TempFolder root;
    CopyFolder chosen(root.path(), L"chosen");
    CopyFolder elsewhere(root.path(), L"elsewhere");
    RunningTerminal terminal(elsewhere, 123456);
    // A package's own experts.ini would bring the DLL-import notice in the
    // dialog; a copy named on the command line gets none.
    PackageFolder package(Script() + "experts.ini=config\r\n");
    package.Write(L"SampleExpert.ex4", "expert");
    package.Write(L"experts.ini", "[Experts]\r\nAllowDllImport=1\r\n");

    DialogScript script;
    script.Expect(kSuccess, Answer::Button(IDOK));
    const RunOutcome run = RunInstaller(package, chosen.path(), std::move(script));

    EXPECT_EQ(run.exitCode, 0u);
    ASSERT_EQ(run.dialogs.size(), 1u) << run.report;
    const DialogRecord& success = run.dialogs[0];
    EXPECT_EQ(success.text, kSuccessText);
    EXPECT_EQ(success.icon, IconKind::Information);
    EXPECT_EQ(success.owner, nullptr);
    EXPECT_EQ(chosen.Read(L"MQL4\\Experts\\SampleExpert.ex4"), "expert");
    EXPECT_TRUE(chosen.Has(L"config\\experts.ini"));
    EXPECT_FALSE(elsewhere.Has(L"MQL4"));

    // The terminal that was not chosen is asked all the same, by its own
    // folder's registered name.
    const auto refresh = terminal.WaitForInternalMessage(kRefreshCode, 5s);
    ASSERT_TRUE(refresh.has_value());
    EXPECT_EQ(refresh->lParam, ::RegisterWindowMessageW(elsewhere.path().c_str()));
    EXPECT_EQ(refresh->text, "navigator refreshed");
}

TEST(InstallerRun, FailedCopyShowsTheErrorOnceAndStillGetsTheEndOfRunMarker) {
    test_support::TempFolder root;
    CopyFolder chosen(root.path(), L"chosen");
    CopyFolder elsewhere(root.path(), L"elsewhere");
    RunningTerminal terminal(elsewhere, 55);
    PackageFolder package(Script("InfoDisable=1\r\n") + "Missing.ex4=MQL4\r\n");
    package.Write(L"SampleExpert.ex4", "expert");

    DialogScript script;
    script.Expect({.caption = L"File missing from installation"}, Answer::Button(IDOK));
    script.Expect(kError, Answer::Button(IDOK));
    const RunOutcome run = RunInstaller(package, chosen.path(), std::move(script));

    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(run.unexpected.empty()) << run.report;
    const DialogRecord* error = Find(run, kError);
    ASSERT_NE(error, nullptr) << run.report;
    EXPECT_EQ(error->text, kErrorText);
    EXPECT_EQ(error->icon, IconKind::Error);
    EXPECT_EQ(error->owner, nullptr);
    EXPECT_EQ(Find(run, kSuccess), nullptr);
    EXPECT_EQ(chosen.TerminalSetting(L"LastScanHash"),
              Wide(shared::InstallationMarkerText(chosen.narrow())));
    // No refresh after a failed run.
    EXPECT_FALSE(terminal.WaitForInternalMessage(kRefreshCode, 500ms).has_value());
}

TEST(InstallerRun, AScriptThatCannotBeReadStopsTheRunWithAnError) {
    const struct {
        const char* name;
        bool folderInItsPlace;  // else no install.ini at all
    } cases[] = {{"missing", false}, {"a folder of that name", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempFolder root;
        CopyFolder chosen(root.path(), L"chosen");
        PackageFolder package(Script());
        package.Write(L"SampleExpert.ex4", "expert");
        const std::wstring scriptPath = package.path() + L"install.ini";
        ASSERT_TRUE(::DeleteFileW(scriptPath.c_str()));
        if (c.folderInItsPlace) ASSERT_TRUE(::CreateDirectoryW(scriptPath.c_str(), nullptr));

        const DialogMatch error{.caption = L"Install failed",
                                .textContains = L"The installation script was not found"};
        DialogScript script;
        script.Expect(error, Answer::Leave());
        InstallerRun run(package, chosen.path());
        UiDriver driver(run.processId(), std::move(script));
        const auto shown = driver.WaitForDialog(error, 20s);
        ASSERT_TRUE(shown.has_value()) << driver.Report();
        EXPECT_NE(shown->text.find(scriptPath), std::wstring::npos) << shown->text;
        EXPECT_EQ(shown->icon, IconKind::Error);
        EXPECT_EQ(shown->owner, nullptr);
        // System-modal: the box stays in front of every window.
        EXPECT_TRUE(::GetWindowLongW(shown->window, GWL_EXSTYLE) & WS_EX_TOPMOST);
        test_support::PressButton(shown->window, IDOK);
        const auto code = run.WaitForExit();
        driver.Stop();
        ASSERT_TRUE(code.has_value());
        EXPECT_NE(*code, 0u);
        EXPECT_TRUE(driver.Unexpected().empty()) << driver.Report();
        EXPECT_FALSE(chosen.Has(L"MQL4"));
        EXPECT_FALSE(chosen.TerminalSetting(L"LastScanHash").has_value());
    }
}

// Redirection is off for the file work alone, and that is where "system64"
// is resolved: the file reaches the native system folder, not the 32-bit one.
TEST(InstallerRun, ASystem64FileLandsInTheNativeSystemFolder) {
    const std::wstring name = L"native-probe-" + std::to_wstring(::GetCurrentProcessId()) + L".dll";
    wchar_t system[MAX_PATH] = {};
    wchar_t wow64[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    const bool redirected = ::GetSystemWow64DirectoryW(wow64, MAX_PATH) != 0;
    const std::wstring native = std::wstring(system) + L"\\" + name;
    const std::wstring wow64Path = std::wstring(wow64) + L"\\" + name;
    test_support::TempFolder root;
    CopyFolder chosen(root.path(), L"chosen");
    PackageFolder package(Script() + Narrow(name) + "=system64\r\n");
    package.Write(L"SampleExpert.ex4", "expert");
    package.Write(name, "native library");

    DialogScript script;
    script.Expect(kSuccess, Answer::Button(IDOK));
    const RunOutcome run = RunInstaller(package, chosen.path(), std::move(script));

    const shared::win::FileSystemRedirectionOff seeFoldersAsTheyAre;
    const bool inNative = ::GetFileAttributesW(native.c_str()) != INVALID_FILE_ATTRIBUTES;
    const bool inWow64 =
        redirected && ::GetFileAttributesW(wow64Path.c_str()) != INVALID_FILE_ATTRIBUTES;
    ::DeleteFileW(native.c_str());
    if (redirected) ::DeleteFileW(wow64Path.c_str());
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(run.unexpected.empty()) << run.report;
    EXPECT_TRUE(inNative);
    EXPECT_FALSE(inWow64);
}

TEST(InstallerRun, PackageTextsReplaceOrSilenceTheResultMessage) {
    const struct {
        std::string texts;
        std::optional<std::wstring> caption;  // none: no message at all
        std::wstring text;
    } cases[] = {
        {"Success=\r\n", std::nullopt, L""},
        {"SuccessCaption=\r\n", std::nullopt, L""},
        {"SuccessCaption=Placeholder\r\n", L"Install successful", kSuccessText},
        {"Success=Done.~~Restart MetaTrader.\r\nSuccessCaption=Sample\r\n", L"Sample",
         L"Done.\r\rRestart MetaTrader."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts);
        test_support::TempFolder root;
        CopyFolder chosen(root.path(), L"chosen");
        PackageFolder package(Script() + "[Text]\r\n" + c.texts);
        package.Write(L"SampleExpert.ex4", "expert");
        DialogScript script;
        if (c.caption) script.Expect({.caption = *c.caption}, Answer::Button(IDOK));
        const RunOutcome run = RunInstaller(package, chosen.path(), std::move(script));
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(chosen.Has(L"MQL4\\Experts\\SampleExpert.ex4"));
        EXPECT_TRUE(run.unexpected.empty()) << run.report;
        if (c.caption) {
            ASSERT_EQ(run.dialogs.size(), 1u) << run.report;
            EXPECT_EQ(run.dialogs[0].text, c.text);
        } else {
            EXPECT_TRUE(run.dialogs.empty()) << run.report;
        }
    }
}

// Refused terms end the run before anything is installed; accepted ones let
// it go on to the copy on the command line.
TEST(InstallerRun, TermsDecideWhetherTheRunGoesOn) {
    const DialogMatch kTerms{.caption = L"Terms and conditions"};
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        test_support::TempFolder root;
        CopyFolder chosen(root.path(), L"chosen");
        PackageFolder package(Script("\r\n[Licensing]\r\nAgreementUrl=terms.html\r\n"));
        package.Write(L"SampleExpert.ex4", "expert");
        package.Write(L"terms.html", "<html><body>Terms</body></html>");
        DialogScript script;
        script.Expect(kTerms, Answer::ButtonText(accept ? L"I agree" : L"Cancel"));
        if (accept) script.Expect(kSuccess, Answer::Button(IDOK));
        const RunOutcome run = RunInstaller(package, chosen.path(), std::move(script));

        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(run.unexpected.empty()) << run.report;
        ASSERT_NE(Find(run, kTerms), nullptr) << run.report;
        EXPECT_EQ(Find(run, kTerms)->owner, nullptr);
        EXPECT_EQ(chosen.Has(L"MQL4\\Experts\\SampleExpert.ex4"), accept);
        EXPECT_EQ(Find(run, kSuccess) != nullptr, accept) << run.report;
    }
}

TEST(InstallerRun, DotNetCheckAsksOnlyWhenTheRequiredVersionIsMissing) {
    const wchar_t* const ndp = L"SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\";
    const struct {
        int versionCheck;
        const wchar_t* presentFolder;  // made present for the case
        std::optional<int> answer;     // none: no question expected
        std::wstring version;          // as the question writes it
        bool installs;
    } cases[] = {
        {250, nullptr, std::nullopt, L"", true},
        {350, L"v3.5", std::nullopt, L"", true},
        {200, nullptr, IDNO, L"2.00", false},
        {300, nullptr, IDYES, L"3.00", true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.versionCheck);
        if (c.answer) {
            const auto folder =
                std::wstring(ndp) + (c.versionCheck == 200 ? L"v2.0.50727" : L"v3.0");
            shared::win::UniqueHkey existing;
            if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, folder.c_str(), 0, KEY_READ,
                                existing.receive()) == ERROR_SUCCESS) {
                // The prefix has this version: the check must pass unasked.
                c.answer.reset();
                c.installs = true;
            }
        }
        std::optional<test_support::RegistryValueOverride> present;
        if (c.presentFolder) {
            present.emplace(HKEY_LOCAL_MACHINE, std::wstring(ndp) + c.presentFolder, L"Install");
            present->SetString(L"1");
        }
        test_support::TempFolder root;
        CopyFolder chosen(root.path(), L"chosen");
        PackageFolder package(
            Script() + "[DotNet]\r\nVersionCheck=" + std::to_string(c.versionCheck) + "\r\n");
        package.Write(L"SampleExpert.ex4", "expert");
        const DialogMatch question{.caption = L".NET Framework"};
        DialogScript script;
        if (c.answer) script.Expect(question, Answer::Button(*c.answer));
        if (c.installs) script.Expect(kSuccess, Answer::Button(IDOK));
        const RunOutcome run = RunInstaller(package, chosen.path(), std::move(script));

        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(run.unexpected.empty()) << run.report;
        EXPECT_EQ(chosen.Has(L"MQL4\\Experts\\SampleExpert.ex4"), c.installs);
        const DialogRecord* asked = Find(run, question);
        ASSERT_EQ(asked != nullptr, c.answer.has_value()) << run.report;
        if (asked) {
            EXPECT_EQ(asked->text,
                      L"This software requires version " + c.version +
                          L" of the Microsoft .NET Framework, which does not appear to be "
                          L"present. You can install this software, but it may not work until "
                          L"the .NET Framework is installed.\r\n\r\nContinue anyway?");
            EXPECT_EQ(asked->icon, IconKind::Question);
            ASSERT_EQ(asked->buttons.size(), 2u);
            EXPECT_EQ(asked->buttons[0].id, IDYES);
            EXPECT_EQ(asked->buttons[1].id, IDNO);
        }
    }
}

TEST(InstallerRun, FollowUpProgramsRunInOrderEachWaitedForBeforeTheMessage) {
    test_support::TempFolder root;
    CopyFolder chosen(root.path(), L"chosen");
    const std::wstring log = root / L"followups.txt";
    const std::wstring helper = test_support::BinFolder() + L"app_follow_up_helper.exe";
    const std::wstring second = root / L"second_helper.exe";
    ASSERT_TRUE(::CopyFileW(helper.c_str(), second.c_str(), FALSE));
    // The first program takes its time; the second must still come after it.
    // A program that does not exist is passed over without a message.
    PackageFolder package(Script() + "[Run]\r\n" + Narrow(helper) + "=\"" + Narrow(log) +
                          "\" first 400\r\nC:\\no\\such\\program.exe=x\r\n" + Narrow(second) +
                          "=\"" + Narrow(log) + "\" second 0\r\n");
    package.Write(L"SampleExpert.ex4", "expert");

    DialogScript script;
    script.Expect(kSuccess, Answer::Leave());
    script.ExpectEvery(kPackageWindow, Answer::Leave());
    script.ExpectEvery(kVanishedWindow, Answer::Leave());
    InstallerRun run(package, chosen.path());
    UiDriver driver(run.processId(), std::move(script));
    const auto success = driver.WaitForDialog(kSuccess, 30s);
    ASSERT_TRUE(success.has_value()) << driver.Report();
    std::string lines;
    {
        shared::win::UniqueHandle file(::CreateFileW(log.c_str(), GENERIC_READ,
                                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                     OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(file.valid());
        char buffer[256] = {};
        DWORD read = 0;
        ::ReadFile(file.get(), buffer, sizeof buffer - 1, &read, nullptr);
        lines.assign(buffer, read);
    }
    EXPECT_EQ(lines, "first\r\nsecond\r\n");
    test_support::PressButton(success->window, IDOK);
    EXPECT_EQ(run.WaitForExit(), 0u);
    EXPECT_TRUE(driver.Unexpected().empty()) << driver.Report();
}

TEST(InstallerRun, SetupOnlyPackageInstallsNothing) {
    test_support::TempFolder root;
    CopyFolder chosen(root.path(), L"chosen");
    PackageFolder package(Script("MT4Only=1\r\n"));
    package.Write(L"SampleExpert.ex4", "expert");
    const RunOutcome run = RunInstaller(package, chosen.path(), {});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(run.dialogs.empty()) << run.report;
    EXPECT_FALSE(chosen.Has(L"MQL4"));
}

// The class's keys below HKLM or HKCU Software\Classes.
std::optional<std::wstring> ClassValue(HKEY hive, const std::wstring& key) {
    wchar_t value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    if (::RegGetValueW(hive, (L"Software\\Classes\\" + key).c_str(), nullptr, RRF_RT_REG_SZ,
                       nullptr, value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(value);
}

// Runs the installer with a switch: its normal flow shows the dialog first
// (the switch is no folder), which the test closes.
DWORD RunWithSwitch(const PackageFolder& package, const std::wstring& switchText) {
    DialogScript script;
    script.Expect(CopyDialogMatch(), Answer::Leave());
    InstallerRun run(package, switchText);
    UiDriver driver(run.processId(), std::move(script));
    const auto dialog = driver.WaitForDialog(CopyDialogMatch(), 20s);
    if (!dialog) {
        ADD_FAILURE() << "no copy-selection dialog\n" << driver.Report();
        return ~0u;
    }
    test_support::PressButton(dialog->window, IDCANCEL);
    const auto code = run.WaitForExit();
    EXPECT_TRUE(driver.Unexpected().empty()) << driver.Report();
    return code.value_or(~0u);
}

TEST(InstallerRun, RegistrationSwitchesWriteAndRemoveTheClassAfterTheRun) {
    const std::wstring classKey = L"CLSID\\{04B3AE66-673B-4A88-AEB3-F724ECF6F20B}";
    const struct {
        const wchar_t* registerSwitch;
        const wchar_t* unregisterSwitch;
        HKEY hive;
        HKEY otherHive;
    } cases[] = {
        {L"/RegServer", L"/UnregServer", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER},
        {L"-RegServerPerUser", L"-unregserverperuser", HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registerSwitch);
        PackageFolder package(Script());
        EXPECT_EQ(RunWithSwitch(package, c.registerSwitch), 0u);
        EXPECT_EQ(ClassValue(c.hive, classKey + L"\\LocalServer32"),
                  L"\"" + package.program() + L"\"");
        EXPECT_EQ(ClassValue(c.hive, classKey), L"WBCustomizer");
        EXPECT_EQ(ClassValue(c.hive, L"Tarnwick.WBCustomizer\\CLSID"),
                  L"{04B3AE66-673B-4A88-AEB3-F724ECF6F20B}");
        EXPECT_EQ(ClassValue(c.hive, L"Tarnwick.WBCustomizer\\CurVer"), L"Tarnwick.WBCustomizer.1");
        EXPECT_EQ(ClassValue(c.hive, L"Tarnwick.WBCustomizer.1\\CLSID"),
                  L"{04B3AE66-673B-4A88-AEB3-F724ECF6F20B}");
        EXPECT_EQ(ClassValue(c.hive, L"AppID\\{E1D004BC-0979-472C-BEDE-009E80551A73}"),
                  L"Tarnwick");
        EXPECT_FALSE(ClassValue(c.otherHive, classKey).has_value());
        if (c.hive == HKEY_LOCAL_MACHINE) {
            const GUID library = {
                0x4E743D78, 0xBB8A, 0x478A, {0xA1, 0x2F, 0x75, 0xEF, 0x0F, 0xFD, 0x65, 0x33}};
            shared::win::UniqueBstr path;
            ASSERT_EQ(::QueryPathOfRegTypeLib(library, 1, 0, 0, path.receive()), S_OK);
            EXPECT_EQ(std::wstring(shared::win::ViewOf(path.get())), package.program());
        }

        EXPECT_EQ(RunWithSwitch(package, c.unregisterSwitch), 0u);
        EXPECT_FALSE(ClassValue(c.hive, classKey).has_value());
        EXPECT_FALSE(ClassValue(c.hive, L"Tarnwick.WBCustomizer\\CLSID").has_value());
        EXPECT_FALSE(ClassValue(c.hive, L"Tarnwick.WBCustomizer.1\\CLSID").has_value());
    }
}

}  // namespace
