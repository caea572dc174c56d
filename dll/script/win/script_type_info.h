// The description of IWBCustomizer in the type library embedded in the
// module (TYPELIB resource 1); page script resolves names and calls through it.
#pragma once

#include "shared/win/type_info_dispatch.h"

namespace halden::script {

// One for the process, shared by every page object.
shared::win::TypeInfoDispatch& PageDispatch();

}  // namespace halden::script
