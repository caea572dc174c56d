// The document-host answers of a control site: every question the browser
// asks its host about a document goes to the handler the owner chose, and
// the page's external object is the one the owner set.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <mshtmhst.h>

#include "shared/win/com_ptr.h"

namespace shared::win {

// Lives inside its site and shares the site's identity and reference count.
class DocHostForwarder final : public IDocHostUIHandler {
  public:
    explicit DocHostForwarder(IUnknown& owner) : owner_(owner) {}

    void SetExternal(IDispatch* external) { external_ = ComPtr<IDispatch>(external); }
    void SetHandler(IDocHostUIHandler* handler) { handler_ = ComPtr<IDocHostUIHandler>(handler); }
    ComPtr<IDocHostUIHandler> handler() const { return handler_; }
    void Clear() {
        external_.reset();
        handler_.reset();
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP ShowContextMenu(DWORD id, POINT* point, IUnknown* commands,
                                 IDispatch* object) override;
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* info) override;
    STDMETHODIMP ShowUI(DWORD id, IOleInPlaceActiveObject* active, IOleCommandTarget* commands,
                        IOleInPlaceFrame* frame, IOleInPlaceUIWindow* document) override;
    STDMETHODIMP HideUI() override;
    STDMETHODIMP UpdateUI() override;
    STDMETHODIMP EnableModeless(BOOL enable) override;
    STDMETHODIMP OnDocWindowActivate(BOOL activate) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL activate) override;
    STDMETHODIMP ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window,
                              BOOL frameWindow) override;
    STDMETHODIMP TranslateAccelerator(LPMSG message, const GUID* group, DWORD command) override;
    STDMETHODIMP GetOptionKeyPath(LPOLESTR* key, DWORD reserved) override;
    STDMETHODIMP GetDropTarget(IDropTarget* offered, IDropTarget** chosen) override;
    STDMETHODIMP GetExternal(IDispatch** external) override;
    STDMETHODIMP TranslateUrl(DWORD reserved, LPWSTR url, LPWSTR* translated) override;
    STDMETHODIMP FilterDataObject(IDataObject* offered, IDataObject** filtered) override;

  private:
    IUnknown& owner_;
    ComPtr<IDispatch> external_;
    ComPtr<IDocHostUIHandler> handler_;
};

}  // namespace shared::win
