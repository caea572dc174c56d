// The named destinations reach the system folders, on 64-bit Windows (this
// build's usual prefix) and on 32-bit Windows (the 32-bit-only prefix).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "tests/win/installer/engine/copy_fixture.h"

namespace {

using engine_test::CopyCase;
using engine_test::ReadFileAt;

// The installer turns file-system redirection off for its whole run, so that
// "system64" is the native system folder; the test does the same and so
// sees the folders as they are.
class RedirectionOff {
  public:
    RedirectionOff() {
        HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
        disable_ = reinterpret_cast<Toggle>(
            reinterpret_cast<void*>(::GetProcAddress(kernel, "Wow64DisableWow64FsRedirection")));
        revert_ = reinterpret_cast<Revert>(
            reinterpret_cast<void*>(::GetProcAddress(kernel, "Wow64RevertWow64FsRedirection")));
        active_ = disable_ && disable_(&old_);
    }
    ~RedirectionOff() {
        if (active_ && revert_) revert_(old_);
    }

  private:
    using Toggle = BOOL(WINAPI*)(PVOID*);
    using Revert = BOOL(WINAPI*)(PVOID);
    Toggle disable_ = nullptr;
    Revert revert_ = nullptr;
    PVOID old_ = nullptr;
    bool active_ = false;
};

bool IsWow64() {
    BOOL wow64 = FALSE;
    return ::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

std::wstring UniqueName(const wchar_t* stem) {
    static int counter = 0;
    return std::wstring(stem) + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(++counter) + L".dll";
}

TEST(NamedDestinations, ReachTheSystemFolders) {
    RedirectionOff redirection;
    const bool wow64 = IsWow64();
    const struct {
        const char* word;
        const wchar_t* folderOn64Bit;
        const wchar_t* folderOn32Bit;
        const wchar_t* notIn;  // on 64-bit Windows
    } cases[] = {
        {"system32", L"C:\\windows\\syswow64\\", L"C:\\windows\\system32\\",
         L"C:\\windows\\system32\\"},
        {"SysWOW64", L"C:\\windows\\syswow64\\", L"C:\\windows\\system32\\",
         L"C:\\windows\\system32\\"},
        {"SYSTEM64", L"C:\\windows\\system32\\", L"C:\\windows\\system32\\",
         L"C:\\windows\\syswow64\\"},
        {"windows", L"C:\\windows\\", L"C:\\windows\\", L"C:\\windows\\system32\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        CopyCase copy;
        std::wstring name = UniqueName(L"engine-test-");
        std::string narrowName(name.begin(), name.end());
        copy.AddPackageFile(L"lib.dll", "L");
        copy.WriteScript("[Install]\nlib.dll=" + std::string(c.word) + ",0," + narrowName + "\n");
        std::wstring expected = std::wstring(wow64 ? c.folderOn64Bit : c.folderOn32Bit) + name;
        std::wstring unexpected = std::wstring(c.notIn) + name;
        EXPECT_TRUE(copy.Install());
        EXPECT_EQ(ReadFileAt(expected), "L") << expected.c_str();
        if (wow64) {
            EXPECT_EQ(ReadFileAt(unexpected), std::nullopt) << unexpected.c_str();
        }
        EXPECT_EQ(copy.InCopy(std::wstring(c.word, c.word + std::strlen(c.word)) + L"\\" + name),
                  std::nullopt);
        ::DeleteFileW(expected.c_str());
    }
}

TEST(NamedDestinations, Flag2AlsoCopiesBelowTheCopyFolder) {
    RedirectionOff redirection;
    CopyCase copy;
    std::wstring name = UniqueName(L"engine-test-windows-");
    copy.AddPackageFile(L"lib.dll", "W");
    copy.WriteScript("[Install]\nlib.dll=windows,2," + std::string(name.begin(), name.end()) +
                     "\n");
    EXPECT_TRUE(copy.Install());
    std::wstring inWindows = L"C:\\windows\\" + name;
    EXPECT_EQ(ReadFileAt(inWindows), "W");
    EXPECT_EQ(copy.InCopy(L"windows\\" + name), "W");
    EXPECT_EQ(copy.InData(L"windows\\" + name), std::nullopt);
    ::DeleteFileW(inWindows.c_str());
}

}  // namespace
