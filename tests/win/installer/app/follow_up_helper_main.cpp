// A follow-up program for the installer's tests: waits, then appends a line
// to a file, so a test sees in which order the programs ran and that each
// was waited for.  follow_up_helper.exe <file> <line> <milliseconds>
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "shared/win/unique_local.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    shared::win::UniqueLocalMemory arguments(::CommandLineToArgvW(::GetCommandLineW(), &count));
    if (!arguments || count < 4) return 2;
    wchar_t** argv = static_cast<wchar_t**>(arguments.get());
    ::Sleep(static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)));
    shared::win::UniqueHandle file(::CreateFileW(argv[1], FILE_APPEND_DATA, FILE_SHARE_READ,
                                                 nullptr, OPEN_ALWAYS, 0, nullptr));
    if (!file) return 3;
    const std::string line = shared::win::WideToUtf8(argv[2]) + "\r\n";
    DWORD written = 0;
    ::WriteFile(file.get(), line.data(), DWORD(line.size()), &written, nullptr);
    return 0;
}
