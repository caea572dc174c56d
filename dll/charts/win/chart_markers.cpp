// The marker table's operations, placing a marker for its price and the
// measurement of a chart's drawing area.
#include "dll/charts/win/chart_markers.h"

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dll/charts/chart_marker_rules.h"
#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_marker_classes.h"
#include "dll/charts/win/chart_marker_operations.h"
#include "dll/charts/win/chart_marker_record.h"
#include "dll/charts/win/chart_marker_state.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/exchange/win/panel_properties.h"
#include "shared/win/unique_gdi.h"

namespace halden::charts {
namespace {

namespace p = halden::property;

constexpr wchar_t kWindowDimensions[] = L"WindowDimensions";
// The MDI client answers at once unless the terminal's window thread is
// busy; a busy terminal gets the reading it had.
constexpr UINT kActiveChildWaitMs = 100;

std::atomic<std::int32_t> g_markerXOverride{0};

bool SameText(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool Floats(HWND chart) {
    return HasWindowProperty(chart, p::kAttached);
}

// The slot of the chart's marker with this id (caller holds the table lock).
ChartMarkerRecord** FindSlot(HWND chart, std::wstring_view id) {
    for (ChartMarkerRecord*& slot : ChartMarkers()) {
        if (!slot || slot->chart != chart) continue;
        std::lock_guard recordLock(slot->lock);
        if (!slot->removed && SameText(slot->id, id)) return &slot;
    }
    return nullptr;
}

// Empties the slot and lets the marker's windows go (caller holds the table
// lock). A record without a marker window has no window to release it.
void RemoveInSlot(ChartMarkerRecord*& slot) {
    ChartMarkerRecord* record = slot;
    slot = nullptr;
    bool withoutWindow = false;
    {
        std::lock_guard recordLock(record->lock);
        if (record->removed) return;
        record->id.clear();
        record->id.shrink_to_fit();
        record->text.clear();
        record->text.shrink_to_fit();
        record->tooltip.reset();
        record->dragText.reset();
        if (record->marker) ::PostMessageW(record->marker, WM_CLOSE, 0, 0);
        if (record->dragLine) ::PostMessageW(record->dragLine, WM_CLOSE, 0, 0);
        record->removed = true;
        withoutWindow = record->marker == nullptr;
    }
    if (withoutWindow) delete record;
}

void Repaint(HWND window) {
    if (window) ::InvalidateRect(window, nullptr, TRUE);
}

// The marker's windows, created on the calling thread (caller holds the
// table lock). A marker window that cannot be created leaves the record
// without windows.
void CreateMarkerWindows(ChartMarkerRecord& record) {
    HINSTANCE instance = ThisModule();
    // WS_EX_NOPARENTNOTIFY: the chart belongs to the terminal's window
    // thread, which the page's thread must not wait for while it holds the
    // marker table.
    record.marker = ::CreateWindowExW(WS_EX_NOPARENTNOTIFY, kChartMarkerClassName, L"", WS_CHILD,
                                      CurrentMarkerX(), 200, kMarkerWidth, kMarkerHeight,
                                      record.chart, nullptr, instance, &record);
    if (!record.marker) return;
    record.title = ::CreateWindowExW(0, kChartMarkerTitleClassName, L"", WS_CHILD | WS_VISIBLE, 0,
                                     0, kMarkerTitleWidth, kMarkerHeight, record.marker,
                                     reinterpret_cast<HMENU>(kTitleControlId), instance, &record);
    record.drag =
        ::CreateWindowExW(0, kChartMarkerDragClassName, L"", WS_CHILD | WS_VISIBLE,
                          kMarkerTitleWidth, 0, kMarkerHandleSize, kMarkerHandleSize, record.marker,
                          reinterpret_cast<HMENU>(kDragControlId), instance, &record);
    record.tooltipWindow = ::CreateWindowExW(
        0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, record.marker, nullptr, instance, nullptr);
    if (!record.tooltipWindow) {
        ::OutputDebugStringA("Failed to create tooltip");
        return;
    }
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = record.marker;
    tool.uId = reinterpret_cast<UINT_PTR>(record.title);
    tool.hinst = instance;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    ::SendMessageW(record.tooltipWindow, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The drawing area's height read from the chart's pixels: the column at
// x = 2, all rows of the client area.
int ReadDrawingArea(HWND chart, int clientHeight) {
    shared::win::WindowDc dc(chart, DCX_CLIPSIBLINGS | DCX_PARENTCLIP);
    if (!dc.get()) return -1;
    shared::win::UniqueMemoryDc memory(::CreateCompatibleDC(dc.get()));
    if (!memory) return -2;
    if (clientHeight < 3) return kUnreadableColumn;
    shared::win::UniqueBitmap bitmap(::CreateCompatibleBitmap(dc.get(), 1, clientHeight));
    if (!bitmap) return -3;
    HGDIOBJ previous = ::SelectObject(memory.get(), bitmap.get());
    const BOOL copied = ::BitBlt(memory.get(), 0, 0, 1, clientHeight, dc.get(), 2, 0, SRCCOPY);
    ::SelectObject(memory.get(), previous);
    if (!copied) return -4;
    BITMAP shape{};
    if (!::GetObjectW(bitmap.get(), sizeof shape, &shape)) return -5;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 1;
    info.bmiHeader.biHeight = -clientHeight;  // row 0 first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> column(static_cast<std::size_t>(clientHeight));
    if (::GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(clientHeight), column.data(),
                    &info, DIB_RGB_COLORS) != clientHeight) {
        return -6;
    }
    for (std::uint32_t& pixel : column) pixel &= 0x00FFFFFF;
    return DrawingAreaFromColumn(column);
}

// A docked chart that is not the active, wholly visible MDI child cannot be
// read from the screen.
bool HiddenInMdiClient(HWND chart, HWND frame, HWND mdiClient) {
    DWORD_PTR active = 0;
    if (::GetWindowThreadProcessId(mdiClient, nullptr) == ::GetCurrentThreadId()) {
        active = static_cast<DWORD_PTR>(::SendMessageW(mdiClient, WM_MDIGETACTIVE, 0, 0));
    } else if (!::SendMessageTimeoutW(mdiClient, WM_MDIGETACTIVE, 0, 0,
                                      SMTO_ABORTIFHUNG | SMTO_BLOCK, kActiveChildWaitMs, &active)) {
        return true;
    }
    if (reinterpret_cast<HWND>(active) != frame) return true;
    RECT rect{}, area{};
    if (!::GetWindowRect(chart, &rect) || !::GetClientRect(mdiClient, &area)) return true;
    ::MapWindowPoints(HWND_DESKTOP, mdiClient, reinterpret_cast<POINT*>(&rect), 2);
    return rect.left < 0 || rect.top < 0 || rect.bottom > area.bottom;
}

}  // namespace

HWND PropertyWindowOf(HWND chart) {
    return ChartFrameWindow(chart);
}

int CurrentMarkerX() {
    return MarkerX(g_markerXOverride.load(std::memory_order_relaxed));
}

int DrawingAreaHeight(HWND chart) {
    RECT client{};
    ::GetClientRect(chart, &client);
    const int height = client.bottom - client.top;
    const auto gap = GetWindowPropertyAs<std::intptr_t>(chart, p::kChartHeight);
    const auto takenAt =
        static_cast<std::uint32_t>(GetWindowPropertyAs<std::uintptr_t>(chart, p::kChartHeightTime));
    const std::uint32_t now = ::GetTickCount();
    if (auto cached = CachedDrawingArea(height, gap, takenAt, now)) return *cached;

    HWND parent = ::GetAncestor(chart, GA_PARENT);
    HWND desktop = ::GetDesktopWindow();
    HWND grandparent = parent && parent != desktop ? ::GetAncestor(parent, GA_PARENT) : nullptr;
    if (grandparent && grandparent != desktop && !Floats(chart) &&
        HiddenInMdiClient(chart, parent, grandparent)) {
        return UnreadDrawingArea(height, gap);
    }
    const int measured = ReadDrawingArea(chart, height);
    if (measured > 0) {
        SetWindowPropertyTo(chart, p::kChartHeight, static_cast<std::intptr_t>(height - measured));
        SetWindowPropertyTo(chart, p::kChartHeightTime, static_cast<std::uintptr_t>(now));
    }
    return measured;
}

void PlaceMarker(ChartMarkerRecord& record) {
    if (record.dragState != DragState::kIdle) return;
    HWND chart = record.chart;
    HWND frame = PropertyWindowOf(chart);
    const bool placeable =
        ::IsWindow(chart) &&
        (!::IsIconic(::GetAncestor(frame ? frame : chart, GA_ROOT)) || Floats(chart));
    std::optional<int> top;
    if (placeable) {
        if (auto scale =
                ParseWindowDimensions(exchange::PanelPropertyText(frame, kWindowDimensions));
            scale && scale->bottom < record.price && record.price < scale->top) {
            top = MarkerTop(DrawingAreaHeight(chart), *scale, record.price,
                            VerticalMarkerOffset(IsMetaTrader5Mode()));
        }
    }
    if (!top) {
        if (record.shown) {
            if (record.marker) ::ShowWindow(record.marker, SW_HIDE);
            CloseDragLine(record);
            record.shown = false;
        }
        return;
    }
    if (*top != record.lastY) {
        const int x = CurrentMarkerX();
        if (record.marker) {
            ::SetWindowPos(record.marker, nullptr, x, *top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Repaint(record.title);
        Repaint(record.drag);
        if (record.dragLine) {
            ::SetWindowPos(record.dragLine, nullptr, x + kMarkerWidth, *top + kDragLineDrop, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        record.lastY = *top;
    }
    if (!record.shown) {
        if (record.marker) ::ShowWindow(record.marker, SW_SHOWNA);
        record.shown = true;
    }
}

void CloseDragLine(ChartMarkerRecord& record) {
    if (!record.dragLine) return;
    HWND line = std::exchange(record.dragLine, nullptr);
    ::ShowWindow(line, SW_HIDE);
    if (::GetWindowThreadProcessId(line, nullptr) == ::GetCurrentThreadId()) {
        ::DestroyWindow(line);
    } else {
        ::PostMessageW(line, WM_CLOSE, 0, 0);
    }
}

void ShowDragLine(ChartMarkerRecord& record, int top) {
    const int x = CurrentMarkerX() + kMarkerWidth;
    if (!record.dragLine) {
        record.dragLine =
            ::CreateWindowExW(WS_EX_NOPARENTNOTIFY, kChartMarkerDragLineClassName, L"", WS_CHILD, x,
                              0, kDragLineWidth, 1, record.chart, nullptr, ThisModule(), nullptr);
        if (!record.dragLine) return;
    }
    ::SetWindowPos(record.dragLine, HWND_TOP, x, top + kDragLineDrop, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

int RemoveChartMarkers(HWND chart) {
    std::lock_guard tableLock(ChartMarkerLock());
    int removed = 0;
    for (ChartMarkerRecord*& slot : ChartMarkers()) {
        if (!slot || slot->chart != chart) continue;
        bool live = false;
        {
            std::lock_guard recordLock(slot->lock);
            live = !slot->removed;
        }
        if (!live) continue;
        RemoveInSlot(slot);
        ++removed;
    }
    return removed;
}

int AddChartMarker(HWND chart, const NewMarker& marker) {
    if (!chart) return 0;
    InstallChartMarkerProcedures();
    std::lock_guard tableLock(ChartMarkerLock());
    if (FindSlot(chart, marker.id)) return 0;
    ChartMarkerRecord** empty = nullptr;
    for (ChartMarkerRecord*& slot : ChartMarkers()) {
        if (!slot) {
            empty = &slot;
            break;
        }
    }
    if (!empty) return 0;

    auto record = std::make_unique<ChartMarkerRecord>();
    record->chart = chart;
    record->id = marker.id;
    record->text = marker.text;
    record->price = marker.price;
    record->type = marker.type;
    record->colour = marker.colour;
    record->flags = marker.flags;
    CreateMarkerWindows(*record);
    {
        std::lock_guard recordLock(record->lock);
        PlaceMarker(*record);
    }
    if (record->marker) ::SetTimer(record->marker, kMarkerTimerId, kMarkerTimerPeriodMs, nullptr);
    *empty = record.release();
    return 1;
}

int RemoveChartMarker(HWND chart, std::wstring_view id) {
    std::lock_guard tableLock(ChartMarkerLock());
    ChartMarkerRecord** slot = FindSlot(chart, id);
    if (!slot) return 0;
    RemoveInSlot(*slot);
    return 1;
}

int SetChartMarkerText(HWND chart, std::wstring_view id, std::wstring_view text) {
    std::lock_guard tableLock(ChartMarkerLock());
    ChartMarkerRecord** slot = FindSlot(chart, id);
    if (!slot) return 0;
    ChartMarkerRecord& record = **slot;
    std::lock_guard recordLock(record.lock);
    if (!SameText(record.text, text)) {
        record.text = text;
        Repaint(record.title);
    }
    return 1;
}

int SetChartMarkerTooltip(HWND chart, std::wstring_view id, std::wstring_view tooltip) {
    std::lock_guard tableLock(ChartMarkerLock());
    ChartMarkerRecord** slot = FindSlot(chart, id);
    if (!slot) return 0;
    ChartMarkerRecord& record = **slot;
    std::lock_guard recordLock(record.lock);
    if (!SameText(record.tooltip.value_or(std::wstring()), tooltip)) record.tooltip = tooltip;
    return 1;
}

int UpdateChartMarkerPrice(HWND chart, std::wstring_view id, double price, bool cancelDrag) {
    std::lock_guard tableLock(ChartMarkerLock());
    ChartMarkerRecord** slot = FindSlot(chart, id);
    if (!slot) return 0;
    ChartMarkerRecord& record = **slot;
    std::lock_guard recordLock(record.lock);
    const bool dragging = record.dragState != DragState::kIdle;
    if (dragging && !cancelDrag) return 1;
    if (dragging) {
        record.dragState = DragState::kIdle;
        record.dragText.reset();
        CloseDragLine(record);
        if (record.drag) ::PostMessageW(record.drag, kCancelDragMessage, 0, 0);
    }
    if (record.price != price || dragging) {
        record.price = price;
        record.lastY = kLastYForceMove;
        PlaceMarker(record);
        Repaint(record.title);
    }
    return 1;
}

void SetChartMarkerX(std::int32_t overrideX) {
    g_markerXOverride.store(overrideX, std::memory_order_relaxed);
}

}  // namespace halden::charts
