#include "shared/com_registration_plan.h"

namespace shared {

ServerRegistration ServerRegistrationFor(const ComClassIdentity& identity,
                                         std::wstring_view modulePath) {
    const std::wstring clsid(identity.classId);
    const std::wstring appId(identity.applicationId);
    const std::wstring progId(identity.progId);
    const std::wstring independent(identity.independentProgId);
    const std::wstring name(identity.className);
    const std::wstring classKey = L"CLSID\\" + clsid;
    const std::wstring appIdKey = L"AppID\\" + appId;
    const std::wstring moduleKey = L"AppID\\" + std::wstring(identity.moduleFileName);
    const bool local = identity.kind == ServerKind::LocalServer;

    ServerRegistration plan;
    std::vector<RegistryEntry>& writes = plan.writes;
    writes = {
        {appIdKey, L"", std::wstring(identity.applicationName)},
        {moduleKey, L"AppID", appId},
        {progId, L"", name},
        {progId + L"\\CLSID", L"", clsid},
        {independent, L"", name},
        {independent + L"\\CLSID", L"", clsid},
        {independent + L"\\CurVer", L"", progId},
        {classKey, L"", name},
    };
    if (local) writes.push_back({classKey, L"AppID", appId});
    writes.push_back({classKey + L"\\ProgID", L"", progId});
    writes.push_back({classKey + L"\\VersionIndependentProgID", L"", independent});
    if (identity.programmable) writes.push_back({classKey + L"\\Programmable", L"", std::nullopt});
    if (local) {
        writes.push_back(
            {classKey + L"\\LocalServer32", L"", L"\"" + std::wstring(modulePath) + L"\""});
    } else {
        const std::wstring serverKey = classKey + L"\\InprocServer32";
        writes.push_back({serverKey, L"", std::wstring(modulePath)});
        if (!identity.threadingModel.empty()) {
            writes.push_back({serverKey, L"ThreadingModel", std::wstring(identity.threadingModel)});
        }
    }
    writes.push_back({classKey + L"\\TypeLib", L"", std::wstring(identity.typeLibraryId)});
    plan.removals = {progId, independent, classKey, appIdKey, moduleKey};
    return plan;
}

}  // namespace shared
