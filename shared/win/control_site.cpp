// Creating, activating, sizing and closing the hosted control.
#include "shared/win/control_site.h"

#include <exdisp.h>

#include <utility>

#include "shared/win/unique_bstr.h"

namespace shared::win {

ComPtr<ControlSite> ControlSite::Create(HWND window) {
    return ComPtr<ControlSite>(new ControlSite(window));
}

RECT ControlSite::ClientArea() const {
    RECT area{};
    if (window_) ::GetClientRect(window_, &area);
    return area;
}

HRESULT ControlSite::CreateControl(REFCLSID classId) {
    if (!window_ || control_) return E_UNEXPECTED;
    ComPtr<IUnknown> control;
    HRESULT result = ::CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                        control.receiveVoid());
    if (FAILED(result)) return result;
    ComPtr<IOleObject> object;
    result = control.As(object, IID_IOleObject);
    if (FAILED(result)) return result;

    // From here on the control may hold this site: CloseControl undoes
    // every step, whichever one fails.
    control_ = control;
    object_ = object;
    DWORD status = 0;
    object->GetMiscStatus(DVASPECT_CONTENT, &status);
    const bool siteFirst = (status & OLEMISC_SETCLIENTSITEFIRST) != 0;
    if (siteFirst) result = object->SetClientSite(this);
    ComPtr<IPersistStreamInit> persist;
    if (SUCCEEDED(result) && SUCCEEDED(control.As(persist, IID_IPersistStreamInit))) {
        HRESULT initialised = persist->InitNew();
        if (FAILED(initialised) && initialised != E_NOTIMPL) result = initialised;
    }
    if (SUCCEEDED(result) && !siteFirst) result = object->SetClientSite(this);
    if (SUCCEEDED(result)) {
        RECT area = ClientArea();
        result = object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, window_, &area);
    }
    if (FAILED(result)) {
        CloseControl();
        return result;
    }
    control.As(inPlace_, IID_IOleInPlaceObject);
    FitToWindow();
    return S_OK;
}

HRESULT ControlSite::Navigate(std::wstring_view address) {
    pendingAddress_.reset();
    ComPtr<IWebBrowser2> browser;
    HRESULT result = control_.As(browser, IID_IWebBrowser2);
    if (FAILED(result)) return result;
    UniqueBstr url = MakeBstr(address);
    if (!url) return E_OUTOFMEMORY;
    VARIANT none;
    ::VariantInit(&none);
    return browser->Navigate(url.get(), &none, &none, &none, &none);
}

HRESULT ControlSite::RunPendingNavigation() {
    if (!pendingAddress_) return S_FALSE;
    const std::wstring address = std::move(*pendingAddress_);
    return Navigate(address);
}

void ControlSite::CloseControl() {
    pendingAddress_.reset();
    // The control calls back into this site while it deactivates; working
    // on local copies keeps those calls away from half-cleared members.
    ComPtr<IOleInPlaceObject> inPlace = std::move(inPlace_);
    ComPtr<IOleObject> object = std::move(object_);
    ComPtr<IUnknown> control = std::move(control_);
    // A browser closed in the middle of a navigation would otherwise keep
    // the download, and itself, alive.
    ComPtr<IWebBrowser2> browser;
    if (SUCCEEDED(control.As(browser, IID_IWebBrowser2))) browser->Stop();
    if (inPlace) inPlace->InPlaceDeactivate();
    if (object) {
        object->Close(OLECLOSE_NOSAVE);
        object->SetClientSite(nullptr);
    }
    active_.reset();
}

void ControlSite::Detach() {
    CloseControl();
    docHost_.Clear();
    window_ = nullptr;
}

void ControlSite::FitToWindow() {
    if (!inPlace_) return;
    RECT area = ClientArea();
    inPlace_->SetObjectRects(&area, &area);
}

void ControlSite::FocusControl() {
    if (!object_) return;
    RECT area = ClientArea();
    object_->DoVerb(OLEIVERB_UIACTIVATE, nullptr, this, 0, window_, &area);
    // A control that takes UI activation without taking the focus still
    // gets the keyboard through its own window.
    HWND controlWindow = nullptr;
    if (inPlace_ && SUCCEEDED(inPlace_->GetWindow(&controlWindow)) && controlWindow &&
        ::GetFocus() == window_) {
        ::SetFocus(controlWindow);
    }
}

bool ControlSite::TranslateAccelerator(MSG& message) {
    ComPtr<IOleInPlaceActiveObject> active = active_;
    if (!active) control_.As(active, IID_IOleInPlaceActiveObject);
    return active && active->TranslateAccelerator(&message) == S_OK;
}

STDMETHODIMP ControlSite::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite) {
        *out = static_cast<IOleClientSite*>(this);
    } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite ||
               iid == IID_IOleInPlaceSiteEx) {
        *out = static_cast<IOleInPlaceSiteEx*>(this);
    } else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) {
        *out = static_cast<IOleInPlaceFrame*>(this);
    } else if (iid == IID_IOleControlSite) {
        *out = static_cast<IOleControlSite*>(this);
    } else if (iid == IID_IServiceProvider) {
        *out = static_cast<IServiceProvider*>(this);
    } else if (iid == __uuidof(IDocHostUIHandler)) {
        *out = static_cast<IDocHostUIHandler*>(&docHost_);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) ControlSite::AddRef() {
    return ++references_;
}

STDMETHODIMP_(ULONG) ControlSite::Release() {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

STDMETHODIMP ControlSite::QueryService(REFGUID service, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    ComPtr<IDocHostUIHandler> handler = docHost_.handler();
    ComPtr<IServiceProvider> provider;
    if (handler && SUCCEEDED(handler.As(provider, IID_IServiceProvider))) {
        return provider->QueryService(service, iid, out);
    }
    return E_NOINTERFACE;
}

}  // namespace shared::win
