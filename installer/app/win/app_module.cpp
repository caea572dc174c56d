#include "installer/app/win/app_module.h"

#include "shared/win/system_facts.h"

namespace installer::app {

HINSTANCE AppModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&AppModule), &module);
    return module;
}

std::wstring AppModulePath() {
    return shared::win::ModulePath(AppModule());
}

std::wstring AppFolder() {
    std::wstring path = AppModulePath();
    return path.substr(0, path.rfind(L'\\') + 1);
}

}  // namespace installer::app
