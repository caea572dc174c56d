#include "dll/script/registration_plan.h"

namespace halden::com {

ServerRegistration ServerRegistrationFor(std::wstring_view modulePath) {
    const std::wstring clsid(kClassId);
    const std::wstring appId(kAppId);
    const std::wstring progId(kProgId);
    const std::wstring independent(kIndependentProgId);
    const std::wstring name(kClassName);
    const std::wstring classKey = L"CLSID\\" + clsid;

    ServerRegistration plan;
    plan.writes = {
        {L"AppID\\" + appId, L"", L"Halden"},
        {L"AppID\\Halden.DLL", L"AppID", appId},
        {progId, L"", name},
        {progId + L"\\CLSID", L"", clsid},
        {independent, L"", name},
        {independent + L"\\CLSID", L"", clsid},
        {independent + L"\\CurVer", L"", progId},
        {classKey, L"", name},
        {classKey + L"\\ProgID", L"", progId},
        {classKey + L"\\VersionIndependentProgID", L"", independent},
        {classKey + L"\\Programmable", L"", std::nullopt},
        {classKey + L"\\InprocServer32", L"", std::wstring(modulePath)},
        {classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {classKey + L"\\TypeLib", L"", std::wstring(kLibraryId)},
    };
    plan.removals = {progId, independent, classKey, L"AppID\\" + appId, L"AppID\\Halden.DLL"};
    return plan;
}

}  // namespace halden::com
