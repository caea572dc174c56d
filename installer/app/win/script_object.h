// The installer's page object: the `window.external` of the broker page,
// with the installer's own four-method interface (Tarnwick.idl), the page's
// document host and (through its CIE4Events sink) the watcher of its
// navigation. It talks back to the dialog that owns it.
//
//   ComPtr<CWBCustomizer> object = CWBCustomizer::Create();
//   object->SetOwnerDialog(dialog);
//   object->AttachBrowser(browser);
#pragma once

#include <windows.h>
#include <ole2.h>
#include <exdisp.h>
#include <mshtmhst.h>
#include <objsafe.h>

#include <atomic>
#include <string_view>

#include "shared/win/com_ptr.h"
#include "shared/win/doc_host_defaults.h"
#include "shared/win/event_connection.h"
#include "shared/win/ie4_events.h"
#include "shared/win/type_info_dispatch.h"
#include "shared/win/object_safety.h"
#include "shared/win/browser_binding.h"
#include "tarnwick/Tarnwick_h.h"

namespace installer::app {

// The message a page's choice of download source sends to the owner dialog:
// lParam points to the key as UTF-8 text, valid while the message is handled.
inline constexpr UINT kSelectionMessage = WM_USER;
inline constexpr WPARAM kSelectionCode = 987123;

class CWBCustomizer final : public IWBCustomizer,
                            public IObjectSafety,
                            public shared::win::DocHostUIHandlerDefaults,
                            private shared::win::NavigationEventTarget {
  public:
    static shared::win::ComPtr<CWBCustomizer> Create();
    // For the class factory: a new object asked for by interface.
    static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out);

    void SetOwnerDialog(HWND dialog) { owner_ = dialog; }
    HWND OwnerDialog() const { return owner_; }
    // Binds the navigation sink to `browser` (none unbinds); E_FAIL when the
    // sink could not be connected.
    HRESULT AttachBrowser(IUnknown* browser);
    IWebBrowser2* Browser() const { return binding_.browser(); }  // may be null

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

    // IObjectSafety
    HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(REFIID iid, DWORD* supported,
                                                        DWORD* enabled) override;
    HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID iid, DWORD mask,
                                                        DWORD enabled) override;

    // IDocHostUIHandler
    HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override;
    HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) override;
    HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** external) override;

  private:
    CWBCustomizer();
    ~CWBCustomizer();
    static bool Implements(REFIID iid);

    // NavigationEventTarget
    void AttachDocument(IUnknown* browser) override;
    shared::NewWindowChoice ChooseNewWindowFor(std::wstring_view url) override;
    void OpenInSystemBrowser(std::wstring_view url) override;

    // A new object holds the one reference its creator takes over, so it is
    // never at 0 while alive.
    std::atomic<ULONG> references_{1};
    HWND owner_ = nullptr;
    shared::win::TypeInfoDispatch dispatch_;
    shared::win::ObjectSafetyOptions safety_;

    // The browser whose navigation the page last completed (a frame's after
    // a frame loads), and apart from it the connection the sink was advised
    // on, so that unbinding reaches the browser really connected.
    shared::win::BrowserBinding binding_;
};

// The factory the local server registers for the class; it lives as long as
// the process.
IClassFactory* ScriptObjectFactory();

}  // namespace installer::app
