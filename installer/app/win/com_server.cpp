#include "installer/app/win/com_server.h"

#include <ole2.h>

#include <string>

#include "installer/app/registration_plan.h"
#include "installer/app/server_switches.h"
#include "installer/app/win/app_module.h"
#include "installer/app/win/script_object.h"
#include "shared/win/com_server_registry.h"

namespace installer::app {
namespace {

int ServeUntilQuit() {
    DWORD cookie = 0;
    const HRESULT hr = ::CoRegisterClassObject(CLSID_WBCustomizer, ScriptObjectFactory(),
                                               CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    if (FAILED(hr)) return static_cast<int>(hr);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::CoRevokeClassObject(cookie);
    return 0;
}

}  // namespace

HRESULT RegisterScriptServer(RegistrationScope scope) {
    const std::wstring path = AppModulePath();
    if (path.empty()) return HRESULT_FROM_WIN32(::GetLastError());
    return shared::win::RegisterComServer(scope, kScriptServerClass, path);
}

HRESULT UnregisterScriptServer(RegistrationScope scope) {
    return shared::win::UnregisterComServer(scope, kScriptServerClass, AppModulePath());
}

int RunComServer(std::wstring_view commandLine) {
    switch (FindServerSwitch(commandLine)) {
        case ServerSwitch::RegServer:
            return static_cast<int>(RegisterScriptServer(RegistrationScope::Machine));
        case ServerSwitch::UnregServer:
            return static_cast<int>(UnregisterScriptServer(RegistrationScope::Machine));
        case ServerSwitch::RegServerPerUser:
            return static_cast<int>(RegisterScriptServer(RegistrationScope::User));
        case ServerSwitch::UnregServerPerUser:
            return static_cast<int>(UnregisterScriptServer(RegistrationScope::User));
        case ServerSwitch::None:
            break;
    }
    return ServeUntilQuit();
}

}  // namespace installer::app
