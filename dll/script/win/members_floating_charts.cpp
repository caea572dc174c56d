// Members of IWBCustomizer that float the panel's chart and re-dock it.
#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 36
HRESULT CWBCustomizer::DetachMT4Window(LONG Flags) {
    return Run([&] { ::DetachChart2(Windows().chart, static_cast<int>(Flags)); });
}

// DISPID 37
HRESULT CWBCustomizer::AttachMT4Window() {
    return Run([&] {
        ::ReattachChart(Windows().chart);
        if (HWND terminal = FirstTerminalWindow()) ::SetForegroundWindow(terminal);
    });
}

// DISPID 38
HRESULT CWBCustomizer::get_IsMT4WindowDetached(LONG* pVal) {
    return Answer(pVal,
                  [&] { return HasWindowProperty(Windows().chart, property::kAttached) ? 1 : 0; });
}

}  // namespace halden::script
