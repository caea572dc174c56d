#include "dll/adverts/win/advert_state.h"

#include "dll/core/win/process_attach.h"

namespace halden::adverts {
namespace {

AdvertOverlayTable g_advertOverlays{};
ProcessLock g_advertOverlayLock;
ProcessLock g_bannerLock;
std::atomic<bool> g_bannerShown{false};

void CreateAdvertOverlays(HINSTANCE) noexcept {
    AdvertOverlays().fill(nullptr);
    AdvertOverlayLock().Create();
}

void DeleteAdvertOverlayLock() noexcept {
    AdvertOverlayLock().Delete();
}

void CreateBannerState(HINSTANCE) noexcept {
    BannerLock().Create();
    BannerShown().store(false);
}

const AreaAttachStep kAdvertOverlaysStep{AttachStep::AdvertOverlays, CreateAdvertOverlays,
                                         DeleteAdvertOverlayLock};
const AreaAttachStep kBannerStep{AttachStep::Banner, CreateBannerState};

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
