#include "shared/win/event_connection.h"

#include <exdisp.h>

#include <utility>

namespace shared::win {

EventConnection::EventConnection(EventConnection&& other) noexcept
    : point_(std::move(other.point_)), cookie_(std::exchange(other.cookie_, 0)) {}

EventConnection& EventConnection::operator=(EventConnection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        point_ = std::move(other.point_);
        cookie_ = std::exchange(other.cookie_, 0);
    }
    return *this;
}

HRESULT EventConnection::Connect(IUnknown* source, REFIID events, IUnknown* sink,
                                 EventConnection& connection) {
    connection.Disconnect();
    if (!source || !sink) return E_POINTER;
    ComPtr<IConnectionPointContainer> container;
    HRESULT result = source->QueryInterface(IID_IConnectionPointContainer, container.receiveVoid());
    if (FAILED(result)) return result;
    ComPtr<IConnectionPoint> point;
    result = container->FindConnectionPoint(events, point.receive());
    if (FAILED(result)) return result;
    if (!point) return E_FAIL;
    DWORD cookie = 0;
    result = point->Advise(sink, &cookie);
    if (FAILED(result)) return result;
    connection.point_ = std::move(point);
    connection.cookie_ = cookie;
    return S_OK;
}

void EventConnection::Disconnect() {
    ComPtr<IConnectionPoint> point = std::move(point_);
    DWORD cookie = std::exchange(cookie_, 0);
    if (point && cookie) point->Unadvise(cookie);
}

HRESULT AdviseBrowserEvents(IUnknown* browser, IDispatch* sink, EventConnection& connection) {
    return EventConnection::Connect(browser, DIID_DWebBrowserEvents2, sink, connection);
}

}  // namespace shared::win
