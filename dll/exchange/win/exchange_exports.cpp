// Exports of the global property store and the INI reader for MQL4 programs.
#include <windows.h>
#include <oleauto.h>

#include "shared/export_guard.h"
#include "dll/core/export_results.h"
#include "dll/exchange/win/global_properties.h"
#include "dll/exchange/win/ini_values.h"
#include "shared/win/unique_bstr.h"

namespace {

std::wstring_view TextOf(const wchar_t* text) {
    return text ? text : L"";
}
std::string_view TextOf(const char* text) {
    return text ? text : "";
}

}  // namespace

extern "C" {

int __stdcall GPropSet(const wchar_t* name, const wchar_t* value) {
    return shared::GuardExport(
        0, [&] { return halden::exchange::SetGlobalProperty(TextOf(name), TextOf(value)); });
}

// Handed over to the caller; an empty BSTR rather than null when there is
// nothing to give.
BSTR __stdcall GPropGet(const wchar_t* name) {
    BSTR text = shared::GuardExport<BSTR>(nullptr, [&] {
        return shared::win::MakeBstr(halden::exchange::GlobalPropertyText(TextOf(name))).release();
    });
    return text ? text : ::SysAllocStringLen(nullptr, 0);
}

// UTF-8 arguments and result.
const char* __stdcall ReadIniValue(const char* fileName, const char* section, const char* key,
                                   const char* defaultValue) {
    return halden::NarrowTextResult([&] {
        return halden::KeepNarrowResult(halden::exchange::ReadIniValueUtf8(
            TextOf(fileName), TextOf(section), TextOf(key), TextOf(defaultValue)));
    });
}

}  // extern "C"
