// install-into: installs the package beside this program (its install.ini
// and files) into one terminal copy, as the installer does for each chosen
// copy, and prints what the installation reported and what changed in the
// copy and in its data folder.
//
//     install-into.exe <copy folder> [/just-installed]
//
// Exit code 0 when the installation succeeded, 1 when it failed, 2 for a
// wrong command line, 3 when install.ini is missing or cannot be read.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "installer/engine/win/copy_paths.h"
#include "installer/engine/win/install_into_copy.h"
#include "installer/script/install_script.h"
#include "installer/texts/installer_language.h"
#include "shared/ascii_case.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace {

struct FileState {
    ULONGLONG size = 0;
    FILETIME written{};
    std::string contents;  // small text files only, to show settings edits
};
using Snapshot = std::map<std::wstring, FileState>;

constexpr ULONGLONG kShownFileSize = 4096;

bool IsShownAsText(const std::wstring& name) {
    for (const wchar_t* extension : {L".ini", L".chr"}) {
        std::size_t length = std::wcslen(extension);
        if (name.size() >= length &&
            shared::EqualsIgnoringAsciiCase(std::wstring_view(name).substr(name.size() - length),
                                            extension)) {
            return true;
        }
    }
    return false;
}

std::string ReadSmallFile(const std::wstring& path) {
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, 0, nullptr));
    if (!file) return {};
    std::string bytes(kShownFileSize, '\0');
    DWORD read = 0;
    ::ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr);
    bytes.resize(read);
    return bytes;
}

void Collect(const std::wstring& folder, const std::wstring& label, Snapshot& snapshot) {
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW((folder + L"*").c_str(), &entry));
    if (!find) return;
    do {
        std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            snapshot[label + name + L"\\"] = {};
            Collect(folder + name + L"\\", label + name + L"\\", snapshot);
            continue;
        }
        FileState state;
        state.size = (ULONGLONG(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
        state.written = entry.ftLastWriteTime;
        if (IsShownAsText(name) && state.size <= kShownFileSize) {
            state.contents = ReadSmallFile(folder + name);
        }
        snapshot[label + name] = state;
    } while (::FindNextFileW(find.get(), &entry));
}

Snapshot Take(const installer::engine::CopyPaths& paths) {
    Snapshot snapshot;
    Collect(paths.copyPrefix, L"copy\\", snapshot);
    if (paths.dataFolder) Collect(*paths.dataFolder, L"data\\", snapshot);
    return snapshot;
}

void Print(const std::wstring& text) {
    std::fputs(shared::win::WideToUtf8(text).c_str(), stdout);
}

void PrintContents(const std::string& contents) {
    std::string line;
    for (char c : contents) {
        if (c == '\n') {
            std::printf("      | %s\n", line.c_str());
            line.clear();
        } else if (c != '\r' && c != '\0') {
            line += c;
        }
    }
    if (!line.empty()) std::printf("      | %s\n", line.c_str());
}

// What the installer would show in a message box goes to the output.
class PrintedReports final : public installer::engine::InstallObserver {
  public:
    int count = 0;

    void MissingPackageFile(const std::wstring& sourcePath) override {
        ++count;
        Print(L"  missing from the package: " + sourcePath + L"\n");
    }
    void NoDestination(const std::wstring& key) override {
        ++count;
        Print(L"  no destination: " + key + L"\n");
    }
    void FileInUse(const std::wstring& key, const std::wstring& text) override {
        ++count;
        Print(L"  could not install " + key + L" (in use?)" +
              (text.empty() ? L"" : L": " + OneLine(text)) + L"\n");
    }
    bool ConfirmDllImports() override {
        ++count;
        Print(L"  DLL imports will be allowed\n");
        return true;
    }

  private:
    static std::wstring OneLine(std::wstring text) {
        for (wchar_t& c : text) {
            if (c == L'\r' || c == L'\n') c = L' ';
        }
        return text;
    }
};

bool SameFile(const FileState& a, const FileState& b) {
    return a.size == b.size && ::CompareFileTime(&a.written, &b.written) == 0 &&
           a.contents == b.contents;
}

void PrintChanges(const Snapshot& before, const Snapshot& after) {
    int changes = 0;
    for (const auto& [path, state] : after) {
        auto old = before.find(path);
        if (old == before.end()) {
            Print(L"  added    " + path);
        } else if (!SameFile(old->second, state)) {
            Print(L"  changed  " + path);
        } else {
            continue;
        }
        ++changes;
        if (path.back() != L'\\') std::printf(" (%llu bytes)", state.size);
        std::printf("\n");
        if (!state.contents.empty()) PrintContents(state.contents);
    }
    for (const auto& [path, state] : before) {
        if (after.count(path)) continue;
        Print(L"  removed  " + path + L"\n");
        ++changes;
    }
    if (changes == 0) std::printf("  nothing changed\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 ||
        (argc == 3 && !shared::EqualsIgnoringAsciiCase(argv[2], "/just-installed"))) {
        std::fprintf(stderr, "usage: install-into <copy folder> [/just-installed]\n");
        return 2;
    }
    const std::string copyFolder = argv[1];
    const bool justInstalled = argc == 3;
    const auto found = installer::script::InstallScript::OfThisProgram();
    if (!found.IsReadable()) {
        Print(std::wstring(installer::script::kScriptNotReadableText) + L" " +
              installer::engine::NarrowToWide(found.Path()) + L"\n");
        std::printf("result: failure\n");
        std::fflush(stdout);
        return 3;
    }
    const auto script = found.InLanguage(installer::texts::ChooseLanguage(found));

    auto paths = installer::engine::ResolveCopyPaths(script, copyFolder);
    Print(L"script:      " + installer::engine::NarrowToWide(script.Path()) + L"\n");
    Print(L"copy:        " + paths.copyPrefix + L"\n");
    Print(L"data folder: " + paths.dataFolder.value_or(L"(none)") + L"\n");

    Snapshot before = Take(paths);
    std::printf("reports:\n");
    PrintedReports reports;
    bool success = installer::engine::InstallIntoCopy(script, copyFolder, justInstalled, reports);
    if (reports.count == 0) std::printf("  nothing reported\n");
    Snapshot after = Take(paths);

    std::printf("changes:\n");
    PrintChanges(before, after);
    std::printf("result: %s\n", success ? "success" : "failure");
    std::fflush(stdout);
    return success ? 0 : 1;
}
