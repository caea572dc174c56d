#include "tests/win/dll/charts/marker_fixture.h"

#include <gtest/gtest.h>

#include <mutex>

#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_marker_classes.h"
#include "dll/charts/win/chart_marker_operations.h"
#include "dll/charts/win/chart_markers.h"
#include "dll/core/win/process_attach.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/exchange/win/panel_properties.h"
#include "shared/win/text.h"

namespace marker_test {

void AttachMarkersOnce() {
    static std::once_flag once;
    std::call_once(once, [] { halden::AttachToProcess(::GetModuleHandleW(nullptr)); });
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (done()) return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

standin::TerminalOptions MarkerTerminal() {
    standin::TerminalOptions options;
    options.writeFolderFiles = false;
    options.charts = {"GBPUSD,M15", "EURUSD,H1"};  // the last is active
    return options;
}

std::vector<HWND> MarkerWindowsOn(HWND chart) {
    std::vector<HWND> found;
    for (HWND child =
             ::FindWindowExW(chart, nullptr, halden::charts::kChartMarkerClassName, nullptr);
         child;
         child = ::FindWindowExW(chart, child, halden::charts::kChartMarkerClassName, nullptr)) {
        found.push_back(child);
    }
    return found;
}

halden::charts::ChartMarkerRecord* RecordOf(HWND marker) {
    return static_cast<halden::charts::ChartMarkerRecord*>(
        ::GetPropA(marker, halden::property::kMarkerRecord));
}

RECT RectIn(HWND chart, HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(HWND_DESKTOP, chart, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Narrow(const std::wstring& text) {
    return shared::win::WideToUtf8(text);
}

MarkerFixture::MarkerFixture(standin::TerminalOptions options) : terminal_(std::move(options)) {
    AttachMarkersOnce();
    const standin::ChartWindows active = terminal_.chart(terminal_.charts().size() - 1);
    page_ = halden::script::CWBCustomizer::Create();
    host_.emplace(static_cast<IWBCustomizer*>(page_.get()));
    BindPage(active.frame, active.chart);
}

MarkerFixture::~MarkerFixture() {
    for (const standin::ChartWindows& chart : terminal_.charts()) {
        halden::charts::RemoveChartMarkers(chart.chart);
    }
    halden::charts::SetChartMarkerX(0);
    PumpUntil([&] {
        for (const standin::ChartWindows& chart : terminal_.charts()) {
            if (!MarkerWindowsOn(chart.chart).empty()) return false;
        }
        return true;
    });
    host_.reset();
    page_.reset();
}

void MarkerFixture::BindPage(HWND frame, HWND chart) {
    frame_ = frame;
    chart_ = chart;
    page_->SetWindows({frame, chart, nullptr});
}

long MarkerFixture::Integer(const std::wstring& expression) {
    script_tests::ScriptValue value;
    const HRESULT hr = host_->Evaluate(expression, value);
    EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_->LastError());
    return SUCCEEDED(hr) ? value.Integer() : -999;
}

void MarkerFixture::Script(const std::wstring& statements) {
    EXPECT_EQ(host_->Run(statements), S_OK)
        << Narrow(statements) << ": " << Narrow(host_->LastError());
}

void MarkerFixture::SetDimensions(HWND chart, const std::wstring& text) {
    halden::exchange::SetPanelProperty(halden::ChartFrameWindow(chart), L"WindowDimensions", text);
}

std::wstring MarkerFixture::MarkerAction(HWND chart) const {
    return halden::exchange::PanelPropertyText(halden::ChartFrameWindow(chart), L"MarkerAction");
}

void MarkerFixture::SetMarkerAction(HWND chart, const std::wstring& text) {
    halden::exchange::SetPanelProperty(halden::ChartFrameWindow(chart), L"MarkerAction", text);
}

MarkerWindows MarkerFixture::Find(HWND chart, const std::wstring& id) const {
    for (HWND marker : MarkerWindowsOn(chart)) {
        halden::charts::ChartMarkerRecord* record = RecordOf(marker);
        if (!record || record->id != id) continue;
        return {marker, ::GetDlgItem(marker, 1), ::GetDlgItem(marker, 2), record->tooltipWindow};
    }
    return {};
}

bool MarkerFixture::WaitForTop(const MarkerWindows& marker, std::optional<int> top,
                               DWORD timeoutMs) {
    return PumpUntil(
        [&] {
            const bool visible = (::GetWindowLongW(marker.marker, GWL_STYLE) & WS_VISIBLE) != 0;
            if (!top) return !visible;
            return visible && RectIn(RecordOf(marker.marker)->chart, marker.marker).top == *top;
        },
        timeoutMs);
}

}  // namespace marker_test
