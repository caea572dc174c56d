#include "dll/core/win/server_module.h"

namespace halden {

ComModule& ComModule::Instance() noexcept {
    static ComModule module;
    return module;
}

}  // namespace halden
