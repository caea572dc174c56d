#include "shared/win/browser_binding.h"

namespace shared::win {

HRESULT BrowserBinding::Attach(IUnknown* browser, NavigationEventTarget* target) {
    DisconnectEvents();
    ComPtr<IWebBrowser2> next;
    if (browser) browser->QueryInterface(IID_IWebBrowser2, next.receiveVoid());
    if (next.get() != browser_.get()) browser_ = std::move(next);
    if (!browser_) return S_OK;

    ComPtr<CIE4Events> sink(new CIE4Events(target));
    if (FAILED(AdviseBrowserEvents(browser_.get(), sink.get(), eventConnection_))) {
        sink->DetachTarget();
        return E_FAIL;
    }
    events_ = std::move(sink);
    return S_OK;
}

void BrowserBinding::DisconnectEvents() {
    // The browser may still hold the sink after Unadvise fails; a sink
    // without a target does nothing.
    if (events_) events_->DetachTarget();
    eventConnection_.Disconnect();
    events_.reset();
}

void BrowserBinding::AttachDocument(IUnknown* reported, IDocHostUIHandler* handler) {
    ComPtr<IWebBrowser2> browser;
    if (reported && SUCCEEDED(reported->QueryInterface(IID_IWebBrowser2, browser.receiveVoid())) &&
        browser.get() != browser_.get()) {
        browser_ = std::move(browser);
    }
    if (!browser_) return;
    ComPtr<IDispatch> document;
    if (FAILED(browser_->get_Document(document.receive())) || !document) return;
    ComPtr<ICustomDoc> custom;
    if (FAILED(document.As(custom, __uuidof(ICustomDoc)))) return;
    custom->SetUIHandler(handler);
}

}  // namespace shared::win
