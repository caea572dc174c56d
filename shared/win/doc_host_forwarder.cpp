#include "shared/win/doc_host_forwarder.h"

namespace shared::win {

STDMETHODIMP DocHostForwarder::QueryInterface(REFIID iid, void** out) {
    return owner_.QueryInterface(iid, out);
}
STDMETHODIMP_(ULONG) DocHostForwarder::AddRef() {
    return owner_.AddRef();
}
STDMETHODIMP_(ULONG) DocHostForwarder::Release() {
    return owner_.Release();
}

// Without a handler the browser keeps its own menus, borders and keys.
STDMETHODIMP DocHostForwarder::ShowContextMenu(DWORD id, POINT* point, IUnknown* commands,
                                               IDispatch* object) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->ShowContextMenu(id, point, commands, object) : S_FALSE;
}

STDMETHODIMP DocHostForwarder::GetHostInfo(DOCHOSTUIINFO* info) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->GetHostInfo(info) : E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::ShowUI(DWORD id, IOleInPlaceActiveObject* active,
                                      IOleCommandTarget* commands, IOleInPlaceFrame* frame,
                                      IOleInPlaceUIWindow* document) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->ShowUI(id, active, commands, frame, document) : S_FALSE;
}

STDMETHODIMP DocHostForwarder::HideUI() {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->HideUI() : E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::UpdateUI() {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->UpdateUI() : E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::EnableModeless(BOOL enable) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->EnableModeless(enable) : E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::OnDocWindowActivate(BOOL activate) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->OnDocWindowActivate(activate) : E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::OnFrameWindowActivate(BOOL activate) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->OnFrameWindowActivate(activate) : E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window,
                                            BOOL frameWindow) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->ResizeBorder(border, window, frameWindow) : E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::TranslateAccelerator(LPMSG message, const GUID* group,
                                                    DWORD command) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->TranslateAccelerator(message, group, command) : S_FALSE;
}

STDMETHODIMP DocHostForwarder::GetOptionKeyPath(LPOLESTR* key, DWORD reserved) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    if (handler) return handler->GetOptionKeyPath(key, reserved);
    if (key) *key = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP DocHostForwarder::GetDropTarget(IDropTarget* offered, IDropTarget** chosen) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    if (handler) return handler->GetDropTarget(offered, chosen);
    if (chosen) *chosen = nullptr;
    return E_NOTIMPL;
}

// The object the owner set wins over the handler's, so a caller that only
// wants to give the page an object need not write a whole handler.
STDMETHODIMP DocHostForwarder::GetExternal(IDispatch** external) {
    if (!external) return E_POINTER;
    *external = nullptr;
    if (external_) {
        *external = ComPtr<IDispatch>(external_).Detach();
        return S_OK;
    }
    ComPtr<IDocHostUIHandler> handler = handler_;
    return handler ? handler->GetExternal(external) : S_FALSE;
}

STDMETHODIMP DocHostForwarder::TranslateUrl(DWORD reserved, LPWSTR url, LPWSTR* translated) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    if (handler) return handler->TranslateUrl(reserved, url, translated);
    if (translated) *translated = nullptr;
    return S_FALSE;
}

STDMETHODIMP DocHostForwarder::FilterDataObject(IDataObject* offered, IDataObject** filtered) {
    ComPtr<IDocHostUIHandler> handler = handler_;
    if (handler) return handler->FilterDataObject(offered, filtered);
    if (filtered) *filtered = nullptr;
    return S_FALSE;
}

}  // namespace shared::win
