// Filling the copy list with 1,000 terminal copies in the Program Files
// folder, against a bare enumeration of the same folder. Filling adds per
// subfolder: the help-file test, the canonical path, the folder hash and the
// duplicate check, besides the other sources it looks at. Prints the ratio.
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "installer/discovery/copy_list.h"
#include "installer/discovery/win/copy_sources.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kCopies = 1000;
constexpr int kRounds = 5;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string ProgramFiles() {
    char folder[MAX_PATH] = {};
    ::SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, folder);
    return folder;
}

// What a plain look at the folder costs: every entry of the folder, kept
// when it is a folder.
int BareEnumeration(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    shared::win::UniqueFindHandle find(::FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (!find) return 0;
    int folders = 0;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ++folders;
    } while (::FindNextFileA(find.get(), &entry));
    return folders;
}

// The enumeration plus the one file-system question per folder that any
// validity test must ask: is there a help file.
int EnumerationWithHelpFileTest(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    shared::win::UniqueFindHandle find(::FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (!find) return 0;
    int copies = 0;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        const std::string help = folder + "\\" + entry.cFileName + "\\terminal.chm";
        if (::GetFileAttributesA(help.c_str()) != INVALID_FILE_ATTRIBUTES) ++copies;
    } while (::FindNextFileA(find.get(), &entry));
    return copies;
}

}  // namespace

int main() {
    const std::string root = ProgramFiles();
    std::vector<std::wstring> made;
    for (int i = 0; i < kCopies; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "\\TarnwickBench %04d", i);
        const std::wstring folder = shared::win::AnsiToWide(root + name);
        ::CreateDirectoryW(folder.c_str(), nullptr);
        shared::win::UniqueHandle help(::CreateFileW((folder + L"\\terminal.chm").c_str(),
                                                     GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                                     nullptr));
        made.push_back(folder);
    }
    test_support::TempFolder package;
    package.WriteFile(L"install.ini", "[Info]\r\nCaption=Bench\r\n");
    const installer::script::InstallScript script(
        shared::win::WideToAnsi(package / L"install.ini"));

    double fillBest = 1e300, bareBest = 1e300, testedBest = 1e300;
    std::size_t listed = 0;
    int enumerated = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        installer::discovery::CopyList list;
        installer::discovery::FillCopyList(script, false, list, nullptr);
        fillBest = std::min(fillBest, Milliseconds(std::chrono::steady_clock::now() - start));
        listed = list.entries().size();

        start = std::chrono::steady_clock::now();
        enumerated = BareEnumeration(root);
        bareBest = std::min(bareBest, Milliseconds(std::chrono::steady_clock::now() - start));

        start = std::chrono::steady_clock::now();
        EnumerationWithHelpFileTest(root);
        testedBest = std::min(testedBest, Milliseconds(std::chrono::steady_clock::now() - start));
    }
    for (const std::wstring& folder : made) test_support::RemoveTree(folder);

    std::printf("copy list: %zu copies listed from %d subfolders of Program Files\n", listed,
                enumerated);
    std::printf("  fill the copy list  %9.2f ms (best of %d)\n", fillBest, kRounds);
    std::printf("  bare enumeration    %9.2f ms\n", bareBest);
    std::printf("  ratio               %9.1f x\n", bareBest > 0 ? fillBest / bareBest : 0.0);
    std::printf("  (enumeration with one help-file test per folder %.2f ms: fill / that %.1f x)\n",
                testedBest, testedBest > 0 ? fillBest / testedBest : 0.0);
    return listed >= std::size_t(kCopies) ? 0 : 1;
}
