// Members of IWBCustomizer for what the page asks about the terminal and the machine, the outside
// account library, address building and message boxes. Every one answers S_OK to the page with
// its result in the [out, retval] slot: what could not be read comes back as 0 or empty text.
#include "dll/exchange/win/interface_language.h"
#include "dll/script/terminal_queries.h"
#include "dll/script/win/terminal_queries.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/md5.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"

namespace halden::script {
namespace {

std::u16string_view AsU16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace

// DISPID 1
HRESULT CWBCustomizer::get_AccountNumber(LONG* pVal) {
    return Answer(pVal, [&] { return AccountNumberFor(windows_.frame); });
}

// DISPID 2
HRESULT CWBCustomizer::get_OpenURL(BSTR URL, LONG* pVal) {
    return Answer(pVal, [&] { return OpenWebAddress(Text(URL), shellOpener_); });
}

// DISPID 3
HRESULT CWBCustomizer::get_IsMetaTrader(LONG* pVal) {
    return Answer(pVal, [] { return kTerminalKind; });
}

// DISPID 4
HRESULT CWBCustomizer::get_OpenChartList(BSTR* pVal) {
    return Answer(pVal, [&] { return OpenChartList(windows_.frame); });
}

// DISPID 6
HRESULT CWBCustomizer::get_IsDemo(LONG* pVal) {
    return Answer(pVal, [&] { return IsDemoFor(windows_.frame); });
}

// DISPID 14
HRESULT CWBCustomizer::get_Broker(BSTR* pVal) {
    return Answer(pVal, [] { return BrokerServer(); });
}

// DISPID 17
HRESULT CWBCustomizer::get_HasUsedStrategyTester(LONG* pVal) {
    return Answer(pVal, [] { return HasUsedStrategyTester(); });
}

// DISPID 26
HRESULT CWBCustomizer::CheckBroker(BSTR FindText, LONG CheckType, LONG* Result) {
    return Answer(Result, [&] { return script::CheckBroker(Text(FindText), CheckType); });
}

// DISPID 28
HRESULT CWBCustomizer::SpecialRedirect(BSTR NewUrl, LONG Flags) {
    return Run([&] {
        if (Text(NewUrl).empty()) return;
        auto address = RedirectAddressFor(windows_.frame, windows_.container, Text(NewUrl));
        if (!address) return;
        if (Flags & 0x1) {
            OpenWebAddress(*address, shellOpener_);
            return;
        }
        if (!Browser()) return;
        shared::win::UniqueBstr target = shared::win::MakeBstr(*address);
        Browser()->Navigate(target.get(), nullptr, nullptr, nullptr, nullptr);
    });
}

// DISPID 31
HRESULT CWBCustomizer::GetRedirectUrl(BSTR NewUrl, LONG Flags, BSTR* RedirectUrl) {
    return Answer(RedirectUrl, [&]() -> BSTR {
        auto address = RedirectAddressFor(windows_.frame, windows_.container, Text(NewUrl));
        if (!address) return nullptr;
        return shared::win::MakeBstr(*address).release();
    });
}

// DISPID 35
HRESULT CWBCustomizer::get_Version(LONG* pVal) {
    return Answer(pVal, [] { return kInterfaceVersion; });
}

// DISPID 41
HRESULT CWBCustomizer::GetOSVersion(LONG* OSVersion) {
    return Answer(OSVersion, [] { return script::OsVersion(); });
}

// DISPID 42
HRESULT CWBCustomizer::DisplayMessage(BSTR MessageText, BSTR Title, LONG Flags, LONG* Result) {
    return Answer(Result, [&] {
        std::wstring text(Text(MessageText));
        std::wstring title(Text(Title));
        return ::MessageBoxW(windows_.container, text.c_str(), title.c_str(),
                             static_cast<UINT>(Flags));
    });
}

// DISPID 46
HRESULT CWBCustomizer::get_MetaTraderLanguage(BSTR* pVal) {
    return Answer(pVal,
                  [&] { return shared::win::Utf8ToWide(InterfaceLanguage(windows_.chart).text); });
}

// DISPID 49
HRESULT CWBCustomizer::get_ComputerId(BSTR* pVal) {
    return Answer(pVal, [] { return shared::win::Utf8ToWide(shared::win::ReadComputerId()); });
}

// DISPID 56
HRESULT CWBCustomizer::CI_Login(BSTR Username, BSTR Password, LONG Flags, LONG* Result) {
    return Answer(Result, [&] {
        return static_cast<LONG>(accountLibrary_.Login(Text(Username), Text(Password), Flags));
    });
}

// DISPID 57
HRESULT CWBCustomizer::CI_GetInfo(BSTR* Result) {
    return Answer(Result, [&] { return accountLibrary_.Info(); });
}

// DISPID 60
HRESULT CWBCustomizer::CI_Logout() {
    return Run([&] { accountLibrary_.Logout(); });
}

// DISPID 74
HRESULT CWBCustomizer::GetMD5Hash(BSTR Input, BSTR* Result) {
    return Answer(Result, [&] {
        std::string digest = shared::Md5HexOfUtf8(AsU16(Text(Input)));
        return std::wstring(digest.begin(), digest.end());
    });
}

}  // namespace halden::script
