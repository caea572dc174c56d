#include "dll/adverts/win/advert_state.h"

namespace halden::adverts {
namespace {

AdvertOverlayTable g_advertOverlays{};
ProcessLock g_advertOverlayLock;
ProcessLock g_bannerLock;
std::atomic<bool> g_bannerShown{false};

}  // namespace

AdvertOverlayTable& AdvertOverlays() {
    return g_advertOverlays;
}
ProcessLock& AdvertOverlayLock() {
    return g_advertOverlayLock;
}
ProcessLock& BannerLock() {
    return g_bannerLock;
}
std::atomic<bool>& BannerShown() {
    return g_bannerShown;
}

}  // namespace halden::adverts
