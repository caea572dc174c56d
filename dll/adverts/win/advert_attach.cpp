// What process attach makes for the adverts: the overlay table and its lock,
// and the banner's lock and flag. An object of the library of its own, so
// that the step is always linked in.
#include "dll/adverts/win/advert_state.h"
#include "dll/core/win/process_attach.h"

namespace halden::adverts {
namespace {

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
}  // namespace halden::adverts
