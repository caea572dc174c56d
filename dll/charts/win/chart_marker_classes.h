// The chart markers' four window classes are registered while the library is
// attached, so that they exist before any page can ask for a marker. Their
// window procedures belong to the markers themselves, which plug them in with
// SetChartMarkerProcedure before creating the first window of a class; until
// then (and for the drag line, which needs nothing else) a window of the
// class gets the default window procedure. The classes are wide (Unicode).
#pragma once

#include <windows.h>

namespace halden::charts {

enum class ChartMarkerClass { Marker, Title, Drag, DragLine };

inline constexpr wchar_t kChartMarkerClassName[] = L"VORNCHARTMARKER";
inline constexpr wchar_t kChartMarkerTitleClassName[] = L"VORNCHARTMARKERTITLE";
inline constexpr wchar_t kChartMarkerDragClassName[] = L"VORNCHARTMARKERDRAG";
inline constexpr wchar_t kChartMarkerDragLineClassName[] = L"VORNCHARTMARKERDRAGLINE";

// Procedure for every window of the class created from now on (and for
// messages that existing windows receive from now on). Null restores the
// default window procedure.
void SetChartMarkerProcedure(ChartMarkerClass windowClass, WNDPROC procedure) noexcept;

// Registers the four classes; true when every one is registered.
bool RegisterChartMarkerClasses(HINSTANCE instance) noexcept;

}  // namespace halden::charts
