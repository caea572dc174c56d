// Process-wide locks and tables. The library creates all of them while it is
// attached to a process (dllmain.cpp), before any export can run, and never
// destroys them except the advert overlay lock; every area reaches them here.
// Each lock guards only what its owning feature says it guards.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "dll/core/win/process_lock.h"

namespace halden {

// Records that the owning features define; the tables only hold pointers.
struct AdvertOverlayRecord;
struct ChartMarkerRecord;

inline constexpr std::size_t kAdvertOverlaySlots = 1000;
inline constexpr std::size_t kChartMarkerSlots = 10000;
using AdvertOverlayTable = std::array<AdvertOverlayRecord*, kAdvertOverlaySlots>;
using ChartMarkerTable = std::array<ChartMarkerRecord*, kChartMarkerSlots>;

// Advert overlays: the table (null = free slot) and the lock guarding it.
AdvertOverlayTable& AdvertOverlays();
ProcessLock& AdvertOverlayLock();

// Navigator entries and terminal info labels share one lock; the flag records
// that a terminal info label has been shown in this process.
ProcessLock& NavigatorLock();
std::atomic<bool>& TerminalInfoShown();

// Banner logo: the lock and the flag set once its button thread was started.
ProcessLock& BannerLock();
std::atomic<bool>& BannerShown();

// Chart markers: the table (null = empty slot) and its lock.
ChartMarkerTable& ChartMarkers();
ProcessLock& ChartMarkerLock();

// Global property store.
ProcessLock& GlobalPropertyLock();

// Per-panel property store; created by the first call, from any thread.
ProcessLock& PanelPropertyLock();

}  // namespace halden
