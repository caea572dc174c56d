// The copy-selection dialog of the installer program, driven as a user
// would: the copies it finds on the machine (the test prefix plays the
// machine), the package's title and icon, selecting, finding a folder by
// hand, Select all, Invert, Install and closing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "shared/path_hash.h"
#include "tests/support/halden_library.h"
#include "tests/support/http_stub.h"
#include "tests/support/registry_override.h"
#include "tests/support/ui_driver.h"
#include "tests/win/installer/app/copy_dialog_access.h"
#include "tests/win/installer/app/folder_chooser_driver.h"
#include "tests/win/installer/app/installer_process.h"
#include "tests/win/installer/app/screenshot.h"

namespace {

using namespace app_test;
using test_support::Answer;
using test_support::DialogMatch;
using test_support::DialogRecord;
using test_support::DialogScript;
using test_support::IconKind;
using test_support::UiDriver;

const DialogMatch kSuccess{.caption = L"Install successful"};
const DialogMatch kError{.caption = L"Install failed"};
const DialogMatch kChooser{.textContains =
                               L"Choose the MetaTrader folder (containing terminal.exe)"};
const DialogMatch kNotMetaTrader{.caption = L"Not MetaTrader"};

constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TarnwickDialogTest";
constexpr wchar_t kSharedDllsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\SharedDlls";

// A package placing one expert; without [Directories], so a copy without an
// MQL4 folder fails.
std::string Script(const std::string& info = "", const std::string& more = "") {
    return "[Info]\r\nCaption=Sample Trading Tools\r\n" + info +
           "[Install]\r\nSampleExpert.ex4=MQL4\\Experts\r\n" + more;
}

PackageFolder MakePackage(const std::string& script) {
    PackageFolder package(script);
    package.Write(L"SampleExpert.ex4", "expert");
    return package;
}

// A copy with the MQL4 folders the package needs.
void PrepareForInstall(const CopyFolder& copy) {
    ::CreateDirectoryW((copy.path() + L"\\MQL4").c_str(), nullptr);
    ::CreateDirectoryW((copy.path() + L"\\MQL4\\Experts").c_str(), nullptr);
}

bool Installed(const CopyFolder& copy) {
    return copy.Has(L"MQL4\\Experts\\SampleExpert.ex4");
}

// The installer started without a copy, with its dialog open for the test.
class OpenDialog {
  public:
    // `caption`: the package's title, which the progress window shows too.
    explicit OpenDialog(const PackageFolder& package, DialogScript script = {},
                        const DialogMatch& dialogMatch = CopyDialogMatch(),
                        const std::wstring& caption = L"Sample Trading Tools")
        : run_(package, L""),
          driver_(run_.processId(), Prepared(std::move(script), dialogMatch, caption)) {
        if (auto dialog = driver_.WaitForDialog(dialogMatch, 20s)) window_ = dialog->window;
    }
    HWND window() const { return window_; }
    UiDriver& driver() { return driver_; }
    InstallerRun& run() { return run_; }

    // Presses a dialog button and waits for the message box it brings.
    std::optional<DialogRecord> PressFor(int button, const DialogMatch& expected) {
        test_support::PressButton(window_, button);
        return driver_.WaitForDialog(expected, 10s);
    }

    // Find, then the given answer to the folder chooser.
    bool Find(const ChooserChoice& choice) {
        const auto chooser = PressFor(kFindButton, kChooser);
        if (!chooser) return false;
        EXPECT_EQ(chooser->owner, nullptr);
        return AnswerFolderChooser(chooser->window, choice);
    }

    // Closes the dialog and waits for the end of the run.
    std::optional<DWORD> Cancel() {
        test_support::PressButton(window_, IDCANCEL);
        return run_.WaitForExit();
    }

  private:
    static DialogScript Prepared(DialogScript script, const DialogMatch& dialogMatch,
                                 const std::wstring& caption) {
        script.Expect(dialogMatch, Answer::Leave());
        // The progress window comes and goes, and may be gone before its
        // text (or even its title) is read.
        script.ExpectEvery({.caption = caption}, Answer::Leave());
        script.ExpectEvery({.caption = L"", .textContains = L""}, Answer::Leave());
        script.ExpectEvery(kChooser, Answer::Leave());
        return script;
    }
    InstallerRun run_;
    UiDriver driver_;
    HWND window_ = nullptr;
};

std::wstring ControlText(HWND dialog, int id) {
    wchar_t text[1024] = {};
    ::GetDlgItemTextW(dialog, id, text, 1024);
    return text;
}

TEST(CopyDialog, ListsEveryCopyFoundWithThePackagesTitleAndIcon) {
    test_support::TempFolder root;
    CopyFolder running(root.path(), L"running");
    RunningTerminal terminal(running, 123456);
    CopyFolder inProgramFiles(ProgramFilesFolder(), L"TarnwickTest Alpha");
    CopyFolder notACopy(ProgramFilesFolder(), L"TarnwickTest NoHelpFile",
                        CopyFolder::Kind::NotACopy);
    CopyFolder viaUninstall(root.path(), L"viaUninstall");
    CopyFolder viaShared(root.path(), L"viaShared");
    test_support::RegistryValueOverride uninstall(HKEY_LOCAL_MACHINE, kUninstallKey,
                                                  L"UninstallString", KEY_WOW64_32KEY);
    uninstall.SetString(viaUninstall.path() + L"\\Uninstall.exe");
    test_support::RegistryValueOverride shared(
        HKEY_LOCAL_MACHINE, kSharedDllsKey, viaShared.path() + L"\\Uninstall.exe", KEY_WOW64_32KEY);
    shared.SetString(L"1");
    PackageFolder package = MakePackage(Script());
    ::CopyFileW((test_support::BinFolder() + L"app_terminal.ico").c_str(),
                (package.path() + L"terminal.ico").c_str(), FALSE);

    OpenDialog open(package);
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();

    wchar_t caption[256] = {};
    ::GetWindowTextW(dialog, caption, 256);
    EXPECT_STREQ(caption, L"Sample Trading Tools");
    const std::pair<int, std::wstring> texts[] = {
        {kPackageTitle, L"Sample Trading Tools"},
        {kInstruction, kInstructionText},
        {kCopyFrame, L"Choose copies of MetaTrader"},
        {kFindButton, L"Find MetaTrader"},
        {kInstallButton, L"Install"},
        {kSelectAllButton, L"Select all"},
        {kInvertButton, L"Invert"},
        {kAdvertHost, L""},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(ControlText(dialog, id), text) << id;
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, kAdvertHost)));
    // Sorted, a click toggles an entry, notifies the dialog; framed (the
    // dialog turns the border into a sunken edge). The scroll bar shows only
    // when the entries need it.
    HWND list = ::GetDlgItem(dialog, kCopyList);
    const LONG listStyle = ::GetWindowLongW(list, GWL_STYLE);
    const LONG wanted = LBS_SORT | LBS_MULTIPLESEL | LBS_NOTIFY;
    EXPECT_EQ(listStyle & wanted, wanted);
    EXPECT_TRUE((listStyle & WS_BORDER) ||
                (::GetWindowLongW(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE));
    EXPECT_EQ(::GetWindowLongW(::GetDlgItem(dialog, kPackageIcon), GWL_STYLE) & SS_TYPEMASK,
              SS_OWNERDRAW);
    EXPECT_NE(::GetPropW(dialog, L"Icon"), nullptr);
    EXPECT_NE(::GetPropW(dialog, L"CallbackPointer"), nullptr);

    // Sorted by text; the running terminal is labelled with its account.
    const std::vector<std::wstring> expected = {
        L"#123456: " + running.path(),
        inProgramFiles.path(),
        viaShared.path(),
        viaUninstall.path(),
    };
    EXPECT_EQ(ListEntries(dialog), expected);
    EXPECT_EQ(ListSelection(dialog), std::vector<bool>(4, false));
    EXPECT_TRUE(InstallEnabled(dialog));
    EXPECT_TRUE(SaveScreenshot(dialog, L"copy-selection-dialog"));

    EXPECT_EQ(open.Cancel(), 0u);
    EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();
    EXPECT_FALSE(running.Has(L"MQL4"));
    EXPECT_FALSE(inProgramFiles.Has(L"MQL4"));
}

TEST(CopyDialog, InstallsTheSelectedCopiesInListOrder) {
    const struct {
        std::vector<std::wstring> clicked;  // in this order
        std::vector<std::wstring> installed;
        bool succeeds;
    } cases[] = {
        // The running terminal's labelled entry is installed as its bare folder.
        {{L"c-fine", L"a-running"}, {L"a-running", L"c-fine"}, true},
        // List order: the broken copy comes first and ends the run before
        // c-fine is reached, although c-fine was clicked first.
        {{L"c-fine", L"b-broken"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(Narrow(c.clicked[0] + L" " + c.clicked[1])));
        test_support::TempFolder root;
        CopyFolder running(root.path(), L"a-running");
        CopyFolder broken(root.path(), L"b-broken");
        CopyFolder fine(root.path(), L"c-fine");
        PrepareForInstall(running);
        PrepareForInstall(fine);
        RunningTerminal terminal(running, 77);
        test_support::RegistryValueOverride uninstallB(HKEY_LOCAL_MACHINE, kUninstallKey,
                                                       L"UninstallString", KEY_WOW64_32KEY);
        uninstallB.SetString(broken.path() + L"\\Uninstall.exe");
        test_support::RegistryValueOverride uninstallC(HKEY_LOCAL_MACHINE,
                                                       std::wstring(kUninstallKey) + L"2",
                                                       L"UninstallString", KEY_WOW64_32KEY);
        uninstallC.SetString(fine.path() + L"\\Uninstall.exe");
        PackageFolder package = MakePackage(Script());

        DialogScript script;
        script.Expect(c.succeeds ? kSuccess : kError, Answer::Button(IDOK));
        if (!c.succeeds)
            script.Expect({.textContains = L"File install failed"}, Answer::Button(IDOK));
        OpenDialog open(package, std::move(script));
        HWND dialog = open.window();
        ASSERT_NE(dialog, nullptr) << open.driver().Report();
        const std::vector<std::wstring> entries = ListEntries(dialog);
        ASSERT_EQ(entries.size(), 3u);
        for (const std::wstring& name : c.clicked) {
            const std::wstring folder = root.path() + name;
            const int index = EntryIndex(dialog, name == L"a-running" ? L"#77: " + folder : folder);
            ASSERT_GE(index, 0) << Narrow(folder);
            SelectEntry(dialog, std::size_t(index));
        }
        test_support::PressButton(dialog, kInstallButton);
        EXPECT_EQ(open.run().WaitForExit(), 0u) << open.driver().Report();
        EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();
        for (const CopyFolder* copy : {&running, &broken, &fine}) {
            const std::wstring name = copy->path().substr(copy->path().rfind(L'\\') + 1);
            const bool wanted =
                std::find(c.installed.begin(), c.installed.end(), name) != c.installed.end();
            EXPECT_EQ(Installed(*copy), wanted) << Narrow(name);
        }
    }
}

TEST(CopyDialog, InstallWithNothingSelectedAsksForASelection) {
    test_support::TempFolder root;
    CopyFolder first(root.path(), L"first");
    CopyFolder second(root.path(), L"second");
    PrepareForInstall(second);
    test_support::RegistryValueOverride one(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString",
                                            KEY_WOW64_32KEY);
    one.SetString(first.path() + L"\\Uninstall.exe");
    test_support::RegistryValueOverride two(HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + L"2",
                                            L"UninstallString", KEY_WOW64_32KEY);
    two.SetString(second.path() + L"\\Uninstall.exe");
    PackageFolder package = MakePackage(Script());

    const DialogMatch mustSelect{.caption = L"Select copy of MetaTrader"};
    DialogScript script;
    script.Expect(mustSelect, Answer::Leave());
    script.Expect(kSuccess, Answer::Button(IDOK));
    OpenDialog open(package, std::move(script));
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();
    ASSERT_EQ(ListSelection(dialog), std::vector<bool>(2, false));

    const auto message = open.PressFor(kInstallButton, mustSelect);
    ASSERT_TRUE(message.has_value()) << open.driver().Report();
    EXPECT_EQ(message->text, L"Please select one or more copies of MetaTrader from the list");
    EXPECT_EQ(message->icon, IconKind::Warning);
    EXPECT_EQ(message->owner, dialog);
    test_support::PressButton(message->window, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(message->window); }, 5s));
    EXPECT_TRUE(::IsWindow(dialog));

    SelectEntry(dialog, std::size_t(EntryIndex(dialog, second.path())));
    test_support::PressButton(dialog, kInstallButton);
    EXPECT_EQ(open.run().WaitForExit(), 0u) << open.driver().Report();
    EXPECT_TRUE(Installed(second));
    EXPECT_FALSE(Installed(first));
    EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();
}

TEST(CopyDialog, DllImportNoticeCanSendTheUserBackToTheList) {
    test_support::TempFolder root;
    CopyFolder only(root.path(), L"only");
    PrepareForInstall(only);
    test_support::RegistryValueOverride uninstall(HKEY_LOCAL_MACHINE, kUninstallKey,
                                                  L"UninstallString", KEY_WOW64_32KEY);
    uninstall.SetString(only.path() + L"\\Uninstall.exe");
    PackageFolder package = MakePackage(Script("", "experts.ini=config\r\n"));
    package.Write(L"experts.ini", "[Experts]\r\nAllowDllImport=1\r\n");

    const DialogMatch notice{.caption = L"Allow DLL imports"};
    DialogScript script;
    script.Expect(notice, Answer::Leave());
    script.Expect(notice, Answer::ButtonText(L"OK"));
    script.Expect(kSuccess, Answer::Button(IDOK));
    OpenDialog open(package, std::move(script));
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();
    // A single copy found is selected already.
    EXPECT_EQ(ListSelection(dialog), std::vector<bool>{true});

    const auto first = open.PressFor(kInstallButton, notice);
    ASSERT_TRUE(first.has_value()) << open.driver().Report();
    EXPECT_EQ(first->text,
              L"This installation will turn on the \"Allow DLL imports\" setting in MetaTrader");
    EXPECT_EQ(first->owner, dialog);
    EXPECT_EQ(first->icon, IconKind::Information);
    test_support::PressButton(first->window, IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(first->window); }, 5s));
    ::Sleep(200);
    EXPECT_TRUE(::IsWindow(dialog));
    EXPECT_FALSE(Installed(only));

    test_support::PressButton(dialog, kInstallButton);
    EXPECT_EQ(open.run().WaitForExit(), 0u) << open.driver().Report();
    EXPECT_TRUE(Installed(only));
    EXPECT_TRUE(only.Has(L"config\\experts.ini"));
    EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();
}

TEST(CopyDialog, SelectAllAndInvert) {
    test_support::TempFolder root;
    std::vector<std::unique_ptr<CopyFolder>> copies;
    std::vector<std::unique_ptr<test_support::RegistryValueOverride>> keys;
    for (int i = 0; i < 5; ++i) {
        copies.push_back(std::make_unique<CopyFolder>(root.path(), L"copy" + std::to_wstring(i)));
        keys.push_back(std::make_unique<test_support::RegistryValueOverride>(
            HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + std::to_wstring(i),
            L"UninstallString", KEY_WOW64_32KEY));
        keys.back()->SetString(copies.back()->path() + L"\\Uninstall.exe");
    }
    PackageFolder package = MakePackage(Script());
    OpenDialog open(package);
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();
    ASSERT_EQ(ListEntries(dialog).size(), 5u);

    SelectEntry(dialog, 1);
    SelectEntry(dialog, 3);
    test_support::PressButton(dialog, kInvertButton);
    const std::vector<bool> inverted{true, false, true, false, true};
    EXPECT_TRUE(WaitUntil([&] { return ListSelection(dialog) == inverted; }, 5s));
    test_support::PressButton(dialog, kSelectAllButton);
    EXPECT_TRUE(WaitUntil([&] { return ListSelection(dialog) == std::vector<bool>(5, true); }, 5s));
    test_support::PressButton(dialog, kInvertButton);
    EXPECT_TRUE(
        WaitUntil([&] { return ListSelection(dialog) == std::vector<bool>(5, false); }, 5s));

    EXPECT_EQ(open.Cancel(), 0u);
    for (const auto& copy : copies) EXPECT_FALSE(copy->Has(L"MQL4"));
    EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();
}

TEST(CopyDialog, EveryChosenCopyGetsTheEndOfRunMarkerWhenTheFirstFails) {
    test_support::TempFolder root;
    CopyFolder broken(root.path(), L"a-broken");
    CopyFolder second(root.path(), L"b-second");
    CopyFolder third(root.path(), L"c-third");
    PrepareForInstall(second);
    PrepareForInstall(third);
    std::vector<std::unique_ptr<test_support::RegistryValueOverride>> keys;
    int n = 0;
    for (const CopyFolder* copy : {&broken, &second, &third}) {
        keys.push_back(std::make_unique<test_support::RegistryValueOverride>(
            HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + std::to_wstring(n++),
            L"UninstallString", KEY_WOW64_32KEY));
        keys.back()->SetString(copy->path() + L"\\Uninstall.exe");
    }
    PackageFolder package = MakePackage(Script("InfoDisable=1\r\n"));

    DialogScript script;
    script.Expect({.textContains = L"File install failed"}, Answer::Button(IDOK));
    script.Expect(kError, Answer::Button(IDOK));
    OpenDialog open(package, std::move(script));
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();
    test_support::PressButton(dialog, kSelectAllButton);
    ASSERT_TRUE(WaitUntil([&] { return ListSelection(dialog) == std::vector<bool>(3, true); }, 5s));
    test_support::PressButton(dialog, kInstallButton);
    EXPECT_EQ(open.run().WaitForExit(), 0u) << open.driver().Report();
    EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();

    EXPECT_FALSE(Installed(second));
    EXPECT_FALSE(Installed(third));
    for (const CopyFolder* copy : {&broken, &second, &third}) {
        EXPECT_EQ(copy->TerminalSetting(L"LastScanHash"),
                  Wide(shared::InstallationMarkerText(copy->narrow())))
            << copy->narrow();
    }
}

TEST(CopyDialog, FindAddsSelectsOrRefusesAFolder) {
    test_support::TempFolder root;
    CopyFolder listed(root.path(), L"Listed");
    // Registered in other letter case than the chooser gives it back.
    std::wstring listedLower = listed.path();
    for (wchar_t& ch : listedLower) ch = wchar_t(::towlower(ch));
    test_support::RegistryValueOverride uninstall(HKEY_LOCAL_MACHINE, kUninstallKey,
                                                  L"UninstallString", KEY_WOW64_32KEY);
    uninstall.SetString(listedLower + L"\\Uninstall.exe");
    CopyFolder running(root.path(), L"running");
    RunningTerminal terminal(running, 42);
    CopyFolder found(root.path(), L"found");
    CopyFolder plain(root.path(), L"plain", CopyFolder::Kind::NotACopy);
    for (const CopyFolder* copy : {&listed, &running, &found}) PrepareForInstall(*copy);
    PackageFolder package = MakePackage(Script());

    DialogScript script;
    script.Expect(kNotMetaTrader, Answer::Leave());
    script.Expect(kNotMetaTrader, Answer::Leave());
    script.Expect(kSuccess, Answer::Button(IDOK));
    OpenDialog open(package, std::move(script));
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();
    const std::vector<std::wstring> before = {L"#42: " + running.path(), listedLower};
    ASSERT_EQ(ListEntries(dialog), before);

    // A folder not listed is added and selected.
    ASSERT_TRUE(open.Find({.folder = found.path()})) << open.driver().Report();
    ASSERT_TRUE(WaitUntil([&] { return EntryIndex(dialog, found.path()) >= 0; }, 10s))
        << open.driver().Report();
    EXPECT_TRUE(ListSelection(dialog)[std::size_t(EntryIndex(dialog, found.path()))]);

    // A listed folder, whatever its letter case, is only selected.
    ASSERT_TRUE(open.Find({.folder = listed.path()}));
    const std::size_t listedIndex = std::size_t(EntryIndex(dialog, listedLower));
    EXPECT_TRUE(WaitUntil([&]() -> bool { return ListSelection(dialog)[listedIndex]; }, 10s))
        << open.driver().Report();
    EXPECT_EQ(ListEntries(dialog).size(), 3u);

    // The running terminal's entry carries its label, so its folder comes in
    // a second time.
    ASSERT_TRUE(open.Find({.folder = running.path()}));
    EXPECT_TRUE(WaitUntil([&] { return EntryIndex(dialog, running.path()) >= 0; }, 10s));
    EXPECT_EQ(ListEntries(dialog).size(), 4u);

    // Refused: a folder without a copy, and the computer, which is no folder.
    const ChooserChoice notACopy{.folder = plain.path()};
    const ChooserChoice computer{.folder = std::nullopt};
    const std::pair<const ChooserChoice*, std::wstring> refusals[] = {
        {&notACopy,
         L"The selected folder is not the root directory of a copy of MetaTrader (containing the "
         L"terminal.exe application)."},
        {&computer,
         L"The selected folder is not the root directory of a copy of MetaTrader 4 (containing "
         L"the terminal.exe application)."},
    };
    for (const auto& [choice, text] : refusals) {
        ASSERT_TRUE(open.Find(*choice));
        const auto message = open.driver().WaitForDialog(kNotMetaTrader, 10s);
        ASSERT_TRUE(message.has_value()) << open.driver().Report();
        EXPECT_EQ(message->text, text);
        EXPECT_EQ(message->icon, IconKind::Warning);
        EXPECT_EQ(message->owner, dialog);
        test_support::PressButton(message->window, IDOK);
        EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(message->window); }, 5s));
    }
    // Cancelling the chooser changes nothing.
    ASSERT_TRUE(open.Find({.folder = std::nullopt, .cancel = true}));
    ::Sleep(300);
    EXPECT_EQ(ListEntries(dialog).size(), 4u);

    test_support::PressButton(dialog, kInstallButton);
    EXPECT_EQ(open.run().WaitForExit(), 0u) << open.driver().Report();
    EXPECT_TRUE(Installed(found));
    EXPECT_TRUE(Installed(listed));
    EXPECT_TRUE(Installed(running));
    EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();
}

TEST(CopyDialog, Mt5PackageStartsEmptyAndFindAcceptsOnlyMql5Folders) {
    test_support::TempFolder root;
    CopyFolder mt5(root.path(), L"mt5", CopyFolder::Kind::Mt5);
    CopyFolder mt4(root.path(), L"mt4");
    ::CreateDirectoryW((mt5.path() + L"\\MQL5\\Experts").c_str(), nullptr);
    PackageFolder package("[Info]\r\nMT5=1\r\n[Install]\r\nSampleExpert.ex5=MQL5\\Experts\r\n");
    package.Write(L"SampleExpert.ex5", "expert");

    DialogScript script;
    script.Expect(kNotMetaTrader, Answer::Button(IDOK));
    script.Expect(kSuccess, Answer::Button(IDOK));
    OpenDialog open(package, std::move(script), CopyDialogMatch(), L"MetaTrader 4");
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();
    // Without a Caption the title names MetaTrader 4, also here.
    EXPECT_EQ(ControlText(dialog, kPackageTitle), L"MetaTrader 4");
    EXPECT_TRUE(ListEntries(dialog).empty());
    EXPECT_FALSE(InstallEnabled(dialog));

    ASSERT_TRUE(open.Find({.folder = mt4.path()}));
    const auto refused = open.driver().WaitForDialog(kNotMetaTrader, 10s);
    ASSERT_TRUE(refused.has_value()) << open.driver().Report();
    EXPECT_FALSE(InstallEnabled(dialog));

    ASSERT_TRUE(open.Find({.folder = mt5.path()}));
    ASSERT_TRUE(WaitUntil([&] { return InstallEnabled(dialog); }, 10s));
    EXPECT_EQ(ListEntries(dialog), std::vector<std::wstring>{mt5.path()});
    test_support::PressButton(dialog, kInstallButton);
    EXPECT_EQ(open.run().WaitForExit(), 0u) << open.driver().Report();
    EXPECT_TRUE(mt5.Has(L"MQL5\\Experts\\SampleExpert.ex5"));
    EXPECT_TRUE(open.driver().Unexpected().empty()) << open.driver().Report();
}

TEST(CopyDialog, AdvertPageLoadsUnseenForAPositiveAdvertNumber) {
    const struct {
        const char* infoId;  // as the script writes it; none for the default
        std::optional<std::string> target;
    } cases[] = {
        {"InfoId=7\r\n", "/adverts/htmladvert.aspx?sid=7&data2=12"},
        {"", "/adverts/htmladvert.aspx?sid=1000&data2=12"},
        {"InfoId=0\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.infoId);
        test_support::HttpStub stub(R"({"routes": [{"path": "/adverts/htmladvert.aspx",
                                        "response": {"body": "<html>advert</html>"}}]})");
        PackageFolder package = MakePackage(Script(c.infoId));
        // The advert server's host is a setting of the installer.
        package.Write(L"Tarnwick.settings.ini",
                      "[Servers]\r\nAdvertHost=" + Narrow(stub.HostAndPort()) + "\r\n");
        OpenDialog open(package);
        HWND dialog = open.window();
        ASSERT_NE(dialog, nullptr) << open.driver().Report();
        HWND pane = ::GetDlgItem(dialog, kAdvertHost);
        EXPECT_FALSE(::IsWindowVisible(pane));
        EXPECT_EQ(ControlText(dialog, kAdvertHost), L"");
        if (c.target) {
            EXPECT_TRUE(WaitUntil([&] { return !stub.Requests().empty(); }, 10s)) << stub.Log();
            const auto requests = stub.Requests();
            ASSERT_FALSE(requests.empty());
            EXPECT_EQ(requests[0].method, "GET");
            EXPECT_EQ(requests[0].target, *c.target);
        } else {
            WaitUntil([] { return false; }, 1500ms);
            EXPECT_TRUE(stub.Requests().empty());
            // Nothing hosted in the pane either.
            EXPECT_EQ(::GetWindow(pane, GW_CHILD), nullptr);
        }
        EXPECT_EQ(open.Cancel(), 0u);
    }
}

TEST(CopyDialog, TextsFollowTheTerminalLanguageAndThePackage) {
    test_support::RegistryValueOverride language(
        HKEY_CURRENT_USER, L"SOFTWARE\\MetaQuotes Software\\MetaTrader 4\\Settings", L"Language");
    language.SetString(L"German");
    PackageFolder package = MakePackage(Script("", "[Text]\r\nDialogText6=Umdrehen\r\n"));
    OpenDialog open(package, {}, {.textContains = L"Bitte w\u00e4hlen Sie aus"});
    HWND dialog = open.window();
    ASSERT_NE(dialog, nullptr) << open.driver().Report();
    EXPECT_EQ(ControlText(dialog, kInstallButton), L"Installieren");
    EXPECT_EQ(ControlText(dialog, kSelectAllButton), L"Alles ausw\u00e4hlen");
    EXPECT_EQ(ControlText(dialog, kFindButton), L"MetaTrader finden");
    EXPECT_EQ(ControlText(dialog, kInvertButton), L"Umdrehen");
    test_support::PressButton(dialog, IDCANCEL);
    EXPECT_EQ(open.run().WaitForExit(), 0u);
}

}  // namespace
