#include "dll/exchange/win/settings_store.h"

#include <windows.h>

#include "dll/exchange/win/config_files.h"
#include "dll/exchange/path_rules.h"
#include "dll/exchange/stored_text.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace halden::exchange {
namespace {

std::u16string_view AsU16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring AsWide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// Names are checked after the conversion, as the file system will see them.
std::optional<std::wstring> SettingsFilePath(std::wstring_view name) {
    std::string ansiName = shared::win::WideToAnsi(name);
    if (!IsValidSettingName(ansiName)) return std::nullopt;
    std::string fileName = SettingsFileName(ansiName);
    return ConfigFilePath(std::wstring(fileName.begin(), fileName.end()));  // ASCII only
}

std::int64_t FileTimeValue(const FILETIME& time) {
    return std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

}  // namespace

void StoreSetting(std::wstring_view name, std::wstring_view value) {
    auto path = SettingsFilePath(name);
    if (!path) return;
    if (value.empty()) {
        ::DeleteFileW(path->c_str());
        return;
    }
    ReplaceFileBytes(*path, EncodeSettingValue(shared::win::WideToAnsi(value)));
}

std::wstring ReadSetting(std::wstring_view name) {
    auto path = SettingsFilePath(name);
    if (!path) return {};
    auto bytes = ReadFileBytes(*path);
    if (!bytes) return {};
    return shared::win::AnsiToWide(DecodeSettingFile(*bytes));
}

void CleanUpPreferences(std::wstring_view prefix, std::int32_t ageSeconds) {
    if (!IsSafeCleanupPrefix(AsU16(prefix))) return;
    auto folder = ConfigFilePath(L"");
    if (!folder) return;
    std::wstring pattern = *folder + AsWide(SettingsFileName(AsU16(prefix)));

    FILETIME nowTime{};
    ::GetSystemTimeAsFileTime(&nowTime);
    std::int64_t now = FileTimeValue(nowTime);

    WIN32_FIND_DATAW found{};
    shared::win::UniqueFindHandle search(::FindFirstFileW(pattern.c_str(), &found));
    if (!search) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!IsSettingsFileName(AsU16(found.cFileName))) continue;
        if (!IsOldEnoughToDelete(now, FileTimeValue(found.ftLastWriteTime), ageSeconds)) continue;
        ::DeleteFileW((*folder + found.cFileName).c_str());
    } while (::FindNextFileW(search.get(), &found));
}

}  // namespace halden::exchange
