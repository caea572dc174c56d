#include "installer/script/install_script.h"

#include <windows.h>

#include <algorithm>

#include "installer/script/script_rules.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace installer::script {
namespace {

// Given as the default of a read that must tell a missing key from a present
// one; no script value holds these control characters.
constexpr const char* kMissingMarker = "\x01\x02";

// First size tried for a key list; the buffer grows until the whole list
// fits. A package may name thousands of files, and a list cut short would
// leave files out of an installation that still reports success.
constexpr DWORD kKeyListBuffer = 16384;
constexpr DWORD kKeyListBufferMax = 64u << 20;

// The wide read must open the same file as the narrow reads, which take the
// path in the system code page.
std::wstring PathAsWide(const std::string& path) {
    return shared::win::NarrowToWide(path, shared::win::CodePage::kSystem);
}

// Section and key names are plain ASCII words or names from the script
// itself, which are narrow text in the system code page.
std::wstring NameAsWide(std::string_view name) {
    return PathAsWide(std::string(name));
}

}  // namespace

bool ScriptIsReadable(const std::string& scriptPath) {
    if (scriptPath.empty()) return false;
    // A folder of that name fails here too: it opens only with backup
    // semantics.
    const shared::win::UniqueHandle file(
        ::CreateFileW(PathAsWide(scriptPath).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid();
}

std::string ScriptPathOfThisProgram() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        DWORD length = ::GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return ScriptPathFor({});
        if (length < path.size()) {
            path.resize(length);
            return ScriptPathFor(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string ReadText(const std::string& scriptPath, std::string_view section, std::string_view key,
                     std::string_view defaultValue, std::size_t limit) {
    std::string buffer(limit + 1, '\0');
    DWORD length = ::GetPrivateProfileStringA(
        std::string(section).c_str(), std::string(key).c_str(), std::string(defaultValue).c_str(),
        buffer.data(), DWORD(buffer.size()), scriptPath.c_str());
    buffer.resize(std::min<std::size_t>(length, limit));
    return buffer;
}

int ReadInteger(const std::string& scriptPath, std::string_view section, std::string_view key,
                int defaultValue) {
    // Read as text so that the decimal rule holds whatever the platform's
    // integer reader accepts (hexadecimal prefixes, defaults for empty values).
    std::string value = ReadText(scriptPath, section, key, kMissingMarker, 64);
    if (value == kMissingMarker) return defaultValue;
    return ParseLeadingInteger(value);
}

bool ReadSwitch(const std::string& scriptPath, std::string_view section, std::string_view key,
                SwitchKind kind) {
    return IsSwitchInForce(kind, ReadInteger(scriptPath, section, key, 0));
}

std::vector<std::string> ListKeys(const std::string& scriptPath, std::string_view section) {
    std::string sectionName(section);
    for (DWORD size = kKeyListBuffer;; size *= 2) {
        std::string buffer(size, '\0');
        DWORD length = ::GetPrivateProfileStringA(sectionName.c_str(), nullptr, "", buffer.data(),
                                                  size, scriptPath.c_str());
        // The reader answers size - 2 when the list did not fit.
        if (length + 2 < size || size >= kKeyListBufferMax) {
            buffer.resize(std::min<std::size_t>(length, buffer.size()));
            return SplitKeyList(buffer);
        }
    }
}

std::vector<ListEntry> ReadListSection(const std::string& scriptPath, std::string_view section,
                                       std::size_t valueLimit) {
    std::vector<ListEntry> entries;
    for (std::string& key : ListKeys(scriptPath, section)) {
        std::string value = ReadText(scriptPath, section, key, "", valueLimit);
        entries.push_back({std::move(key), std::move(value)});
    }
    return entries;
}

bool SectionHasKeys(const std::string& scriptPath, std::string_view section) {
    return !ListKeys(scriptPath, section).empty();
}

std::wstring ReadWideText(const std::string& scriptPath, std::string_view section,
                          std::string_view key, std::wstring_view defaultValue, std::size_t limit) {
    std::wstring buffer(limit + 1, L'\0');
    DWORD length = ::GetPrivateProfileStringW(NameAsWide(section).c_str(), NameAsWide(key).c_str(),
                                              std::wstring(defaultValue).c_str(), buffer.data(),
                                              DWORD(buffer.size()), PathAsWide(scriptPath).c_str());
    buffer.resize(std::min<std::size_t>(length, limit));
    return buffer;
}

std::wstring LookupText(const std::string& scriptPath, std::string_view languageName,
                        std::string_view key, std::wstring_view englishDefault) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    std::wstring value = ReadWideText(
        scriptPath, sections::Text, key,
        std::wstring(kTextPlaceholder.begin(), kTextPlaceholder.end()), kTextValueLimit);
    std::u16string text = ResolveText(
        std::u16string_view(reinterpret_cast<const char16_t*>(value.data()), value.size()),
        languageName, key,
        std::u16string_view(reinterpret_cast<const char16_t*>(englishDefault.data()),
                            englishDefault.size()));
    return std::wstring(text.begin(), text.end());
}

}  // namespace installer::script
