// The installer's page object: the `window.external` of the broker page,
// with the installer's own four-method interface (Tarnwick.idl). It talks
// back to the dialog that owns it.
//
//   ComPtr<CWBCustomizer> object = CWBCustomizer::Create();
//   object->SetOwnerDialog(dialog);
#pragma once

#include <windows.h>
#include <ole2.h>

#include <atomic>

#include "shared/win/com_ptr.h"
#include "shared/win/type_info_dispatch.h"
#include "tarnwick/Tarnwick_h.h"

namespace installer::app {

// The message a page's choice of download source sends to the owner dialog:
// lParam points to the key as UTF-8 text, valid while the message is handled.
inline constexpr UINT kSelectionMessage = WM_USER;
inline constexpr WPARAM kSelectionCode = 987123;

class CWBCustomizer final : public IWBCustomizer {
  public:
    static shared::win::ComPtr<CWBCustomizer> Create();
    // For the class factory: a new object asked for by interface.
    static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out);

    void SetOwnerDialog(HWND dialog) { owner_ = dialog; }
    HWND OwnerDialog() const { return owner_; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch, answered from the embedded type library
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    // IWBCustomizer
    HRESULT STDMETHODCALLTYPE Test() override;
    HRESULT STDMETHODCALLTYPE SelectDownloadSource(BSTR sourceKey) override;
    HRESULT STDMETHODCALLTYPE CancelSelection() override;
    HRESULT STDMETHODCALLTYPE OpenURL(BSTR url, LONG* result) override;

  private:
    CWBCustomizer();
    ~CWBCustomizer() = default;

    // A new object holds the one reference its creator takes over, so it is
    // never at 0 while alive.
    std::atomic<ULONG> references_{1};
    HWND owner_ = nullptr;
    shared::win::TypeInfoDispatch dispatch_;
};

// The factory the local server registers for the class; it lives as long as
// the process.
IClassFactory* ScriptObjectFactory();

}  // namespace installer::app
