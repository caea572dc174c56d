// The exchange area's step of process attach. It sits with the exports, in
// the OBJECT library that is always linked into Halden.
#include "dll/core/win/process_attach.h"
#include "dll/exchange/win/property_locks.h"

namespace halden::exchange {
namespace {

void CreateGlobalPropertyLock(HINSTANCE) noexcept {
    GlobalPropertyLock().Create();
}

const AreaAttachStep kGlobalPropertiesStep{AttachStep::GlobalProperties, CreateGlobalPropertyLock};

}  // namespace
}  // namespace halden::exchange
