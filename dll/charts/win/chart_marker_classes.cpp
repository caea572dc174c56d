#include "dll/charts/win/chart_marker_classes.h"

#include <array>
#include <atomic>
#include <cstddef>

#include "shared/win/unique_gdi.h"

namespace halden::charts {
namespace {

struct ClassLook {
    const wchar_t* name;
    COLORREF background;
};

constexpr std::array<ClassLook, 4> kClasses{{
    {kChartMarkerClassName, RGB(0x80, 0x80, 0x80)},
    {kChartMarkerTitleClassName, RGB(0xA0, 0xA0, 0xA0)},
    {kChartMarkerDragClassName, RGB(0xA0, 0xA0, 0xA0)},
    {kChartMarkerDragLineClassName, RGB(0xFF, 0x00, 0x00)},
}};

std::array<std::atomic<WNDPROC>, kClasses.size()> g_procedures{};

template <std::size_t Index>
LRESULT CALLBACK ClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC procedure = g_procedures[Index].load(std::memory_order_acquire);
    if (procedure) return procedure(window, message, wParam, lParam);
    return ::DefWindowProcW(window, message, wParam, lParam);
}

constexpr std::array<WNDPROC, kClasses.size()> kClassProcedures{
    ClassProcedure<0>, ClassProcedure<1>, ClassProcedure<2>, ClassProcedure<3>};

}  // namespace

void SetChartMarkerProcedure(ChartMarkerClass windowClass, WNDPROC procedure) noexcept {
    g_procedures[static_cast<std::size_t>(windowClass)].store(procedure, std::memory_order_release);
}

bool RegisterChartMarkerClasses(HINSTANCE instance) noexcept {
    bool allRegistered = true;
    for (std::size_t i = 0; i < kClasses.size(); ++i) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = kClassProcedures[i];
        windowClass.hInstance = instance;
        shared::win::UniqueBrush background(::CreateSolidBrush(kClasses[i].background));
        windowClass.hbrBackground = background.get();
        windowClass.lpszClassName = kClasses[i].name;
        if (::RegisterClassExW(&windowClass)) {
            background.release();  // the class keeps it for the life of the process
        } else {
            allRegistered = false;
        }
    }
    return allRegistered;
}

}  // namespace halden::charts
