#include "installer/app/registration_plan.h"

namespace installer::app {

ServerRegistration LocalServerRegistration(std::wstring_view executablePath) {
    const std::wstring clsid(kScriptClassId);
    const std::wstring appId(kApplicationId);
    const std::wstring progId(kScriptProgId);
    const std::wstring independent(kScriptIndependentProgId);
    const std::wstring name(kScriptClassName);
    const std::wstring classKey = L"CLSID\\" + clsid;
    const std::wstring appIdKey = L"AppID\\" + appId;
    const std::wstring exeKey = L"AppID\\" + std::wstring(kExecutableName);

    ServerRegistration plan;
    plan.writes = {
        {appIdKey, L"", L"Tarnwick"},
        {exeKey, L"AppID", appId},
        {progId, L"", name},
        {progId + L"\\CLSID", L"", clsid},
        {independent, L"", name},
        {independent + L"\\CLSID", L"", clsid},
        {independent + L"\\CurVer", L"", progId},
        {classKey, L"", name},
        {classKey, L"AppID", appId},
        {classKey + L"\\ProgID", L"", progId},
        {classKey + L"\\VersionIndependentProgID", L"", independent},
        {classKey + L"\\LocalServer32", L"", L"\"" + std::wstring(executablePath) + L"\""},
        {classKey + L"\\TypeLib", L"", std::wstring(kTypeLibraryId)},
    };
    plan.removals = {progId, independent, classKey, appIdKey, exeKey};
    return plan;
}

}  // namespace installer::app
