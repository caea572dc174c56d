// Fixed names of the window properties of floating charts, the main
// window's customization and the chart markers. Conventions: dll/core/property_names.h.
#pragma once

namespace halden::property {

// Chart window.
inline constexpr char kAttached[] = "Attached";
inline constexpr char kOldStyle[] = "OldStyle";
inline constexpr char kRedockButton[] = "RedockButton";
inline constexpr char kPreDetachWindowProcedure[] = "PreDetachWindowProcedure";
inline constexpr char kChartHeight[] = "CHg";
inline constexpr char kChartHeightTime[] = "CHgTime";

// Chart frame window.
inline constexpr char kDrawingChild[] = "DrawingChild";
inline constexpr char kIsHidden[] = "IsHidden";
inline constexpr char kSMode[] = "SMode";

// Main window.
inline constexpr char kCustomizationData[] = "CustomizationData";
inline constexpr char kOriginalMT4MainWndProc[] = "OriginalMT4MainWndProc";
inline constexpr char kFocusHandler[] = "FocusHandler";

// About dialog.
inline constexpr char kBrowserHwnd[] = "BrowserHwnd";

// Cover window of a floating chart.
inline constexpr char kCover[] = "Cover";
inline constexpr char kTest[] = "Test";
inline constexpr char kTestBmp[] = "TestBmp";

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
