// Taking a chart's advert overlay off: an export for MQL4 programs, and what
// floating a chart and putting a panel on it do first. It sits with the
// overlays rather than with the other exports, so that every program linking
// those areas resolves it.
#include "dll/adverts/win/advert_removal.h"

#include "dll/adverts/win/advert_overlay.h"
#include "shared/export_guard.h"

extern "C" int __stdcall RemoveHelper(HWND chart) {
    return shared::GuardExport(0, [&] { return halden::adverts::RemoveOverlay(chart); });
}
