// Installing a package of 2,000 files of mixed sizes into a copy through the
// engine, against a bare CopyFileA loop over the same files. The engine
// adds per file: the open check of the source, the value read from the
// script, the destination folder creation. Prints the ratio of the two.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "installer/engine/win/install_into_copy.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"

namespace {

// The bench's package installs cleanly; a report would mean the figures
// measure something else.
class FailOnReport final : public installer::engine::InstallObserver {
  public:
    bool reported = false;
    void MissingPackageFile(const std::wstring&) override { reported = true; }
    void NoDestination(const std::wstring&) override { reported = true; }
    void FileInUse(const std::wstring&, const std::wstring&) override { reported = true; }
    bool ConfirmDllImports() override { return true; }
};

constexpr int kFiles = 2000;
constexpr int kRounds = 4;
constexpr std::size_t kSizes[] = {100, 1'000, 10'000, 100'000};

std::string Narrow(const std::wstring& wide) {
    return shared::win::WideToAnsi(wide);
}

// Names as packages write them; 2,000 of them make a key list well past
// what one fixed-size read of the section would hold.
std::string FileName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "file%04d.bin", i);
    return name;
}

int CountFiles(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (!find) return 0;
    int count = 0;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++count;
    } while (::FindNextFileW(find.get(), &entry));
    return count;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main() {
    test_support::TempFolder temp;
    // The copies' data folders go with the temporary folder.
    test_support::RegistryValueOverride appData(
        HKEY_CURRENT_USER,
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", L"AppData");
    ::CreateDirectoryW((temp.path() + L"appdata").c_str(), nullptr);
    appData.SetString(temp.path() + L"appdata");

    std::string script = "[Directories]\r\nFiles=\r\n[Install]\r\n";
    std::string payload(kSizes[std::size(kSizes) - 1], 'p');
    std::vector<std::string> names;
    for (int i = 0; i < kFiles; ++i) {
        names.push_back(FileName(i));
        std::wstring relative = L"package\\" + shared::win::AnsiToWide(names.back());
        temp.WriteFile(relative, payload.substr(0, kSizes[i % std::size(kSizes)]));
        script += names.back() + "=Files\r\n";
    }
    temp.WriteFile(L"package\\install.ini", script);
    const installer::script::InstallScript package(Narrow(temp.path() + L"package\\install.ini"));
    const std::string source = Narrow(temp.path() + L"package\\");

    double engineBest = 1e300, bareBest = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        std::wstring engineCopy = temp.path() + L"engine" + std::to_wstring(round);
        std::wstring bareCopy = temp.path() + L"bare" + std::to_wstring(round);
        ::CreateDirectoryW(engineCopy.c_str(), nullptr);
        ::CreateDirectoryW(bareCopy.c_str(), nullptr);
        ::CreateDirectoryW((bareCopy + L"\\Files").c_str(), nullptr);

        auto runEngine = [&] {
            auto start = std::chrono::steady_clock::now();
            FailOnReport reports;
            bool ok =
                installer::engine::InstallIntoCopy(package, Narrow(engineCopy), false, reports);
            engineBest =
                std::min(engineBest, Milliseconds(std::chrono::steady_clock::now() - start));
            return ok && !reports.reported;
        };
        const std::string bareTarget = Narrow(bareCopy) + "\\Files\\";
        auto runBare = [&] {
            auto start = std::chrono::steady_clock::now();
            for (const std::string& name : names) {
                if (!::CopyFileA((source + name).c_str(), (bareTarget + name).c_str(), FALSE)) {
                    return false;
                }
            }
            bareBest = std::min(bareBest, Milliseconds(std::chrono::steady_clock::now() - start));
            return true;
        };
        // Alternate which goes first, so that the system's write-back of the
        // previous run's data burdens both alike.
        bool ok = round % 2 ? (runBare() && runEngine()) : (runEngine() && runBare());
        if (!ok || CountFiles(engineCopy + L"\\Files") != kFiles) {
            std::fprintf(stderr, "the engine did not install every file\n");
            return 1;
        }
    }
    std::printf("install %d files (mixed sizes), best of %d rounds\n", kFiles, kRounds);
    std::printf("  InstallIntoCopy:  %8.1f ms\n", engineBest);
    std::printf("  bare CopyFileA:   %8.1f ms\n", bareBest);
    std::printf("  ratio engine / CopyFileA: %.2f\n", engineBest / bareBest);
    return 0;
}
