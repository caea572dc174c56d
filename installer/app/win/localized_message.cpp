#include "installer/app/win/localized_message.h"

#include "installer/script/install_script.h"
#include "shared/win/text.h"

namespace installer::app {

std::wstring StateText(const InstallerState& state, std::string_view key,
                       std::wstring_view englishDefault) {
    return state.script.LookupText(key, englishDefault);
}

int ShowLocalizedMessage(HWND owner, const InstallerState& state, LocalizedText text,
                         LocalizedText caption, UINT flags) {
    const std::wstring body = StateText(state, text.key, text.englishDefault);
    const std::wstring title = StateText(state, caption.key, caption.englishDefault);
    if (body.empty() || title.empty()) return 0;
    return ::MessageBoxW(owner, body.c_str(), title.c_str(), flags);
}

std::wstring PackageCaption(const InstallerState& state) {
    // Narrow text in the system code page, like every other [Info] value.
    return shared::win::NarrowToWide(state.script.Read(script::keys::Caption),
                                     shared::win::CodePage::kSystem);
}

}  // namespace installer::app
