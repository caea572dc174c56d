#include "dll/charts/win/chart_marker_state.h"

#include <commctrl.h>

#include "dll/charts/win/chart_marker_classes.h"
#include "dll/core/win/process_attach.h"

namespace halden::charts {
namespace {

ChartMarkerTable g_chartMarkers{};
ProcessLock g_chartMarkerLock;

// The markers' tooltips are common controls of the bar classes.
void CreateChartMarkerState(HINSTANCE instance) noexcept {
    ChartMarkers().fill(nullptr);
    ChartMarkerLock().Create();
    RegisterChartMarkerClasses(instance);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
}

const AreaAttachStep kChartMarkersStep{AttachStep::ChartMarkers, CreateChartMarkerState};

}  // namespace

ChartMarkerTable& ChartMarkers() {
    return g_chartMarkers;
}
ProcessLock& ChartMarkerLock() {
    return g_chartMarkerLock;
}

}  // namespace halden::charts
