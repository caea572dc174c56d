// What the page script object's members for global properties, stored
// settings, credentials and INI values do. Each call is complete in itself:
// it never throws, and text results are new BSTRs (never null unless memory
// ran out) that the caller hands on to the script.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string_view>

namespace halden::exchange::page {

int GlobalPropSet(std::wstring_view property, std::wstring_view value) noexcept;
BSTR GlobalPropGet(std::wstring_view property) noexcept;
int GlobalPropSetIfBlank(std::wstring_view property, std::wstring_view value) noexcept;

void StoreSetting(std::wstring_view settingName, std::wstring_view settingValue) noexcept;
BSTR ReadSetting(std::wstring_view settingName) noexcept;
void CleanUpPreferences(std::wstring_view filePrefix, std::int32_t ageInSeconds) noexcept;

void StoreCredentials(std::wstring_view credentials) noexcept;
void ClearCredentials() noexcept;

// Pages may only name files below the terminal folder.
BSTR ReadIniSetting(std::wstring_view fileName, std::wstring_view section,
                    std::wstring_view keyName, std::wstring_view defaultValue) noexcept;

}  // namespace halden::exchange::page
