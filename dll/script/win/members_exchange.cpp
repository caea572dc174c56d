// Members of IWBCustomizer for the queues, per-panel and global properties, stored settings
// and credentials, INI values and downloads.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include <cmath>
#include <cstdint>
#include <limits>

#include "dll/exchange/panel_exchange_rules.h"
#include "dll/exchange/win/credentials_store.h"
#include "dll/exchange/win/download.h"
#include "dll/exchange/win/global_properties.h"
#include "dll/exchange/win/ini_values.h"
#include "dll/exchange/win/panel_properties.h"
#include "dll/exchange/win/settings_store.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {
namespace {

// The stores' members never report a failure to the page: a call that could
// not be completed still succeeds, answering 0, or an empty text rather than
// none (null only when not even that could be allocated).
template <typename Body>
HRESULT RunQuietly(Body&& body) noexcept {
    return Run(S_OK, body);
}

template <typename Body>
HRESULT AnswerQuietly(LONG* result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    *result = 0;
    return shared::win::Guarded(S_OK, [&] {
        *result = static_cast<LONG>(body());
        return S_OK;
    });
}

template <typename Body>
HRESULT AnswerQuietly(BSTR* result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    *result = nullptr;
    shared::win::Guarded(S_OK, [&] {
        *result = shared::win::MakeBstr(body()).release();
        return S_OK;
    });
    if (!*result) *result = ::SysAllocStringLen(nullptr, 0);
    return S_OK;
}

// Value x 100 toward zero, held to the range of a property value; NaN
// stores 0.
std::intptr_t ChartNumericValue(double value) {
    const double scaled = std::trunc(value * 100.0);
    if (std::isnan(scaled)) return 0;
    constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
    if (scaled <= double(kLow)) return kLow;
    if (scaled >= double(kHigh)) return kHigh;
    return static_cast<std::intptr_t>(scaled);
}

}  // namespace

// DISPID 7
HRESULT CWBCustomizer::get_Queue1(BSTR* pVal) {
    return Answer(pVal, [&] { return queues_.Copy(PageQueue::kFirst); });
}

// DISPID 7
HRESULT CWBCustomizer::put_Queue1(BSTR value) {
    return Run([&] { queues_.Replace(PageQueue::kFirst, Text(value)); });
}

// DISPID 8
HRESULT CWBCustomizer::get_Queue2(BSTR* pVal) {
    return Answer(pVal, [&] { return queues_.Copy(PageQueue::kSecond); });
}

// DISPID 8
HRESULT CWBCustomizer::put_Queue2(BSTR value) {
    return Run([&] { queues_.Replace(PageQueue::kSecond, Text(value)); });
}

// DISPID 9
HRESULT CWBCustomizer::AddToQueue1(BSTR AddData) {
    return Run([&] { queues_.Append(PageQueue::kFirst, Text(AddData)); });
}

// DISPID 10
HRESULT CWBCustomizer::AddToQueue2(BSTR AddData) {
    return Run([&] { queues_.Append(PageQueue::kSecond, Text(AddData)); });
}

// DISPID 11
HRESULT CWBCustomizer::get_GetAndClearQueue1(BSTR* pVal) {
    return Answer(pVal, [&] { return queues_.Take(PageQueue::kFirst); });
}

// DISPID 12
HRESULT CWBCustomizer::get_GetAndClearQueue2(BSTR* pVal) {
    return Answer(pVal, [&] { return queues_.Take(PageQueue::kSecond); });
}

// DISPID 19
HRESULT CWBCustomizer::GetProperty(BSTR PropertyName, BSTR* PropertyValue) {
    return AnswerQuietly(PropertyValue, [&] {
        return exchange::PanelPropertyText(Windows().frame, Text(PropertyName));
    });
}

// DISPID 20
HRESULT CWBCustomizer::SetProperty(BSTR PropertyName, BSTR PropertyValue) {
    return RunQuietly([&] {
        exchange::SetPanelProperty(Windows().frame, Text(PropertyName), Text(PropertyValue));
    });
}

// DISPID 21
HRESULT CWBCustomizer::ClearCredentials() {
    return RunQuietly([] { exchange::ClearCredentials(); });
}

// DISPID 22
HRESULT CWBCustomizer::StoreCredentials(BSTR Credentials) {
    return RunQuietly([&] { exchange::StoreCredentials(Text(Credentials)); });
}

// DISPID 23
HRESULT CWBCustomizer::StoreSetting(BSTR SettingName, BSTR SettingValue) {
    return RunQuietly([&] { exchange::StoreSetting(Text(SettingName), Text(SettingValue)); });
}

// DISPID 24
HRESULT CWBCustomizer::ReadSetting(BSTR SettingName, BSTR* SettingValue) {
    return AnswerQuietly(SettingValue, [&] { return exchange::ReadSetting(Text(SettingName)); });
}

// DISPID 55
// The address goes to the download as the page gave it: wide text, so that
// no character is lost to a code page on the way.
HRESULT CWBCustomizer::SoftwareDownload(BSTR DownloadUrl, LONG Flags, LONG* Result) {
    return AnswerQuietly(Result,
                         [&] { return exchange::DownloadWithSystem(Text(DownloadUrl), Flags); });
}

// DISPID 59
HRESULT CWBCustomizer::ReadIniSetting(BSTR Filename, BSTR Section, BSTR Keyname, BSTR DefaultValue,
                                      BSTR* RetVal) {
    return AnswerQuietly(RetVal, [&] {
        return exchange::ReadIniSettingForPage(Text(Filename), Text(Section), Text(Keyname),
                                               Text(DefaultValue));
    });
}

// DISPID 71
HRESULT CWBCustomizer::GlobalPropSet(BSTR Property, BSTR Value, LONG* Result) {
    return AnswerQuietly(Result,
                         [&] { return exchange::SetGlobalProperty(Text(Property), Text(Value)); });
}

// DISPID 72
HRESULT CWBCustomizer::GlobalPropGet(BSTR Property, BSTR* Result) {
    return AnswerQuietly(Result, [&] { return exchange::GlobalPropertyText(Text(Property)); });
}

// DISPID 73
HRESULT CWBCustomizer::GlobalPropSetIfBlank(BSTR Property, BSTR Value, LONG* Result) {
    return AnswerQuietly(
        Result, [&] { return exchange::SetGlobalPropertyIfBlank(Text(Property), Text(Value)); });
}

// DISPID 82
// The page names a property of the chart window itself, so Halden's own
// names there are refused as in the per-panel store; 0 removes the property,
// which reads back the same and gives the name's atom back.
HRESULT CWBCustomizer::PassChartNumericValue(BSTR ValueName, DOUBLE Value) {
    return RunQuietly([&] {
        const std::wstring name(Text(ValueName));
        HWND chart = Windows().chart;
        if (!chart || !exchange::IsPanelEntryName(name)) return;
        const std::intptr_t number = ChartNumericValue(Value);
        if (number == 0) {
            ::RemovePropW(chart, name.c_str());
        } else {
            ::SetPropW(chart, name.c_str(), reinterpret_cast<HANDLE>(number));
        }
    });
}

// DISPID 94
HRESULT CWBCustomizer::CleanUpPreferences(BSTR FilePrefix, LONG AgeInSeconds) {
    return RunQuietly([&] { exchange::CleanUpPreferences(Text(FilePrefix), AgeInSeconds); });
}

}  // namespace halden::script
