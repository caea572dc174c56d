// The class factory of a server's one class, made once and kept for the life
// of the process: its own references count for nothing.
//
//   IClassFactory* PageFactory() {
//       static shared::win::ProcessClassFactory<Page, ModuleServerLock> factory;
//       return &factory;
//   }
//
// `Object::CreateInstance(outer, iid, out)` makes the objects; LockServer
// goes to `ServerLock::Lock(bool)`.
#pragma once

#include <unknwn.h>

namespace shared::win {

// For servers whose life is not their clients' to decide.
struct IgnoredServerLock {
    static void Lock(bool) {}
};

template <typename Object, typename ServerLock = IgnoredServerLock>
class ProcessClassFactory final : public IClassFactory {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        return Object::CreateInstance(outer, iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        ServerLock::Lock(lock != FALSE);
        return S_OK;
    }
};

}  // namespace shared::win
