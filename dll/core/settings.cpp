#include "dll/core/settings.h"

#include <windows.h>

#include <memory>
#include <mutex>

#include "dll/core/code_module.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace halden {
namespace {

// A settings file is a few lines; anything larger is not one.
constexpr DWORD kMaxFileSize = 1 << 20;

std::string ReadSettingsFile() {
    std::wstring path = SettingsFilePath();
    if (path.empty()) return {};
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxFileSize) return {};
    std::string text(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!text.empty() &&
        !::ReadFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) {
        return {};
    }
    text.resize(read);
    return text;
}

struct SettingsStore {
    std::mutex lock;
    std::shared_ptr<const SettingsText> current;
};

SettingsStore& Store() {
    static SettingsStore store;
    return store;
}

std::shared_ptr<const SettingsText> Current() {
    SettingsStore& store = Store();
    std::lock_guard guard(store.lock);
    if (!store.current) store.current = std::make_shared<const SettingsText>(ReadSettingsFile());
    return store.current;
}

}  // namespace

std::wstring SettingsFilePath() {
    std::wstring path = shared::win::ModulePath(CodeModule());
    std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) return {};
    return path.substr(0, slash + 1) + L"Halden.settings.ini";
}

std::wstring SettingText(const SettingKey& key) {
    return shared::win::Utf8ToWide(Current()->Value(key));
}

std::vector<std::wstring> SettingList(const SettingKey& key) {
    std::vector<std::wstring> entries;
    for (const std::string& entry : Current()->List(key)) {
        entries.push_back(shared::win::Utf8ToWide(entry));
    }
    return entries;
}

void UseSettingsText(std::string_view fileText) {
    auto replacement = std::make_shared<const SettingsText>(fileText);
    SettingsStore& store = Store();
    std::lock_guard guard(store.lock);
    store.current = std::move(replacement);
}

}  // namespace halden
