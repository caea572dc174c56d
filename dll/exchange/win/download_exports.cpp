// The download export for MQL4 programs.
#include <windows.h>

#include "dll/exchange/win/download.h"
#include "shared/export_guard.h"
#include "shared/win/text.h"

extern "C" {

// The address in the system code page; answers the download's result code.
int __stdcall DoDownload(const char* address, int flags) {
    using halden::exchange::DownloadResult;
    return shared::GuardExport(static_cast<int>(DownloadResult::kNotOpened), [&] {
        std::wstring wide =
            shared::win::NarrowToWide(address ? address : "", shared::win::CodePage::kSystem);
        return static_cast<int>(halden::exchange::DownloadWithSystem(wide, flags));
    });
}

}  // extern "C"
