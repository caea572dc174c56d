// Every fixed name of a window property the library keeps on terminal
// windows and on its own. Window properties are named pointer-sized values:
// names compare without regard to case, a narrow name and the same name in
// wide text are one property, and a value of 0 means "absent" (the library
// clears a property by writing 0; only kOldWndProc is ever removed).
#pragma once

namespace halden::property {

// Chart window.
inline constexpr char kAttached[] = "Attached";
inline constexpr char kBlockAdvert[] = "BlockAdvert";
inline constexpr char kVornLink[] = "VornLink";
inline constexpr char kChartHeight[] = "CHg";
inline constexpr char kChartHeightTime[] = "CHgTime";
inline constexpr char kNewsWindowProcessed[] = "NewsWindowProcessed";
inline constexpr char kOldParent[] = "OldParent";
inline constexpr char kOldStyle[] = "OldStyle";
inline constexpr char kRedockButton[] = "RedockButton";
inline constexpr char kPreDetachWindowProcedure[] = "PreDetachWindowProcedure";
inline constexpr char kWantMove[] = "WantMove";

// Chart window and chart frame window.
inline constexpr char kContainer[] = "hContainer";
inline constexpr char kHaldenWindowData[] = "HaldenWindowData";

// Chart frame window.
inline constexpr char kDetached[] = "Detached";
inline constexpr char kDrawingChild[] = "DrawingChild";
inline constexpr char kIsHidden[] = "IsHidden";
inline constexpr char kSMode[] = "SMode";
inline constexpr char kSModeReinstated[] = "SMode_Reinstated";
inline constexpr char kDocHandler[] = "hDocHandler";

// Main window.
inline constexpr char kCustomizationData[] = "CustomizationData";
inline constexpr char kOriginalMT4MainWndProc[] = "OriginalMT4MainWndProc";
inline constexpr char kFocusHandler[] = "FocusHandler";

// Market Watch window.
inline constexpr char kOverlay[] = "Overlay";

// Descendants of the MDI client while a new chart is opened.
inline constexpr char kNewWindowEnumTag[] = "NewWindowEnumTag";

// Navigator pane window.
inline constexpr char kOldNavigatorParentWndProc[] = "OldNavigatorParentWndProc";

// Any window subclassed by the common subclass operation.
inline constexpr char kOldWndProc[] = "OldWndProc";

// Banner button and the window holding it.
inline constexpr char kBrokerId[] = "BrokerId";
inline constexpr char kButtonHwnd[] = "ButtonHwnd";
inline constexpr char kPictureLarge[] = "PictureLarge";
inline constexpr char kPictureSmall[] = "PictureSmall";

// About dialog.
inline constexpr char kBrowserHwnd[] = "BrowserHwnd";

// Terminal info label.
inline constexpr char kClickUrl[] = "ClickUrl";
inline constexpr char kLastClick[] = "LastClick";
inline constexpr char kTextColour[] = "TextColour";
inline constexpr char kUseFont[] = "UseFont";
inline constexpr char kOldTTWndProc[] = "OldTTWndProc";

// Cover window of a floating chart.
inline constexpr char kCover[] = "Cover";
inline constexpr char kTest[] = "Test";
inline constexpr char kTestBmp[] = "TestBmp";

// HTML window.
inline constexpr char kDialogCreationData[] = "DialogCreationData";
inline constexpr char kIsHtmlDlg[] = "IsHtmlDlg";
inline constexpr char kParentBrowser[] = "ParentBrowser";
inline constexpr char kWrapper[] = "Wrapper";

// Panel container window.
inline constexpr char kPreUndockStyle[] = "PreUndockStyle";

// Chart-marker windows.
inline constexpr char kMarkerRecord[] = "clsptr";
inline constexpr char kMarkerFont[] = "myfont";
inline constexpr char kMarkerIcon[] = "myicon";
inline constexpr char kInDrag[] = "indrag";
inline constexpr char kInDragCursorY[] = "indrag-cursory";
inline constexpr char kInDragWindowX[] = "indrag-windowx";
inline constexpr char kInDragWindowY[] = "indrag-windowy";
inline constexpr char kDrawingAreaHeight[] = "mt4drawingareaheight";
inline constexpr char kPriceMin[] = "pmin";
inline constexpr char kPriceMax[] = "pmax";

}  // namespace halden::property
