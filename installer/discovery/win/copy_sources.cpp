#include "installer/discovery/win/copy_sources.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <vector>

#include "installer/discovery/win/copy_validity.h"
#include "installer/discovery/win/registry_reading.h"
#include "installer/discovery/win/terminal_processes.h"
#include "shared/win/unique_handle.h"

namespace installer::discovery {
namespace {

using Validity = bool (*)(const CopyTest&, const std::string&);

constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

void AddRunningTerminals(CopyList& list, const EntryAdded& added) {
    for (const RunningTerminal& terminal : RunningTerminals()) {
        if (list.Full()) return;
        auto folder = FolderOfModule(terminal.modulePath);
        if (!folder) continue;
        std::string canonical = CanonicalFolder(*folder);
        if (canonical.empty() || list.Contains(canonical)) continue;
        std::optional<int> account;
        if (HWND window = TerminalWindowOfProcess(terminal.processId)) {
            char title[1000] = {};
            ::GetWindowTextA(window, title, sizeof title);
            account = AccountNumberFromTitle(title);
        }
        AddFoundFolder(canonical, RunningTerminalEntry(canonical, account), list, added);
    }
}

void AddIfValid(const CopyTest& test, const std::string& folder, Validity isValid, CopyList& list,
                const EntryAdded& added) {
    if (list.Full() || !isValid(test, folder)) return;
    std::string canonical = CanonicalFolder(folder);
    if (!canonical.empty()) AddFoundFolder(canonical, canonical, list, added);
}

void AddSharedDllRegistrations(const CopyTest& test, CopyList& list, const EntryAdded& added) {
    for (const std::string& name : RegistryValueNames(
             HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDlls",
             KEY_WOW64_32KEY)) {
        if (name.size() > 259) continue;
        if (auto folder = UninstallerFolder(name)) {
            AddIfValid(test, *folder, IsValidMt4Copy, list, added);
        }
    }
}

std::vector<std::string> SubfoldersOf(const std::string& folder) {
    std::vector<std::string> subfolders;
    WIN32_FIND_DATAA entry;
    shared::win::UniqueFindHandle find(::FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (!find) return subfolders;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        subfolders.push_back(folder + "\\" + name);
    } while (::FindNextFileA(find.get(), &entry));
    return subfolders;
}

void AddProgramFiles(const CopyTest& test, Validity isValid, CopyList& list,
                     const EntryAdded& added) {
    char programFiles[MAX_PATH] = {};
    std::string a;
    if (SUCCEEDED(::SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT,
                                     programFiles))) {
        a = programFiles;
    }
    std::string b = RegistryText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion",
                                 "ProgramFilesDir", KEY_WOW64_64KEY, MAX_PATH - 1)
                        .value_or("");
    std::vector<std::string> roots;
    if (!a.empty()) roots.push_back(a);
    if (!b.empty() && ::lstrcmpiA(a.c_str(), b.c_str()) != 0) roots.push_back(b);
    for (const std::string& root : roots) {
        for (const std::string& folder : SubfoldersOf(root)) {
            AddIfValid(test, folder, isValid, list, added);
        }
    }
}

void AddUninstallEntries(const CopyTest& test, REGSAM view, Validity isValid, CopyList& list,
                         const EntryAdded& added) {
    for (const RegistrySubkey& subkey :
         RegistrySubkeyValues(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", view, 259)) {
        if (auto folder = UninstallerFolder(subkey.value)) {
            AddIfValid(test, *folder, isValid, list, added);
        }
    }
}

}  // namespace

bool AddFoundFolder(const std::string& folder, const std::string& entryText, CopyList& list,
                    const EntryAdded& added) {
    if (!list.Add(folder, entryText)) return false;
    if (added) added(entryText);
    return true;
}

void FillCopyList(const script::InstallScript& script, bool mt5Rules, CopyList& list,
                  const EntryAdded& added) {
    // The script's broker prefix is read once: every folder of a large
    // Program Files would otherwise read the script again.
    const CopyTest test = CopyTest::ForScript(script);
    if (mt5Rules) {
        AddProgramFiles(test, IsValidMt5Copy, list, added);
        AddUninstallEntries(test, KEY_WOW64_64KEY, IsValidMt5Copy, list, added);
        return;
    }
    AddRunningTerminals(list, added);
    AddSharedDllRegistrations(test, list, added);
    AddProgramFiles(test, IsValidMt4Copy, list, added);
    AddUninstallEntries(test, KEY_WOW64_32KEY, IsValidMt4Copy, list, added);
}

}  // namespace installer::discovery
