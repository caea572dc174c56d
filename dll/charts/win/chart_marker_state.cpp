#include "dll/charts/win/chart_marker_state.h"

namespace halden::charts {
namespace {

ChartMarkerTable g_chartMarkers{};
ProcessLock g_chartMarkerLock;

}  // namespace

ChartMarkerTable& ChartMarkers() {
    return g_chartMarkers;
}
ProcessLock& ChartMarkerLock() {
    return g_chartMarkerLock;
}

}  // namespace halden::charts
