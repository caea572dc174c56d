// The program a test registers for the archives that downloads open, in place
// of whatever the system would start: it records what the shell handed it.
//     download_open_handler.exe <record file> <opened file> [parameters...]
// The record is one line per argument after the record file's name, then the
// working folder, in UTF-8.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "shared/win/unique_local.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    shared::win::UniqueLocalMemory arguments(::CommandLineToArgvW(::GetCommandLineW(), &count));
    if (!arguments || count < 2) return 2;
    wchar_t** argv = static_cast<wchar_t**>(arguments.get());
    std::string record;
    for (int i = 2; i < count; ++i) record += shared::win::WideToUtf8(argv[i]) + "\n";
    wchar_t folder[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryW(MAX_PATH + 1, folder);
    record += shared::win::WideToUtf8(folder) + "\n";
    // Written under another name and renamed, so the test never reads half of it.
    std::wstring partial = std::wstring(argv[1]) + L".partial";
    {
        shared::win::UniqueHandle file(
            ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        if (!file) return 3;
        DWORD written = 0;
        ::WriteFile(file.get(), record.data(), DWORD(record.size()), &written, nullptr);
    }
    return ::MoveFileExW(partial.c_str(), argv[1], MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
