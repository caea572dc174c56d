// A child process for the UI driver's tests: shows the message boxes its
// command line names, one after the other, and prints each result.
//   ui_driver_box_helper <flags in hex> <caption> <text> [<flags> <caption> <text>]...
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 4 || (argc - 1) % 3 != 0) {
        std::fwprintf(stderr, L"usage: %ls {flags caption text}...\n", argv[0]);
        return 100;
    }
    int result = 0;
    for (int i = 1; i + 2 < argc; i += 3) {
        const auto flags = static_cast<UINT>(std::wcstoul(argv[i], nullptr, 16));
        result = ::MessageBoxW(nullptr, argv[i + 2], argv[i + 1], flags);
        std::printf("%d\n", result);
        std::fflush(stdout);
    }
    return result;
}
