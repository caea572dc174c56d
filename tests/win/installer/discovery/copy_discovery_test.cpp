// Finding terminal copies on a machine: the test prefix plays the machine,
// with copies in its Program Files folders, uninstall keys, shared DLL
// registrations and a running stand-in terminal.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "installer/discovery/win/copy_sources.h"
#include "installer/discovery/win/copy_validity.h"
#include "installer/discovery/win/registry_copies.h"
#include "installer/discovery/win/terminal_processes.h"
#include "shared/data_folder.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "shared/win/unique_hkey.h"
#include "tests/support/halden_library.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace installer::discovery;
using test_support::TempFolder;

std::string Narrow(const std::wstring& wide) {
    return shared::win::WideToAnsi(wide);
}

// A package folder with an install.ini holding `info` lines under [Info].
struct Package {
    TempFolder folder;
    installer::script::InstallScript script;
    explicit Package(const std::string& info = "") {
        folder.WriteFile(L"install.ini", "[Info]\r\n" + info + "\r\n");
        script = installer::script::InstallScript(Narrow(folder / L"install.ini"));
    }
};

void MakeMt4Copy(const TempFolder& root, const std::wstring& name, const char* srv = nullptr) {
    root.WriteFile(name + L"\\terminal.chm", "help");
    if (srv) root.WriteFile(name + L"\\config\\" + shared::win::AnsiToWide(srv), "srv");
}

std::string WithoutSlash(std::wstring folder) {
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    return Narrow(folder);
}

TEST(CopyValidity, Mt4CopyNeedsHelpFileAndMatchingServer) {
    TempFolder root;
    MakeMt4Copy(root, L"plain");
    MakeMt4Copy(root, L"broker", "AcmeMarkets-Demo.srv");
    root.WriteFile(L"notacopy\\terminal.exe", "x");
    struct Case {
        const char* info;
        const wchar_t* folder;
        bool valid;
    } cases[] = {
        {"", L"plain", true},
        {"", L"notacopy", false},
        {"LimitToBroker=Acme", L"broker", true},
        {"LimitToBroker=Acme", L"plain", false},
        {"LimitToBroker=Other", L"broker", false},
    };
    for (const Case& c : cases) {
        Package package(c.info);
        EXPECT_EQ(IsValidMt4Copy(package.script, Narrow(root / c.folder)), c.valid)
            << c.info << " " << Narrow(c.folder);
        EXPECT_EQ(IsValidMt4Copy(package.script, Narrow(root / c.folder) + "\\"), c.valid);
    }
}

TEST(CopyValidity, Mt5CopyIsTestedAgainstItsDataFolderAndCreatesIt) {
    TempFolder root;
    root.WriteFile(L"mt5\\MQL5\\readme.txt", "x");
    std::string copy = Narrow(root / L"mt5");
    Package unlimited;
    EXPECT_TRUE(IsValidMt5Copy(unlimited.script, copy));
    EXPECT_FALSE(IsValidMt5Copy(unlimited.script, Narrow(root / L"missing")));

    Package limited("LimitToBroker=Acme");
    EXPECT_FALSE(IsValidMt5Copy(limited.script, copy));
    wchar_t appData[MAX_PATH];
    ASSERT_EQ(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, appData), S_OK);
    std::wstring wideCopy = shared::win::AnsiToWide(copy);
    auto dataFolder =
        shared::DataFolderFor(std::u16string(wideCopy.begin(), wideCopy.end()) + u"\\x",
                              std::u16string(appData, appData + wcslen(appData)));
    ASSERT_TRUE(dataFolder);
    std::wstring data(dataFolder->begin(), dataFolder->end());
    // The test made the data folder with its skeleton, as an install would.
    EXPECT_NE(::GetFileAttributesW((data + L"MQL5").c_str()), INVALID_FILE_ATTRIBUTES);
    ::CreateDirectoryW((data + L"bases").c_str(), nullptr);
    ::CreateDirectoryW((data + L"bases\\AcmeMarkets-Live").c_str(), nullptr);
    EXPECT_TRUE(IsValidMt5Copy(limited.script, copy));
    test_support::RemoveTree(data);
}

TEST(CanonicalFolder, DotSegmentsResolveToTheSameFolder) {
    EXPECT_EQ(CanonicalFolder("C:\\Copies\\..\\Copies\\.\\MT4"), "C:\\Copies\\MT4");
    EXPECT_EQ(CanonicalFolder("C:\\Copies\\MT4\\"), "C:\\Copies\\MT4\\");
    CopyList list;
    EXPECT_TRUE(AddFoundFolder(CanonicalFolder("C:\\A\\..\\MT4"), "x", list, nullptr));
    EXPECT_FALSE(AddFoundFolder(CanonicalFolder("c:\\mt4"), "y", list, nullptr));
}

// A copy in the prefix's 32-bit Program Files folder, removed afterwards.
class ProgramFilesCopy {
  public:
    explicit ProgramFilesCopy(const std::wstring& name, bool mt5 = false) {
        wchar_t programFiles[MAX_PATH];
        ::SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programFiles);
        folder_ = std::wstring(programFiles) + L"\\" + name;
        ::CreateDirectoryW(folder_.c_str(), nullptr);
        if (mt5) {
            ::CreateDirectoryW((folder_ + L"\\MQL5").c_str(), nullptr);
        } else {
            shared::win::UniqueHandle file(::CreateFileW((folder_ + L"\\terminal.chm").c_str(),
                                                         GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                         0, nullptr));
        }
    }
    ~ProgramFilesCopy() { test_support::RemoveTree(folder_); }
    std::string path() const { return Narrow(folder_); }

  private:
    std::wstring folder_;
};

std::vector<std::string> Fill(const installer::script::InstallScript& script, bool mt5) {
    CopyList list;
    std::vector<std::string> added;
    FillCopyList(script, mt5, list, [&](const std::string& entry) { added.push_back(entry); });
    EXPECT_EQ(added, list.entries());
    return added;
}

bool Lists(const std::vector<std::string>& entries, const std::string& text) {
    return std::count(entries.begin(), entries.end(), text) == 1;
}

constexpr wchar_t kUninstall[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\StandInTest";

TEST(FillCopyList, Mt4SourcesListEachCopyOnce) {
    ProgramFilesCopy inProgramFiles(L"StandIn MT4 A");
    ProgramFilesCopy notACopy(L"StandIn MT5 only", true);
    TempFolder elsewhere;
    MakeMt4Copy(elsewhere, L"viaUninstall");
    MakeMt4Copy(elsewhere, L"viaShared");
    test_support::RegistryValueOverride uninstall(HKEY_LOCAL_MACHINE, kUninstall,
                                                  L"UninstallString", KEY_WOW64_32KEY);
    uninstall.SetString(elsewhere / L"viaUninstall\\Uninstall.exe");
    test_support::RegistryValueOverride shared(
        HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\SharedDlls",
        elsewhere / L"viaShared\\Uninstall.exe", KEY_WOW64_32KEY);
    shared.SetString(L"1");
    // The same Program Files copy named again by an uninstall key adds nothing.
    test_support::RegistryValueOverride again(HKEY_LOCAL_MACHINE, std::wstring(kUninstall) + L"2",
                                              L"UninstallString", KEY_WOW64_32KEY);
    again.SetString(shared::win::AnsiToWide(inProgramFiles.path()) +
                    L"\\..\\StandIn MT4 A\\Uninstall.exe");

    Package package;
    std::vector<std::string> entries = Fill(package.script, false);
    EXPECT_TRUE(Lists(entries, inProgramFiles.path()));
    EXPECT_TRUE(Lists(entries, WithoutSlash(elsewhere / L"viaUninstall")));
    EXPECT_TRUE(Lists(entries, WithoutSlash(elsewhere / L"viaShared")));
    EXPECT_FALSE(Lists(entries, notACopy.path()));
    // MetaTrader 5 rules look for MQL5 folders and not at the 32-bit keys.
    std::vector<std::string> mt5 = Fill(package.script, true);
    EXPECT_TRUE(Lists(mt5, notACopy.path()));
    EXPECT_FALSE(Lists(mt5, WithoutSlash(elsewhere / L"viaUninstall")));
}

TEST(FillCopyList, RunningTerminalIsListedWithItsAccountEvenWithoutHelpFile) {
    TempFolder root;
    std::wstring folder = root / L"running";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(::CopyFileW((test_support::BinFolder() + L"terminal.exe").c_str(),
                            (folder + L"\\terminal.exe").c_str(), FALSE));
    std::wstring stopFile = root / L"stop";
    std::wstring command = L"\"" + folder +
                           L"\\terminal.exe\" --account 123456 --no-files "
                           L"--timeout-ms 30000 --stop-file \"" +
                           stopFile + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 folder.c_str(), &startup, &info));
    shared::win::UniqueHandle process(info.hProcess), thread(info.hThread);
    for (int i = 0; i < 200 && !TerminalWindowOfProcess(info.dwProcessId); ++i) ::Sleep(50);

    Package package("LimitToBroker=Nobody");
    std::vector<std::string> entries = Fill(package.script, false);
    std::string expected = "#123456: " + WithoutSlash(folder);
    EXPECT_TRUE(std::count(entries.begin(), entries.end(), expected) == 1) << expected;

    root.WriteFile(L"stop", "");
    ::WaitForSingleObject(process.get(), 10000);
}

TEST(RegistryCopies, SetupRunIsFoundByTheKeyItWrote) {
    TempFolder root;
    MakeMt4Copy(root, L"Fresh");
    Package package;
    RegistryList list;
    TakeRegistrySnapshot(package.script, list);
    EXPECT_FALSE(CompareWithRegistry(package.script, list).has_value());

    test_support::RegistryValueOverride uninstall(HKEY_LOCAL_MACHINE, kUninstall,
                                                  L"UninstallString", KEY_WOW64_32KEY);
    uninstall.SetString(root / L"Fresh\\uninstall.exe");
    auto changed = CompareWithRegistry(package.script, list);
    ASSERT_TRUE(changed.has_value());
    std::string expected = WithoutSlash(root / L"Fresh");
    for (char& c : expected) c = char(::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(list.entries()[*changed].folder, expected);
}

}  // namespace
