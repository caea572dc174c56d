#include "tests/support/halden_library.h"

#include "shared/win/system_facts.h"

namespace test_support {

std::wstring BinFolder() {
    std::wstring path = shared::win::ModulePath();
    return path.substr(0, path.rfind(L'\\') + 1);
}

HaldenLibrary::HaldenLibrary() : module_(::LoadLibraryW((BinFolder() + L"Halden.dll").c_str())) {
    if (!module_) throw std::runtime_error("Halden.dll did not load");
}

}  // namespace test_support
