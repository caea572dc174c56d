#include "dll/exchange/win/page_members.h"

#include "dll/core/export_guard.h"
#include "dll/exchange/win/credentials_store.h"
#include "dll/exchange/win/global_properties.h"
#include "dll/exchange/win/ini_values.h"
#include "dll/exchange/win/settings_store.h"
#include "shared/win/unique_bstr.h"

namespace halden::exchange::page {
namespace {

template <typename Body>
BSTR TextResult(Body&& body) noexcept {
    BSTR text = GuardExport<BSTR>(nullptr, [&] { return shared::win::MakeBstr(body()).release(); });
    return text ? text : ::SysAllocStringLen(nullptr, 0);
}

template <typename Body>
void Action(Body&& body) noexcept {
    GuardExport(0, [&] {
        body();
        return 0;
    });
}

}  // namespace

int GlobalPropSet(std::wstring_view property, std::wstring_view value) noexcept {
    return GuardExport(0, [&] { return SetGlobalProperty(property, value); });
}

BSTR GlobalPropGet(std::wstring_view property) noexcept {
    return TextResult([&] { return GlobalPropertyText(property); });
}

int GlobalPropSetIfBlank(std::wstring_view property, std::wstring_view value) noexcept {
    return GuardExport(0, [&] { return SetGlobalPropertyIfBlank(property, value); });
}

void StoreSetting(std::wstring_view settingName, std::wstring_view settingValue) noexcept {
    Action([&] { exchange::StoreSetting(settingName, settingValue); });
}

BSTR ReadSetting(std::wstring_view settingName) noexcept {
    return TextResult([&] { return exchange::ReadSetting(settingName); });
}

void CleanUpPreferences(std::wstring_view filePrefix, std::int32_t ageInSeconds) noexcept {
    Action([&] { exchange::CleanUpPreferences(filePrefix, ageInSeconds); });
}

void StoreCredentials(std::wstring_view credentials) noexcept {
    Action([&] { exchange::StoreCredentials(credentials); });
}

void ClearCredentials() noexcept {
    Action([] { exchange::ClearCredentials(); });
}

BSTR ReadIniSetting(std::wstring_view fileName, std::wstring_view section,
                    std::wstring_view keyName, std::wstring_view defaultValue) noexcept {
    return TextResult(
        [&] { return ReadIniSettingForPage(fileName, section, keyName, defaultValue); });
}

}  // namespace halden::exchange::page
