// The process-wide state of the chart markers. Process attach creates it
// (chart_marker_attach.cpp), with the markers' window classes, before any
// export can run, and nothing destroys it.
#pragma once

#include <array>
#include <cstddef>

#include "dll/core/win/process_lock.h"

namespace halden::charts {

// The markers' records; the table only holds pointers.
struct ChartMarkerRecord;

inline constexpr std::size_t kChartMarkerSlots = 10000;
using ChartMarkerTable = std::array<ChartMarkerRecord*, kChartMarkerSlots>;

// Chart markers: the table (null = empty slot) and its lock.
ChartMarkerTable& ChartMarkers();
ProcessLock& ChartMarkerLock();

}  // namespace halden::charts
