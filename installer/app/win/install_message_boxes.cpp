#include "installer/app/win/install_message_boxes.h"

#include "installer/app/win/progress_window.h"
#include "installer/script/install_script.h"
#include "shared/win/file_system_redirection.h"
#include "shared/win/text.h"

namespace installer::app {
namespace {

constexpr UINT kErrorStyle = MB_OK | MB_ICONERROR | MB_SYSTEMMODAL;

// The boxes come up in the middle of the file work, which may have
// redirection off; a window loads code, so it goes back on for them.
using WindowScope = shared::win::FileSystemRedirectionRestored;

}  // namespace

void ShowScriptNotReadable(const std::string& scriptPath) {
    const std::wstring text = std::wstring(script::kScriptNotReadableText) + L"\r\n\r\n" +
                              shared::win::NarrowToWide(scriptPath, shared::win::CodePage::kSystem);
    ::MessageBoxW(nullptr, text.c_str(), std::wstring(script::kScriptNotReadableCaption).c_str(),
                  kErrorStyle);
}

void InstallMessageBoxes::MissingPackageFile(const std::wstring& sourcePath) {
    const WindowScope redirectionOn;
    ::MessageBoxW(nullptr, sourcePath.c_str(), std::wstring(kMissingFileCaption).c_str(),
                  kErrorStyle);
}

void InstallMessageBoxes::NoDestination(const std::wstring& key) {
    const WindowScope redirectionOn;
    ::MessageBoxW(nullptr, key.c_str(), std::wstring(kNoDestinationCaption).c_str(), kErrorStyle);
}

void InstallMessageBoxes::FileInUse(const std::wstring& key, const std::wstring& text) {
    if (text.empty() || key.empty()) return;
    const WindowScope redirectionOn;
    // Taken at the moment of showing: the progress thread sets and clears
    // its window on its own.
    ::MessageBoxW(ProgressWindow(), text.c_str(), key.c_str(), kErrorStyle);
}

bool InstallMessageBoxes::ConfirmDllImports() {
    const WindowScope redirectionOn;
    return ::MessageBoxW(questionOwner_, std::wstring(kDllImportNoticeText).c_str(),
                         std::wstring(kDllImportNoticeCaption).c_str(),
                         MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

}  // namespace installer::app
