#include "installer/app/win/follow_up_programs.h"

#include <windows.h>
#include <shellapi.h>

#include "installer/script/install_script.h"
#include "shared/win/unique_handle.h"

namespace installer::app {

void RunFollowUpPrograms(const script::InstallScript& script) {
    for (const script::ListEntry& entry :
         script.Entries(script::sections::Run, script::kRunValueLimit)) {
        SHELLEXECUTEINFOA run{};
        run.cbSize = sizeof run;
        // No error box of the shell's own: a program that cannot start is
        // passed over silently.
        run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
        run.lpVerb = "open";
        run.lpFile = entry.key.c_str();
        run.lpParameters = entry.value.empty() ? nullptr : entry.value.c_str();
        run.nShow = SW_SHOWNORMAL;
        if (!::ShellExecuteExA(&run)) continue;
        shared::win::UniqueHandle process(run.hProcess);
        if (process) ::WaitForSingleObject(process.get(), INFINITE);
    }
}

}  // namespace installer::app
