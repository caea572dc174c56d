#include "dll/script/win/wbcustomizer.h"

#include <shellapi.h>

#include <new>

#include "dll/core/win/settings.h"
#include "dll/core/win/server_module.h"
#include "dll/script/script_settings.h"
#include "dll/script/win/script_type_info.h"
#include "shared/doc_host_rules.h"

namespace halden::script {
namespace {

using shared::win::ComPtr;

shared::win::UniqueBstr NewWindowId() {
    GUID guid{};
    wchar_t text[40] = {};
    if (FAILED(::CoCreateGuid(&guid)) || ::StringFromGUID2(guid, text, 40) == 0) return {};
    return shared::win::MakeBstr(text);
}

bool OpenWithShell(const std::wstring& url) {
    HINSTANCE result =
        ::ShellExecuteW(nullptr, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

// --- Creation and lifetime

CWBCustomizer::CWBCustomizer(IUnknown* outer)
    : controlling_(outer ? outer : &inner_), windowId_(NewWindowId()), shellOpener_(OpenWithShell) {
    ComModule::Instance().AddLock();
}

CWBCustomizer::~CWBCustomizer() {
    binding_.DisconnectEvents();
    ComModule::Instance().ReleaseLock();
}

ComPtr<CWBCustomizer> CWBCustomizer::Create() {
    // The first reference is the one handed over.
    return ComPtr<CWBCustomizer>::Attach(new CWBCustomizer(nullptr));
}

HRESULT CWBCustomizer::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    auto* object = new (std::nothrow) CWBCustomizer(outer);
    if (!object) return E_OUTOFMEMORY;
    // The creator's first reference is dropped once the caller has its own
    // (or the object goes when the interface is not there).
    HRESULT hr = object->inner_.QueryInterface(iid, out);
    object->inner_.Release();
    return hr;
}

bool CWBCustomizer::Implements(REFIID iid) const {
    return iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWBCustomizer ||
           iid == IID_IObjectSafety || iid == IID_IDocHostUIHandler;
}

HRESULT CWBCustomizer::InnerUnknown::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown) {
        *out = static_cast<IUnknown*>(this);
    } else if (iid == IID_IDispatch || iid == IID_IWBCustomizer) {
        *out = static_cast<IWBCustomizer*>(&owner_);
    } else if (iid == IID_IObjectSafety) {
        *out = static_cast<IObjectSafety*>(&owner_);
    } else if (iid == IID_IDocHostUIHandler) {
        *out = static_cast<IDocHostUIHandler*>(&owner_);
    } else {
        return E_NOINTERFACE;
    }
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
}

ULONG CWBCustomizer::InnerUnknown::AddRef() {
    return ++owner_.references_;
}

ULONG CWBCustomizer::InnerUnknown::Release() {
    ULONG left = --owner_.references_;
    if (left == 0) delete &owner_;
    return left;
}

HRESULT CWBCustomizer::QueryInterface(REFIID iid, void** out) {
    return controlling_->QueryInterface(iid, out);
}
ULONG CWBCustomizer::AddRef() {
    return controlling_->AddRef();
}
ULONG CWBCustomizer::Release() {
    return controlling_->Release();
}

void CWBCustomizer::ReplaceWindowId(std::wstring_view id) {
    shared::win::UniqueBstr copy = shared::win::MakeBstr(id);
    if (copy) windowId_ = std::move(copy);
}

// --- IDispatch

HRESULT CWBCustomizer::GetTypeInfoCount(UINT* count) {
    return PageDispatch().GetTypeInfoCount(count);
}

HRESULT CWBCustomizer::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    return PageDispatch().GetTypeInfo(index, info);
}

HRESULT CWBCustomizer::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return PageDispatch().GetIDsOfNames(iid, names, count, ids);
}

HRESULT CWBCustomizer::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    return PageDispatch().Invoke(static_cast<IWBCustomizer*>(this), member, iid, flags, params,
                                 result, exception, argumentError);
}

// --- IObjectSafety

HRESULT CWBCustomizer::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) {
    return safety_.Get(Implements(iid), supported, enabled);
}

HRESULT CWBCustomizer::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) {
    return safety_.Set(Implements(iid), mask, enabled);
}

// --- IDocHostUIHandler

HRESULT CWBCustomizer::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) {
    return S_FALSE;
}

HRESULT CWBCustomizer::GetHostInfo(DOCHOSTUIINFO* info) {
    if (!flatBorder_) return E_NOTIMPL;
    if (!info) return E_POINTER;
    info->cbSize = sizeof(DOCHOSTUIINFO);
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_NO3DOUTERBORDER;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    info->pchHostCss = nullptr;
    info->pchHostNS = nullptr;
    return S_OK;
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

// Frames report their own browser, so every frame's document gets the same
// object as its window.external.
void CWBCustomizer::AttachDocument(IUnknown* browser) {
    binding_.AttachDocument(browser, static_cast<IDocHostUIHandler*>(this));
}

shared::NewWindowChoice CWBCustomizer::ChooseNewWindowFor(std::wstring_view url) {
    shared::NewWindowRules rules{SettingList(kNewWindowExceptions), true};
    return shared::ChooseNewWindow(url, rules);
}

void CWBCustomizer::OpenInSystemBrowser(std::wstring_view url) {
    if (shellOpener_) shellOpener_(std::wstring(url));
}

}  // namespace halden::script
