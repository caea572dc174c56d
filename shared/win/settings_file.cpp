#include "shared/win/settings_file.h"

#include <windows.h>

#include "shared/win/file_bytes.h"

namespace shared::win {
namespace {

// A settings file is a few lines; anything larger is not one.
constexpr DWORD kMaxFileSize = 1 << 20;

}  // namespace

SettingsText ReadSettingsFile(const std::wstring& path) {
    if (path.empty()) return {};
    return SettingsText(ReadFileBytes(path, kShareReadWrite, kMaxFileSize).value_or(""));
}

}  // namespace shared::win
