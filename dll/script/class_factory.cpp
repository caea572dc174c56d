#include "dll/script/class_factory.h"

#include "dll/core/server_module.h"
#include "dll/script/wbcustomizer.h"

namespace halden::com {
namespace {

class PageObjectClassFactory final : public IClassFactory {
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
        return script::CWBCustomizer::CreateInstance(outer, iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        lock ? ComModule::Instance().AddLock() : ComModule::Instance().ReleaseLock();
        return S_OK;
    }
};

}  // namespace

IClassFactory* PageObjectFactory() {
    static PageObjectClassFactory factory;
    return &factory;
}

}  // namespace halden::com
