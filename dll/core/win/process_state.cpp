#include "dll/core/win/process_state.h"

namespace halden {
namespace {

AdvertOverlayTable g_advertOverlays{};
ProcessLock g_advertOverlayLock;
ProcessLock g_navigatorLock;
std::atomic<bool> g_terminalInfoShown{false};
ProcessLock g_bannerLock;
std::atomic<bool> g_bannerShown{false};
ChartMarkerTable g_chartMarkers{};
ProcessLock g_chartMarkerLock;
ProcessLock g_globalPropertyLock;

}  // namespace

AdvertOverlayTable& AdvertOverlays() {
    return g_advertOverlays;
}
ProcessLock& AdvertOverlayLock() {
    return g_advertOverlayLock;
}
ProcessLock& NavigatorLock() {
    return g_navigatorLock;
}
std::atomic<bool>& TerminalInfoShown() {
    return g_terminalInfoShown;
}
ProcessLock& BannerLock() {
    return g_bannerLock;
}
std::atomic<bool>& BannerShown() {
    return g_bannerShown;
}
ChartMarkerTable& ChartMarkers() {
    return g_chartMarkers;
}
ProcessLock& ChartMarkerLock() {
    return g_chartMarkerLock;
}
ProcessLock& GlobalPropertyLock() {
    return g_globalPropertyLock;
}

ProcessLock& PanelPropertyLock() {
    // The first caller creates it; later callers wait for that to finish.
    static ProcessLock lock;
    static const bool created = lock.Create();
    (void)created;
    return lock;
}

}  // namespace halden
