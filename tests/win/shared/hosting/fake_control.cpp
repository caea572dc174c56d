#include "tests/win/shared/hosting/fake_control.h"

namespace hosting_test {

using shared::win::ComPtr;

FakeControl::~FakeControl() {
    if (window_) ::DestroyWindow(window_);
}

STDMETHODIMP FakeControl::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IOleObject) {
        *out = static_cast<IOleObject*>(this);
    } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject) {
        *out = static_cast<IOleInPlaceObject*>(this);
    } else if (iid == IID_IOleInPlaceActiveObject) {
        *out = static_cast<IOleInPlaceActiveObject*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP FakeControl::SetClientSite(IOleClientSite* site) {
    calls_.push_back(site ? "SetClientSite" : "SetClientSite(none)");
    site_ = ComPtr<IOleClientSite>(site);
    return S_OK;
}

STDMETHODIMP FakeControl::GetClientSite(IOleClientSite** site) {
    if (!site) return E_POINTER;
    *site = ComPtr<IOleClientSite>(site_).Detach();
    return *site ? S_OK : E_FAIL;
}

STDMETHODIMP FakeControl::Close(DWORD saveOption) {
    calls_.push_back(saveOption == OLECLOSE_NOSAVE ? "Close(nosave)" : "Close");
    if (inPlaceSite_) InPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP FakeControl::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent,
                                 LPCRECT position) {
    calls_.push_back("DoVerb(" + std::to_string(verb) + ")");
    if (site && site != site_.get()) return E_UNEXPECTED;
    if (position) lastObjectRect_ = *position;
    switch (verb) {
        case OLEIVERB_INPLACEACTIVATE:
            return ActivateInPlace(parent);
        case OLEIVERB_UIACTIVATE: {
            HRESULT result = ActivateInPlace(parent);
            return SUCCEEDED(result) ? ActivateUI() : result;
        }
        default:
            return OLEOBJ_S_INVALIDVERB;
    }
}

HRESULT FakeControl::ActivateInPlace(HWND parent) {
    if (inPlaceSite_) return S_OK;
    ComPtr<IOleInPlaceSite> inPlaceSite;
    HRESULT result = site_.As(inPlaceSite, IID_IOleInPlaceSite);
    if (FAILED(result)) return result;
    if (inPlaceSite->CanInPlaceActivate() != S_OK) return E_FAIL;
    inPlaceSite->OnInPlaceActivate();
    HWND siteWindow = nullptr;
    inPlaceSite->GetWindow(&siteWindow);
    if (!siteWindow || (parent && parent != siteWindow)) return E_UNEXPECTED;

    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof(frameInfo);
    result = inPlaceSite->GetWindowContext(frame.receive(), document.receive(), &contextPosition_,
                                           &clip, &frameInfo);
    if (FAILED(result)) return result;
    contextFrameWindow_ = frameInfo.hwndFrame;
    window_ = ::CreateWindowExW(
        0, L"STATIC", L"fake control", WS_CHILD | WS_VISIBLE, contextPosition_.left,
        contextPosition_.top, contextPosition_.right - contextPosition_.left,
        contextPosition_.bottom - contextPosition_.top, siteWindow, nullptr, nullptr, nullptr);
    inPlaceSite_ = inPlaceSite;
    frame_ = frame;
    return window_ ? S_OK : E_FAIL;
}

HRESULT FakeControl::ActivateUI() {
    if (frame_) frame_->SetActiveObject(this, L"fake control");
    inPlaceSite_->OnUIActivate();
    ::SetFocus(window_);
    return S_OK;
}

STDMETHODIMP FakeControl::GetUserClassID(CLSID* id) {
    if (!id) return E_POINTER;
    *id = kFakeControlClass;
    return S_OK;
}

STDMETHODIMP FakeControl::GetMiscStatus(DWORD, DWORD* status) {
    if (!status) return E_POINTER;
    *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_RECOMPOSEONRESIZE;
    return S_OK;
}

STDMETHODIMP FakeControl::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = window_;
    return window_ ? S_OK : E_FAIL;
}

STDMETHODIMP FakeControl::InPlaceDeactivate() {
    calls_.push_back("InPlaceDeactivate");
    if (!inPlaceSite_) return S_OK;
    if (frame_) frame_->SetActiveObject(nullptr, nullptr);
    ComPtr<IOleInPlaceSite> inPlaceSite = std::move(inPlaceSite_);
    frame_.reset();
    if (window_) ::DestroyWindow(window_);
    window_ = nullptr;
    inPlaceSite->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP FakeControl::UIDeactivate() {
    return S_OK;
}

STDMETHODIMP FakeControl::SetObjectRects(LPCRECT position, LPCRECT) {
    if (!position) return E_POINTER;
    calls_.push_back("SetObjectRects");
    lastObjectRect_ = *position;
    if (window_) {
        ::MoveWindow(window_, position->left, position->top, position->right - position->left,
                     position->bottom - position->top, TRUE);
    }
    return S_OK;
}

STDMETHODIMP FakeControl::TranslateAccelerator(LPMSG message) {
    calls_.push_back("TranslateAccelerator");
    return message ? acceleratorAnswer_ : E_POINTER;
}

FakeControlFactory::FakeControlFactory(FakeControl& control) : control_(control) {
    ::CoRegisterClassObject(kFakeControlClass, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                            &cookie_);
}

FakeControlFactory::~FakeControlFactory() {
    if (cookie_) ::CoRevokeClassObject(cookie_);
}

STDMETHODIMP FakeControlFactory::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
        *out = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP FakeControlFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return control_.QueryInterface(iid, out);
}

}  // namespace hosting_test
