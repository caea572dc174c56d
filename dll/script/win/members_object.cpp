// The page object's own members: HTTP request objects that run in the host
// process, and creation of the classes a deployment permits.
#include <algorithm>

#include "dll/core/win/settings.h"
#include "dll/script/script_settings.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {
namespace {

using shared::win::ComPtr;

ComPtr<IDispatch> CreateByProgId(const wchar_t* progId, DWORD context) {
    CLSID clsid{};
    ComPtr<IDispatch> object;
    if (FAILED(::CLSIDFromProgID(progId, &clsid))) return object;
    if (FAILED(::CoCreateInstance(clsid, nullptr, context, IID_IDispatch, object.receiveVoid()))) {
        object.reset();
    }
    return object;
}

bool SameProgId(std::wstring_view a, std::wstring_view b) {
    // ProgIDs are registry key names: the registry ignores their case.
    return a.size() == b.size() &&
           ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool IsPermittedProgId(std::wstring_view progId) {
    std::vector<std::wstring> permitted = SettingList(kCallbackProgIds);
    return std::any_of(permitted.begin(), permitted.end(),
                       [&](const std::wstring& entry) { return SameProgId(entry, progId); });
}

}  // namespace

// DISPID 18
HRESULT CWBCustomizer::Communicator(IDispatch** RetVal) {
    return Answer(RetVal, [] { return CreateByProgId(L"Msxml2.XMLHTTP.3.0", CLSCTX_ALL); });
}

// DISPID 30
HRESULT CWBCustomizer::Callback(BSTR Name, IDispatch** R) {
    return Answer(R, [&] {
        std::wstring progId(Text(Name));
        if (progId.empty() || !IsPermittedProgId(progId)) return ComPtr<IDispatch>();
        return CreateByProgId(progId.c_str(), CLSCTX_INPROC_SERVER);
    });
}

// DISPID 58
HRESULT CWBCustomizer::ServerCommunicator(IDispatch** RetVal) {
    return Answer(RetVal, [] { return CreateByProgId(L"Msxml2.ServerXMLHTTP.3.0", CLSCTX_ALL); });
}

}  // namespace halden::script
