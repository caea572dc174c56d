// The marker windows' procedures: the marker window (region, timer, tooltip
// text, release of the record), the title (label, click report) and the drag
// handle (icon, cursor, drag, drop and cancel).
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "dll/charts/chart_marker_rules.h"
#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_marker_classes.h"
#include "dll/charts/win/chart_marker_record.h"
#include "dll/charts/win/chart_markers.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/window_properties.h"
#include "dll/exchange/win/panel_properties.h"
#include "shared/procedure_guard.h"
#include "shared/win/unique_gdi.h"
#include "shared/win/unique_icon.h"

namespace halden::charts {
namespace {

namespace p = halden::property;

constexpr wchar_t kMarkerAction[] = L"MarkerAction";
constexpr wchar_t kMoveIcon[] = L"ICOMOVE";

ChartMarkerRecord* RecordOf(HWND window) {
    return GetWindowPropertyAs<ChartMarkerRecord*>(window, p::kMarkerRecord);
}

void AttachRecord(HWND window, LPARAM createParameters) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(createParameters);
    SetWindowPropertyTo(window, p::kMarkerRecord,
                        static_cast<ChartMarkerRecord*>(create->lpCreateParams));
}

bool KeyDown(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}

// Ctrl and Shift as the mouse message carries them, Alt as the thread's
// input state has it.
int ModifiersOf(WPARAM mouseKeys) {
    return ModifierMask((mouseKeys & MK_CONTROL) != 0, (mouseKeys & MK_SHIFT) != 0,
                        KeyDown(VK_MENU));
}

void Report(HWND chart, const std::wstring& report) {
    exchange::SetPanelProperty(PropertyWindowOf(chart), kMarkerAction, report);
}

// --- Marker window

void ReleaseRecord(HWND window) {
    ChartMarkerRecord* record = RecordOf(window);
    if (!record) return;
    HWND chart = nullptr;
    bool removed = false;
    {
        std::lock_guard recordLock(record->lock);
        removed = record->removed;
        chart = record->chart;
    }
    // Destroyed with its chart rather than removed: the chart's markers go now,
    // as the next timer tick would have taken them.
    if (!removed) RemoveChartMarkers(chart);
    ::RemovePropA(window, p::kMarkerRecord);
    {
        std::lock_guard recordLock(record->lock);
        CloseDragLine(*record);
    }
    delete record;
}

void OnTimerTick(HWND window) {
    ChartMarkerRecord* record = RecordOf(window);
    if (!record) return;
    HWND vanished = nullptr;
    {
        std::lock_guard recordLock(record->lock);
        if (record->removed) return;
        if (::IsWindow(record->chart)) {
            PlaceMarker(*record);
        } else {
            vanished = record->chart;
        }
    }
    // The table's lock comes before a record's.
    if (vanished) RemoveChartMarkers(vanished);
}

// The tooltip asks the marker window for the title's text.
void FillTooltipText(HWND marker, LPARAM lParam) {
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    info->lpszText = info->szText;
    info->szText[0] = L'\0';
    info->hinst = nullptr;
    ChartMarkerRecord* record = RecordOf(marker);
    if (!record) return;
    std::lock_guard recordLock(record->lock);
    if (record->removed || !record->tooltip) return;
    const std::wstring_view shown = TooltipShown(*record->tooltip);
    shown.copy(info->szText, shown.size());
    info->szText[shown.size()] = L'\0';
}

LRESULT MarkerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            AttachRecord(window, lParam);
            shared::win::UniqueRegion region(
                ::CreateRoundRectRgn(0, 0, kMarkerWidth, kMarkerHeight, 4, 4));
            if (region && ::SetWindowRgn(window, region.get(), FALSE)) region.release();
            return 0;
        }
        case WM_TIMER:
            if (wParam == kMarkerTimerId) {
                OnTimerTick(window);
                return 0;
            }
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header && header->code == TTN_GETDISPINFOW) {
                FillTooltipText(window, lParam);
                return 0;
            }
            break;
        }
        case WM_CLOSE: {
            // Only a removed marker closes: its record has left the table.
            ChartMarkerRecord* record = RecordOf(window);
            bool removed = true;
            if (record) {
                std::lock_guard recordLock(record->lock);
                removed = record->removed;
            }
            if (removed) ::DestroyWindow(window);
            return 0;
        }
        case WM_DESTROY:
            ::KillTimer(window, kMarkerTimerId);
            // A popup's owner is the top-level window above its owner, so the
            // tooltip would outlive the marker window (and be destroyed from
            // the terminal's thread with the main window).
            if (ChartMarkerRecord* record = RecordOf(window); record && record->tooltipWindow) {
                ::DestroyWindow(std::exchange(record->tooltipWindow, nullptr));
            }
            break;
        case WM_NCDESTROY:
            ReleaseRecord(window);
            break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// --- Title window

void PaintTitle(HWND window) {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(window, &paint);
    if (!dc) return;
    RECT client{};
    ::GetClientRect(window, &client);
    COLORREF colour = kNoRecordColour;
    std::wstring text;
    if (ChartMarkerRecord* record = RecordOf(window)) {
        std::lock_guard recordLock(record->lock);
        if (!record->removed) {
            colour = MarkerColour(record->type, record->colour);
            text = record->dragText ? *record->dragText : record->text;
        }
    }
    shared::win::UniqueBrush background(::CreateSolidBrush(colour));
    ::FillRect(dc, &client, background.get());
    ::SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
    ::SetBkColor(dc, colour);
    HGDIOBJ previousFont = nullptr;
    if (HANDLE font = GetWindowProperty(window, p::kMarkerFont)) {
        previousFont = ::SelectObject(dc, font);
    }
    RECT textArea = client;
    textArea.left += 5;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textArea,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_WORD_ELLIPSIS | DT_NOPREFIX);
    if (previousFont) ::SelectObject(dc, previousFont);
    ::EndPaint(window, &paint);
}

void ReportClick(HWND window, WPARAM mouseKeys) {
    ChartMarkerRecord* record = RecordOf(window);
    if (!record) return;
    std::wstring report;
    HWND chart = nullptr;
    {
        std::lock_guard recordLock(record->lock);
        if (record->removed) return;
        report = ClickReport(record->id, record->type, ModifiersOf(mouseKeys));
        chart = record->chart;
    }
    Report(chart, report);
}

LRESULT TitleProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            AttachRecord(window, lParam);
            LOGFONTW look{};
            look.lfHeight = -10;
            look.lfCharSet = DEFAULT_CHARSET;
            lstrcpynW(look.lfFaceName, L"Arial", LF_FACESIZE);
            SetWindowPropertyTo(window, p::kMarkerFont, ::CreateFontIndirectW(&look));
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // painting fills the whole title
        case WM_PAINT:
            PaintTitle(window);
            return 0;
        case WM_SETCURSOR:
            ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_LBUTTONUP:
            ReportClick(window, wParam);
            return 0;
        case WM_NCDESTROY: {
            shared::win::UniqueFont font(GetWindowPropertyAs<HFONT>(window, p::kMarkerFont));
            ::RemovePropA(window, p::kMarkerFont);
            ::RemovePropA(window, p::kMarkerRecord);
        } break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// --- Drag handle

bool InDrag(HWND handle) {
    return HasWindowProperty(handle, p::kInDrag);
}

int CursorScreenY(HWND handle, LPARAM lParam) {
    POINT cursor{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ClientToScreen(handle, &cursor);
    return cursor.y;
}

// The marker window's top left in the chart's client coordinates.
POINT MarkerPosition(const ChartMarkerRecord& record) {
    RECT rect{};
    ::GetWindowRect(record.marker, &rect);
    POINT corner{rect.left, rect.top};
    ::ScreenToClient(record.chart, &corner);
    return corner;
}

struct DragValues {
    double priceMin = 0;
    double priceMax = 0;
    int height = 0;
};

// The drag's start values, when all of them are there.
std::optional<DragValues> StoredDragValues(HWND handle) {
    const auto* minText = GetWindowPropertyAs<const char*>(handle, p::kPriceMin);
    const auto* maxText = GetWindowPropertyAs<const char*>(handle, p::kPriceMax);
    const int height = GetWindowPropertyAs<int>(handle, p::kDrawingAreaHeight);
    if (!minText || !maxText || height == 0) return std::nullopt;
    return DragValues{std::strtod(minText, nullptr), std::strtod(maxText, nullptr), height};
}

std::string SixDecimals(double price) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.06f", price);
    return buffer;
}

void StartDrag(HWND handle, ChartMarkerRecord& record, LPARAM lParam) {
    HWND chart = nullptr;
    {
        std::lock_guard recordLock(record.lock);
        // A dropped marker waits for the page's answer before it moves again.
        if (record.removed || !IsDraggable(record.flags) || record.dragState != DragState::kIdle) {
            return;
        }
        chart = record.chart;
    }
    const int height = DrawingAreaHeight(chart);
    if (height < 1) return;
    const auto scale = ParseWindowDimensions(
        exchange::PanelPropertyText(PropertyWindowOf(chart), L"WindowDimensions"));
    if (!scale || !(scale->top > 0)) return;
    {
        std::lock_guard recordLock(record.lock);
        if (record.removed) return;
        record.priceMinText = SixDecimals(scale->bottom);
        record.priceMaxText = SixDecimals(scale->top);
        SetWindowPropertyTo(handle, p::kDrawingAreaHeight, height);
        SetWindowPropertyTo(handle, p::kPriceMin, record.priceMinText.data());
        SetWindowPropertyTo(handle, p::kPriceMax, record.priceMaxText.data());
        record.dragState = DragState::kDragging;
    }
    const POINT position = MarkerPosition(record);
    SetWindowPropertyTo(handle, p::kInDragCursorY, CursorScreenY(handle, lParam));
    SetWindowPropertyTo(handle, p::kInDragWindowX, static_cast<int>(position.x));
    SetWindowPropertyTo(handle, p::kInDragWindowY, static_cast<int>(position.y));
    SetWindowPropertyTo(handle, p::kInDrag, 1);
    ::SetCapture(handle);
    ::SetFocus(handle);
}

void MoveDrag(HWND handle, ChartMarkerRecord& record, LPARAM lParam) {
    if (KeyDown(VK_ESCAPE)) {
        ::PostMessageW(handle, kCancelDragMessage, 0, 0);
        return;
    }
    const int startCursorY = GetWindowPropertyAs<int>(handle, p::kInDragCursorY);
    const int cursorY = CursorScreenY(handle, lParam);
    const int top = DraggedTop(GetWindowPropertyAs<int>(handle, p::kInDragWindowY), startCursorY,
                               cursorY, GetWindowPropertyAs<int>(handle, p::kDrawingAreaHeight));
    ::SetWindowPos(record.marker, nullptr, GetWindowPropertyAs<int>(handle, p::kInDragWindowX), top,
                   0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::lock_guard recordLock(record.lock);
    if (record.removed) return;
    ShowDragLine(record, top);
    const auto values = StoredDragValues(handle);
    if (cursorY == startCursorY || record.dragState == DragState::kIdle || !values) return;
    const double price = DraggedPrice(values->priceMax, values->priceMin, values->height,
                                      static_cast<int>(MarkerPosition(record).y),
                                      VerticalMarkerOffset(IsMetaTrader5Mode()));
    record.dragText = FormatPrice(price, DragDecimals(record.flags));
    ::InvalidateRect(record.title, nullptr, TRUE);
}

void EndDrag(HWND handle, ChartMarkerRecord& record, UINT message, WPARAM mouseKeys,
             LPARAM lParam) {
    ClearWindowProperty(handle, p::kInDrag);
    ::ReleaseCapture();
    ::RedrawWindow(record.marker, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);

    const auto values = StoredDragValues(handle);
    std::optional<std::wstring> report;
    HWND chart = nullptr;
    {
        std::lock_guard recordLock(record.lock);
        if (record.removed) return;
        chart = record.chart;
        const bool cancelled =
            message == kCancelDragMessage || KeyDown(VK_ESCAPE) ||
            CursorScreenY(handle, lParam) == GetWindowPropertyAs<int>(handle, p::kInDragCursorY) ||
            record.dragState == DragState::kIdle || !values;
        if (cancelled) {
            record.dragState = DragState::kIdle;
            record.dragText.reset();
            CloseDragLine(record);
            record.lastY = kLastYForceMove;
            PlaceMarker(record);
        } else {
            const double price = DraggedPrice(values->priceMax, values->priceMin, values->height,
                                              static_cast<int>(MarkerPosition(record).y),
                                              VerticalMarkerOffset(IsMetaTrader5Mode()));
            record.dragState = DragState::kDropped;
            record.dragText = DroppedText(price, record.flags);
            CloseDragLine(record);
            report = MoveReport(record.id, record.type, ModifiersOf(mouseKeys), price);
        }
        ::InvalidateRect(record.title, nullptr, TRUE);
    }
    // Reports go to the store after the record's lock is let go.
    if (report) Report(chart, *report);
}

LRESULT DragProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            AttachRecord(window, lParam);
            SetWindowPropertyTo(window, p::kMarkerIcon,
                                ::LoadImageW(ThisModule(), kMoveIcon, IMAGE_ICON, kMarkerHandleSize,
                                             kMarkerHandleSize, LR_DEFAULTCOLOR));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            if (HDC dc = ::BeginPaint(window, &paint)) {
                if (auto icon = GetWindowPropertyAs<HICON>(window, p::kMarkerIcon)) {
                    ::DrawIconEx(dc, 0, 0, icon, kMarkerHandleSize, kMarkerHandleSize, 0, nullptr,
                                 DI_NORMAL);
                }
                ::EndPaint(window, &paint);
            }
            return 0;
        }
        case WM_SETCURSOR: {
            bool draggable = false;
            if (ChartMarkerRecord* record = RecordOf(window))
                draggable = IsDraggable(record->flags);
            ::SetCursor(::LoadCursorW(nullptr, draggable ? IDC_SIZENS : IDC_NO));
            return TRUE;
        }
        case WM_LBUTTONDOWN:
            if (ChartMarkerRecord* record = RecordOf(window)) StartDrag(window, *record, lParam);
            return 0;
        case WM_MOUSEMOVE:
            if (ChartMarkerRecord* record = RecordOf(window); record && InDrag(window)) {
                MoveDrag(window, *record, lParam);
            }
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) {
                ::PostMessageW(window, kCancelDragMessage, 0, 0);
                return 0;
            }
            break;
        case WM_LBUTTONUP:
        case kCancelDragMessage:
            if (ChartMarkerRecord* record = RecordOf(window); record && InDrag(window)) {
                EndDrag(window, *record, message, wParam, lParam);
            }
            return 0;
        case WM_CAPTURECHANGED:
            // Someone else took the mouse: the drag cannot end by a release.
            if (InDrag(window) && reinterpret_cast<HWND>(lParam) != window) {
                ::PostMessageW(window, kCancelDragMessage, 0, 0);
            }
            return 0;
        case WM_NCDESTROY: {
            shared::win::UniqueIcon icon(GetWindowPropertyAs<HICON>(window, p::kMarkerIcon));
            for (const char* name : {p::kMarkerIcon, p::kMarkerRecord, p::kInDrag,
                                     p::kInDragCursorY, p::kInDragWindowX, p::kInDragWindowY,
                                     p::kDrawingAreaHeight, p::kPriceMin, p::kPriceMax}) {
                ::RemovePropA(window, name);
            }
        } break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

template <LRESULT (*Procedure)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK Guarded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure([&] { return ::DefWindowProcW(window, message, wParam, lParam); },
                                  [&] { return Procedure(window, message, wParam, lParam); });
}

}  // namespace

void InstallChartMarkerProcedures() {
    SetChartMarkerProcedure(ChartMarkerClass::Marker, Guarded<MarkerProcedure>);
    SetChartMarkerProcedure(ChartMarkerClass::Title, Guarded<TitleProcedure>);
    SetChartMarkerProcedure(ChartMarkerClass::Drag, Guarded<DragProcedure>);
}

}  // namespace halden::charts
