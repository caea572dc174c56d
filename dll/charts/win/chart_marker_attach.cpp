// Process attach creates the chart markers' state: the table, its lock, the
// window classes and the common controls of the markers' tooltips. Linked as
// an object of Halden, so that the step is always there.
#include <windows.h>
#include <commctrl.h>

#include "dll/charts/win/chart_marker_classes.h"
#include "dll/charts/win/chart_marker_state.h"
#include "dll/core/win/process_attach.h"

namespace halden::charts {
namespace {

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
}  // namespace halden::charts
