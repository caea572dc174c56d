// Loads Halden.dll from beside the test executable and calls its exports by
// name, as an MQL4 program's import does.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

#include "shared/win/unique_module.h"

namespace test_support {

std::wstring BinFolder();  // folder of the running test executable, with "\"

class HaldenLibrary {
  public:
    HaldenLibrary();
    HMODULE module() const { return module_.get(); }

    template <typename Signature>
    Signature* Export(const char* name) const {
        FARPROC proc = ::GetProcAddress(module_.get(), name);
        if (!proc) throw std::runtime_error(std::string("missing export ") + name);
        return reinterpret_cast<Signature*>(reinterpret_cast<void*>(proc));
    }

  private:
    shared::win::UniqueModule module_;
};

}  // namespace test_support
