// Owner of one connection-point advise: the sink stays connected to the
// source's events until the owner goes.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include "shared/win/com_ptr.h"

namespace shared::win {

class EventConnection {
  public:
    EventConnection() = default;
    ~EventConnection() { Disconnect(); }
    EventConnection(EventConnection&& other) noexcept;
    EventConnection& operator=(EventConnection&& other) noexcept;
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;

    // Connects `sink` to the `events` connection point of `source`,
    // replacing whatever `connection` held.
    static HRESULT Connect(IUnknown* source, REFIID events, IUnknown* sink,
                           EventConnection& connection);

    bool connected() const { return cookie_ != 0; }
    DWORD cookie() const { return cookie_; }
    void Disconnect();

  private:
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

// A DWebBrowserEvents2 sink on a web browser control (or any object that
// fires those events).
HRESULT AdviseBrowserEvents(IUnknown* browser, IDispatch* sink, EventConnection& connection);

}  // namespace shared::win
