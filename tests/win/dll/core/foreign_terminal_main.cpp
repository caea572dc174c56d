// Another terminal process: shows a titled terminal main window, signals the
// event named on its command line, and runs until it is ended (at most 30 s).
#include <windows.h>

#include <shellapi.h>

#include "shared/win/unique_handle.h"

int main() {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc < 2) return 2;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MetaQuotes::MetaTrader::4.00";
    ::RegisterClassW(&windowClass);
    HWND window = ::CreateWindowExW(
        0, windowClass.lpszClassName, L"87654321: Other Server - Demo Account", WS_OVERLAPPEDWINDOW,
        0, 0, 300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return 3;
    // Topmost in the z-order, so that the enumeration meets it first.
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    shared::win::UniqueHandle ready(::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[1]));
    if (!ready) return 4;
    ::SetEvent(ready.get());
    ::LocalFree(argv);

    const ULONGLONG deadline = ::GetTickCount64() + 30000;
    for (ULONGLONG now = ::GetTickCount64(); now < deadline; now = ::GetTickCount64()) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                    QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    }
    return 0;
}
