#include "dll/exchange/reserved_property_names.h"

#include <iterator>

#include "dll/adverts/property_names.h"
#include "dll/charts/property_names.h"
#include "dll/core/property_names.h"
#include "dll/navigator/property_names.h"
#include "dll/panels/property_names.h"
#include "dll/script/property_names.h"

namespace halden::exchange {
namespace {

using namespace halden::property;

// Every fixed name of the areas' property_names.h; the native test reads
// those headers and checks that none is missing here.
constexpr const char* kReservedNames[] = {
    // core
    kOldParent, kOldWndProc,
    // adverts
    kBlockAdvert, kBrokerId, kButtonHwnd, kPictureLarge, kPictureSmall,
    // charts
    kAttached, kOldStyle, kRedockButton, kPreDetachWindowProcedure, kChartHeight, kChartHeightTime,
    kDrawingChild, kIsHidden, kSMode, kCustomizationData, kOriginalMT4MainWndProc, kFocusHandler,
    kBrowserHwnd, kCover, kTest, kTestBmp, kMarkerRecord, kMarkerFont, kMarkerIcon, kInDrag,
    kInDragCursorY, kInDragWindowX, kInDragWindowY, kDrawingAreaHeight, kPriceMin, kPriceMax,
    // navigator
    kNewWindowEnumTag, kOldNavigatorParentWndProc, kClickUrl, kLastClick, kTextColour, kUseFont,
    kOldTTWndProc,
    // panels
    kVornLink, kNewsWindowProcessed, kWantMove, kContainer, kHaldenWindowData, kDetached,
    kSModeReinstated, kOverlay, kDialogCreationData, kIsHtmlDlg, kParentBrowser, kWrapper,
    kPreUndockStyle,
    // script
    kDocHandler};

char32_t Folded(wchar_t c) {
    if (c >= L'a' && c <= L'z') return char32_t(c - L'a' + L'A');
    if (c == 0x0131) return U'I';
    if (c == 0x017F) return U'S';
    return char32_t(c);
}

bool SameName(std::wstring_view name, const char* fixed) {
    std::size_t i = 0;
    for (; fixed[i]; ++i) {
        if (i == name.size()) return false;
        if (Folded(name[i]) != Folded(static_cast<unsigned char>(fixed[i]))) return false;
    }
    return i == name.size();
}

}  // namespace

bool IsReservedPropertyName(std::wstring_view name) {
    for (const char* fixed : kReservedNames) {
        if (SameName(name, fixed)) return true;
    }
    return false;
}

}  // namespace halden::exchange
