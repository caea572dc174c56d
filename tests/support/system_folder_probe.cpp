#include "tests/support/system_folder_probe.h"

#include <windows.h>

#include <atomic>

#include "shared/win/file_system_redirection.h"
#include "shared/win/unique_handle.h"

namespace test_support {

bool IsWow64Process() {
    BOOL wow64 = FALSE;
    return ::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

NativeSystemFolderProbe::NativeSystemFolderProbe() {
    static std::atomic<unsigned> counter{0};
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    path_ = std::wstring(system) + L"\\redirection-probe-" +
            std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L".txt";
    const shared::win::FileSystemRedirectionOff native;
    shared::win::UniqueHandle file(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr,
                                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    written_ = file.valid();
}

NativeSystemFolderProbe::~NativeSystemFolderProbe() {
    const shared::win::FileSystemRedirectionOff native;
    ::DeleteFileW(path_.c_str());
}

bool NativeSystemFolderProbe::Visible() const {
    return ::GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace test_support
