#include "dll/script/win/script_type_info.h"

#include "shared/win/code_module.h"
#include "dll/script/win/script_interface.h"

namespace halden::script {

shared::win::TypeInfoDispatch& PageDispatch() {
    // Never destroyed: the module stays loaded for the life of the process,
    // and at process exit oleaut32 may already be gone.
    static auto* dispatch =
        new shared::win::TypeInfoDispatch(shared::win::CodeModule(), IID_IWBCustomizer);
    return *dispatch;
}

}  // namespace halden::script
