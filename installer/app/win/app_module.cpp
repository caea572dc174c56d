#include "installer/app/win/app_module.h"

#include "shared/win/code_module.h"
#include "shared/win/system_facts.h"

namespace installer::app {

HINSTANCE AppModule() {
    return shared::win::CodeModule();
}

std::wstring AppModulePath() {
    return shared::win::ModulePath(AppModule());
}

std::wstring AppFolder() {
    std::wstring path = AppModulePath();
    return path.substr(0, path.rfind(L'\\') + 1);
}

}  // namespace installer::app
