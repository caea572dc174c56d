#include "dll/core/win/settings.h"

#include <windows.h>

#include <memory>
#include <mutex>

#include "shared/win/code_module.h"
#include "shared/win/settings_file.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"

namespace halden {
namespace {

struct SettingsStore {
    std::mutex lock;
    std::shared_ptr<const shared::SettingsText> current;
};

SettingsStore& Store() {
    static SettingsStore store;
    return store;
}

std::shared_ptr<const shared::SettingsText> Current() {
    SettingsStore& store = Store();
    std::lock_guard guard(store.lock);
    if (!store.current) {
        store.current = std::make_shared<const shared::SettingsText>(
            shared::win::ReadSettingsFile(SettingsFilePath()));
    }
    return store.current;
}

}  // namespace

std::wstring SettingsFilePath() {
    std::wstring path = shared::win::ModulePath(shared::win::CodeModule());
    std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) return {};
    return path.substr(0, slash + 1) + L"Halden.settings.ini";
}

std::wstring SettingText(const shared::SettingKey& key) {
    return shared::win::Utf8ToWide(Current()->Value(key));
}

std::vector<std::wstring> SettingList(const shared::SettingKey& key) {
    std::vector<std::wstring> entries;
    for (const std::string& entry : Current()->List(key)) {
        entries.push_back(shared::win::Utf8ToWide(entry));
    }
    return entries;
}

void UseSettingsText(std::string_view fileText) {
    auto replacement = std::make_shared<const shared::SettingsText>(fileText);
    SettingsStore& store = Store();
    std::lock_guard guard(store.lock);
    store.current = std::move(replacement);
}

}  // namespace halden
