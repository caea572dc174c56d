#include "installer/engine/win/install_messages.h"

#include <windows.h>

#include "installer/engine/win/progress_owner.h"
#include "installer/script/install_script.h"

namespace installer::engine {
namespace {

constexpr UINT kErrorStyle = MB_OK | MB_ICONERROR | MB_SYSTEMMODAL;

}  // namespace

void ShowMissingFile(const std::wstring& sourcePath) {
    ::MessageBoxW(nullptr, sourcePath.c_str(), std::wstring(kMissingFileCaption).c_str(),
                  kErrorStyle);
}

void ShowNoDestination(const std::wstring& key) {
    ::MessageBoxW(nullptr, key.c_str(), std::wstring(kNoDestinationCaption).c_str(), kErrorStyle);
}

void ShowFileInUse(const std::string& scriptPath, std::string_view languageName,
                   const std::wstring& key) {
    std::wstring text = script::LookupText(scriptPath, languageName, "InUse", kInUseEnglish);
    if (text.empty() || key.empty()) return;
    ::MessageBoxW(ProgressWindow(), text.c_str(), key.c_str(), kErrorStyle);
}

}  // namespace installer::engine
