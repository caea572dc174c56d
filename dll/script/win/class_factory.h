// The class factory of CWBCustomizer that DllGetClassObject hands out.
#pragma once

#include <unknwn.h>

namespace halden::com {

// One factory for the process; its references do not keep the server alive,
// only LockServer does.
IClassFactory* PageObjectFactory();

}  // namespace halden::com
