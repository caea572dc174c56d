#include "dll/exchange/reserved_property_names.h"

#include <string_view>

#include "dll/adverts/property_names.h"
#include "dll/charts/property_names.h"
#include "dll/core/property_names.h"
#include "dll/navigator/property_names.h"
#include "dll/panels/property_names.h"
#include "dll/script/property_names.h"
#include "shared/ascii_case.h"

namespace halden::exchange {
namespace {

namespace p = halden::property;

// Every name of every area; an area that adds a name adds it here too (the
// native test reads the headers and checks).
constexpr std::string_view kFixedNames[] = {
    // core
    p::kOldParent,
    p::kOldWndProc,
    // adverts
    p::kBlockAdvert,
    p::kBrokerId,
    p::kButtonHwnd,
    p::kPictureLarge,
    p::kPictureSmall,
    // charts
    p::kAttached,
    p::kOldStyle,
    p::kRedockButton,
    p::kPreDetachWindowProcedure,
    p::kChartHeight,
    p::kChartHeightTime,
    p::kDrawingChild,
    p::kIsHidden,
    p::kSMode,
    p::kCustomizationData,
    p::kOriginalMT4MainWndProc,
    p::kFocusHandler,
    p::kBrowserHwnd,
    p::kCover,
    p::kTest,
    p::kTestBmp,
    p::kMarkerRecord,
    p::kMarkerFont,
    p::kMarkerIcon,
    p::kInDrag,
    p::kInDragCursorY,
    p::kInDragWindowX,
    p::kInDragWindowY,
    p::kDrawingAreaHeight,
    p::kPriceMin,
    p::kPriceMax,
    // navigator
    p::kNewWindowEnumTag,
    p::kOldNavigatorParentWndProc,
    p::kClickUrl,
    p::kLastClick,
    p::kTextColour,
    p::kUseFont,
    p::kOldTTWndProc,
    // panels
    p::kVornLink,
    p::kNewsWindowProcessed,
    p::kWantMove,
    p::kContainer,
    p::kHaldenWindowData,
    p::kDetached,
    p::kSModeReinstated,
    p::kOverlay,
    p::kDialogCreationData,
    p::kIsHtmlDlg,
    p::kParentBrowser,
    p::kWrapper,
    p::kPreUndockStyle,
    // script
    p::kDocHandler,
};

// Folded by the full Unicode table, these become ASCII letters although the
// characters are not (Wine keeps them apart; a system need not).
wchar_t Folded(wchar_t c) noexcept {
    switch (c) {
        case L'\u0131':
            return L'i';  // dotless i
        case L'\u017F':
            return L's';  // long s
        case L'\u212A':
            return L'k';  // Kelvin sign
        default:
            return shared::AsciiLower(c);
    }
}

bool SameName(std::wstring_view given, std::string_view fixed) noexcept {
    if (given.size() != fixed.size()) return false;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (Folded(given[i]) != shared::AsciiLower(static_cast<wchar_t>(fixed[i]))) return false;
    }
    return true;
}

}  // namespace

bool IsReservedPropertyName(std::wstring_view name) noexcept {
    for (std::string_view fixed : kFixedNames) {
        if (SameName(name, fixed)) return true;
    }
    return false;
}

}  // namespace halden::exchange
