#include "installer/app/win/script_object.h"

#include <new>
#include <string>

#include "installer/app/win/app_module.h"
#include "installer/app/win/shell_open.h"
#include "shared/doc_host_rules.h"
#include "shared/win/class_factory.h"
#include "shared/win/com_answer.h"
#include "shared/web_address.h"
#include "shared/win/text.h"

namespace installer::app {

// The type library is the one embedded in the installer (TYPELIB resource 1).
CWBCustomizer::CWBCustomizer() : dispatch_(AppModule(), IID_IWBCustomizer) {}

CWBCustomizer::~CWBCustomizer() {
    binding_.DisconnectEvents();
}

shared::win::ComPtr<CWBCustomizer> CWBCustomizer::Create() {
    // The first reference is the one handed over.
    return shared::win::ComPtr<CWBCustomizer>::Attach(new (std::nothrow) CWBCustomizer());
}

HRESULT CWBCustomizer::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    shared::win::ComPtr<CWBCustomizer> object = Create();
    if (!object) return E_OUTOFMEMORY;
    return object->QueryInterface(iid, out);
}

bool CWBCustomizer::Implements(REFIID iid) {
    return iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWBCustomizer ||
           iid == IID_IObjectSafety || iid == IID_IDocHostUIHandler;
}

HRESULT CWBCustomizer::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWBCustomizer) {
        *out = static_cast<IWBCustomizer*>(this);
    } else if (iid == IID_IObjectSafety) {
        *out = static_cast<IObjectSafety*>(this);
    } else if (iid == IID_IDocHostUIHandler) {
        *out = static_cast<IDocHostUIHandler*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG CWBCustomizer::AddRef() {
    return ++references_;
}

ULONG CWBCustomizer::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT CWBCustomizer::GetTypeInfoCount(UINT* count) {
    return dispatch_.GetTypeInfoCount(count);
}

HRESULT CWBCustomizer::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    return dispatch_.GetTypeInfo(index, info);
}

HRESULT CWBCustomizer::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return dispatch_.GetIDsOfNames(iid, names, count, ids);
}

HRESULT CWBCustomizer::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    return dispatch_.Invoke(static_cast<IWBCustomizer*>(this), member, iid, flags, params, result,
                            exception, argumentError);
}

// The installer's members answer E_FAIL for every failure.
HRESULT CWBCustomizer::Test() {
    return shared::win::Run(
        E_FAIL, [&] { ::MessageBoxW(owner_, L"Test", L"Test", MB_OK | MB_ICONINFORMATION); });
}

HRESULT CWBCustomizer::SelectDownloadSource(BSTR sourceKey) {
    return shared::win::Run(E_FAIL, [&] {
        const std::string key = shared::win::WideToUtf8(shared::win::Text(sourceKey));
        if (owner_) {
            ::SendMessageW(owner_, kSelectionMessage, kSelectionCode,
                           reinterpret_cast<LPARAM>(key.c_str()));
        }
    });
}

HRESULT CWBCustomizer::CancelSelection() {
    if (owner_) ::EndDialog(owner_, 0);
    return S_OK;
}

HRESULT CWBCustomizer::OpenURL(BSTR url, LONG* result) {
    if (!result) return E_POINTER;
    *result = 1;
    // Page script hears of no failure to open a page.
    return shared::win::Run(S_OK, [&] {
        const std::wstring address(shared::win::Text(url));
        if (shared::IsWebPageAddress(address, shared::SchemeCase::kAny)) OpenWithShell(address);
    });
}

// --- IObjectSafety

HRESULT CWBCustomizer::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) {
    return safety_.Get(Implements(iid), supported, enabled);
}

HRESULT CWBCustomizer::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) {
    return safety_.Set(Implements(iid), mask, enabled);
}

// --- IDocHostUIHandler: the browser keeps its own look and behaviour, with
// no context menu.

HRESULT CWBCustomizer::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) {
    return S_FALSE;
}
// No host information: the browser's default border and look apply.
HRESULT CWBCustomizer::GetHostInfo(DOCHOSTUIINFO*) {
    return E_NOTIMPL;
}

HRESULT CWBCustomizer::GetExternal(IDispatch** external) {
    if (!external) return E_POINTER;
    *external = static_cast<IWBCustomizer*>(this);
    AddRef();
    return S_OK;
}

// --- Browser binding

HRESULT CWBCustomizer::AttachBrowser(IUnknown* browser) {
    return shared::win::Guarded(E_FAIL, [&] { return binding_.Attach(browser, this); });
}

void CWBCustomizer::AttachDocument(IUnknown* browser) {
    binding_.AttachDocument(browser, static_cast<IDocHostUIHandler*>(this));
}

// The store's page has no windows of its own: every web address it opens
// in a new window goes to the default browser.
shared::NewWindowChoice CWBCustomizer::ChooseNewWindowFor(std::wstring_view url) {
    return shared::ChooseNewWindow(url, shared::NewWindowRules{});
}

void CWBCustomizer::OpenInSystemBrowser(std::wstring_view url) {
    OpenWithShell(std::wstring(url));
}

IClassFactory* ScriptObjectFactory() {
    // The server's life is the installer run, not the objects' clients.
    static shared::win::ProcessClassFactory<CWBCustomizer, shared::win::IgnoredServerLock> factory;
    return &factory;
}

}  // namespace installer::app
