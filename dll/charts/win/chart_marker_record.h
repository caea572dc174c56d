// One price marker: what the page gave it, where it stands, its drag and its
// windows. The marker table holds the record until the marker is removed;
// from then on only the marker window does, which lets go of it when it is
// destroyed. Private to the markers' own files.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "dll/charts/win/chart_marker_state.h"
#include "dll/core/win/process_lock.h"

namespace halden::charts {

enum class DragState : int { kIdle = 0, kDragging = 1, kDropped = 2 };

inline constexpr UINT_PTR kMarkerTimerId = 12345;
inline constexpr UINT kMarkerTimerPeriodMs = 100;
inline constexpr UINT kCancelDragMessage = WM_USER + 1;
inline constexpr int kTitleControlId = 1;
inline constexpr int kDragControlId = 2;
inline constexpr int kLastYAtCreation = -1;
inline constexpr int kLastYForceMove = -2;

struct ChartMarkerRecord {
    ChartMarkerRecord() { lock.Create(); }
    ~ChartMarkerRecord() { lock.Delete(); }
    ChartMarkerRecord(const ChartMarkerRecord&) = delete;
    ChartMarkerRecord& operator=(const ChartMarkerRecord&) = delete;

    // Fixed at creation.
    HWND chart = nullptr;
    std::int32_t type = 0;
    std::int32_t colour = -1;
    std::int32_t flags = 0;

    // Guarded by `lock`.
    std::wstring id;
    std::wstring text;
    double price = 0;
    bool removed = false;
    bool shown = false;
    int lastY = kLastYAtCreation;
    DragState dragState = DragState::kIdle;
    std::optional<std::wstring> tooltip;
    std::optional<std::wstring> dragText;
    // The texts the drag handle's pmin and pmax properties point to.
    std::string priceMinText;
    std::string priceMaxText;

    // Windows; all belong to the thread that created the marker.
    HWND marker = nullptr;
    HWND title = nullptr;
    HWND drag = nullptr;
    HWND tooltipWindow = nullptr;
    HWND dragLine = nullptr;

    ProcessLock lock;
};

// Places the marker for its price (caller holds the record's lock).
void PlaceMarker(ChartMarkerRecord& record);
// Hides and closes the drag line (caller holds the record's lock).
void CloseDragLine(ChartMarkerRecord& record);
// Shows the drag line at the marker window's height `top`, creating it first
// (caller holds the record's lock).
void ShowDragLine(ChartMarkerRecord& record, int top);
// The chart's frame window, which holds its per-panel properties.
HWND PropertyWindowOf(HWND chart);
int CurrentMarkerX();

// The marker windows' procedures (chart_marker_windows.cpp), plugged into
// their classes before the first marker window is created.
void InstallChartMarkerProcedures();

}  // namespace halden::charts
