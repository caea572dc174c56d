#include "dll/core/server_module.h"

namespace halden {

ComModule& ComModule::Instance() noexcept {
    static ComModule module;
    return module;
}

}  // namespace halden
