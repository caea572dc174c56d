// The process-wide state of the advert overlays and the banner logo. Process
// attach creates it (advert_state.cpp) before any export can run, and only
// the advert overlay lock is ever deleted, when the process unloads the
// library. Each lock guards only what its feature says it guards.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "dll/core/win/process_lock.h"

namespace halden::adverts {

// The overlays' records; the table only holds pointers.
struct AdvertOverlayRecord;

inline constexpr std::size_t kAdvertOverlaySlots = 1000;
using AdvertOverlayTable = std::array<AdvertOverlayRecord*, kAdvertOverlaySlots>;

// Advert overlays: the table (null = free slot) and the lock guarding it.
AdvertOverlayTable& AdvertOverlays();
ProcessLock& AdvertOverlayLock();

// Banner logo: the lock and the flag set once its button thread was started.
ProcessLock& BannerLock();
std::atomic<bool>& BannerShown();

}  // namespace halden::adverts
