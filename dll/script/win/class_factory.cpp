#include "dll/script/win/class_factory.h"

#include "dll/core/win/server_module.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/win/class_factory.h"

namespace halden::com {
namespace {

// Server locks keep the library in the process like live objects do.
struct ModuleServerLock {
    static void Lock(bool lock) {
        lock ? ComModule::Instance().AddLock() : ComModule::Instance().ReleaseLock();
    }
};

}  // namespace

IClassFactory* PageObjectFactory() {
    static shared::win::ProcessClassFactory<script::CWBCustomizer, ModuleServerLock> factory;
    return &factory;
}

}  // namespace halden::com
