#include "tests/win/installer/app/screenshot.h"

#include <string>

#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/support/halden_library.h"

namespace app_test {
namespace {

using ToUnix = char*(__cdecl*)(const wchar_t*);
using ToDos = wchar_t*(__cdecl*)(const char*);

template <typename Function>
Function WineCall(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
}

std::string UnixPath(const std::wstring& windowsPath) {
    const auto toUnix = WineCall<ToUnix>("wine_get_unix_file_name");
    if (!toUnix) return {};
    char* unix = toUnix(windowsPath.c_str());
    if (!unix) return {};
    std::string path(unix);
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return path;
}

std::wstring DosPath(const char* unixPath) {
    const auto toDos = WineCall<ToDos>("wine_get_dos_file_name");
    if (!toDos) return {};
    wchar_t* dos = toDos(unixPath);
    if (!dos) return {};
    std::wstring path(dos);
    ::HeapFree(::GetProcessHeap(), 0, dos);
    return path;
}

}  // namespace

bool SaveScreenshot(HWND window, const std::wstring& name) {
    RECT rect{};
    if (!::GetWindowRect(window, &rect)) return false;
    // Give the window a moment to paint after it appeared.
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::Sleep(300);

    const std::wstring folder = test_support::BinFolder() + L"..\\screenshots";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring file = folder + L"\\" + name + L".png";
    ::DeleteFileW(file.c_str());
    const std::string unixFile = UnixPath(file);
    const std::wstring program = DosPath("/usr/bin/import");
    if (unixFile.empty() || program.empty()) return false;

    const std::wstring geometry = std::to_wstring(rect.right - rect.left) + L"x" +
                                  std::to_wstring(rect.bottom - rect.top) + L"+" +
                                  std::to_wstring(rect.left) + L"+" + std::to_wstring(rect.top);
    std::wstring command = L"import -window root -crop " + geometry + L" +repage \"" +
                           shared::win::Utf8ToWide(unixFile) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started)) {
        return false;
    }
    shared::win::UniqueHandle process(started.hProcess), thread(started.hThread);
    // The Linux program's handle may not tell its end: the file does.
    for (int i = 0; i < 200; ++i) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data) &&
            data.nFileSizeLow > 0 && ::WaitForSingleObject(process.get(), 0) != WAIT_TIMEOUT) {
            return true;
        }
        ::Sleep(50);
    }
    return ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace app_test
