#include <windows.h>

#include "installer/app/win/dll_search_path.h"
#include "installer/app/win/program_entry.h"
#include "shared/thread_guard.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandTail, int) {
    // Before anything else can load a library.
    installer::app::RestrictLibrarySearch();
    return shared::GuardThreadEntry(1, [&] {
        return installer::app::RunInstaller(commandTail ? commandTail : L"", ::GetCommandLineW());
    });
}
