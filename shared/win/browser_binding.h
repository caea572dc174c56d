// The browser a page object is bound to, and the navigation sink advised on
// it. Both page objects bind the same way: binding subscribes a sink that
// reports to the object; each completed navigation then makes the object the
// document's UI handler, and so the page's window.external.
#pragma once

#include <windows.h>
#include <exdisp.h>
#include <mshtmhst.h>

#include "shared/win/com_ptr.h"
#include "shared/win/event_connection.h"
#include "shared/win/ie4_events.h"

namespace shared::win {

class BrowserBinding {
  public:
    BrowserBinding() = default;
    BrowserBinding(const BrowserBinding&) = delete;
    BrowserBinding& operator=(const BrowserBinding&) = delete;
    ~BrowserBinding() { DisconnectEvents(); }

    // Binds to `browser` (null unbinds) with a sink reporting to `target`;
    // E_FAIL when the sink could not be advised.
    HRESULT Attach(IUnknown* browser, NavigationEventTarget* target);
    // Stops the sink's reports; the browser stays bound.
    void DisconnectEvents();
    // After a navigation in `reported` (the top browser or a frame's): that
    // browser becomes the bound one, and `handler` its document's UI handler.
    void AttachDocument(IUnknown* reported, IDocHostUIHandler* handler);

    IWebBrowser2* browser() const { return browser_.get(); }  // may be null

  private:
    ComPtr<IWebBrowser2> browser_;
    // The connection the sink was advised on, kept apart from browser_ so
    // that the sink is unadvised where it was advised.
    EventConnection eventConnection_;
    ComPtr<CIE4Events> events_;
};

}  // namespace shared::win
