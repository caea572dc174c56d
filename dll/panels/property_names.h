// Fixed names of the window properties of browser panels and HTML
// windows. Conventions: dll/core/property_names.h.
#pragma once

namespace halden::property {

// Chart window.
inline constexpr char kVornLink[] = "VornLink";
inline constexpr char kNewsWindowProcessed[] = "NewsWindowProcessed";
inline constexpr char kWantMove[] = "WantMove";

// Chart window and chart frame window.
inline constexpr char kContainer[] = "hContainer";
inline constexpr char kHaldenWindowData[] = "HaldenWindowData";

// Chart frame window.
inline constexpr char kDetached[] = "Detached";
inline constexpr char kSModeReinstated[] = "SMode_Reinstated";

// Market Watch window.
inline constexpr char kOverlay[] = "Overlay";

// HTML window.
inline constexpr char kDialogCreationData[] = "DialogCreationData";
inline constexpr char kIsHtmlDlg[] = "IsHtmlDlg";
inline constexpr char kParentBrowser[] = "ParentBrowser";
inline constexpr char kWrapper[] = "Wrapper";

// Panel container window.
inline constexpr char kPreUndockStyle[] = "PreUndockStyle";

}  // namespace halden::property
