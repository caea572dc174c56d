#include "dll/core/win/process_attach.h"

#include <commctrl.h>

#include "dll/core/win/chart_marker_classes.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/process_state.h"
#include "dll/core/win/server_module.h"

namespace halden {

bool AttachToProcess(HINSTANCE instance) noexcept {
    SetThisModule(instance);

    AdvertOverlays().fill(nullptr);
    AdvertOverlayLock().Create();
    // Loading the own file once more would take the loader lock we are
    // already inside; pinning the module keeps it mapped just the same, for
    // the life of the process.
    PinModuleForProcessLifetime(instance);

    NavigatorLock().Create();
    TerminalInfoShown().store(false);

    BannerLock().Create();
    BannerShown().store(false);

    ChartMarkers().fill(nullptr);
    ChartMarkerLock().Create();
    RegisterChartMarkerClasses(instance);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);

    GlobalPropertyLock().Create();

    return ComModule::Instance().LockCreated();
}

void DetachFromProcess() noexcept {
    AdvertOverlayLock().Delete();
}

}  // namespace halden
