// Type information of IWBCustomizer from the type library embedded in the
// module (TYPELIB resource 1); page script resolves names and calls through it.
#pragma once

#include <windows.h>
#include <oaidl.h>

namespace halden::script {

// Loaded once per process and kept for its life; the caller gets a reference
// of its own. On failure *info is null and the loader's error comes back.
HRESULT InterfaceTypeInfo(ITypeInfo** info);

}  // namespace halden::script
