// The advert overlay and banner exports for MQL4 programs.
#include <windows.h>

#include <cwchar>
#include <new>

#include "dll/adverts/win/advert_overlay.h"
#include "dll/adverts/win/banner.h"
#include "shared/export_guard.h"
#include "shared/win/text.h"

namespace {

int Create(int type, HWND chart, int xMargin, int yMargin, int corner, int refreshMinutes,
           const char* data1, int data2) {
    halden::adverts::OverlayRequest request;
    request.type = type;
    request.chart = chart;
    request.xMargin = xMargin;
    request.yMargin = yMargin;
    request.corner = corner;
    request.refreshMinutes = refreshMinutes;
    request.data1 = data1 ? data1 : "";
    request.data2 = data2;
    return halden::adverts::CreateOverlay(request);
}

}  // namespace

extern "C" {

int __stdcall CreateHelper2(int type, HWND chart, int xMargin, int yMargin, int corner,
                            int refreshMinutes, const char* data1, int data2) {
    return shared::GuardExport(0, [&] {
        return Create(type, chart, xMargin, yMargin, corner, refreshMinutes, data1, data2);
    });
}

int __stdcall CreateHelper(int type, HWND chart, int xMargin, int yMargin, int corner,
                           int refreshMinutes) {
    return shared::GuardExport(0, [&] {
        return Create(type, chart, xMargin, yMargin, corner, refreshMinutes, nullptr, 0);
    });
}

int __stdcall CreateHelper2W(int type, HWND chart, int xMargin, int yMargin, int corner,
                             int refreshMinutes, const wchar_t* data1, int data2) {
    return shared::GuardExport(0, [&] {
        std::string narrow;
        if (data1) {
            try {
                narrow = shared::win::WideToNarrow(data1, shared::win::CodePage::kSystem);
            } catch (const std::bad_alloc&) {
                return 0;
            }
        }
        return Create(type, chart, xMargin, yMargin, corner, refreshMinutes,
                      data1 ? narrow.c_str() : nullptr, data2);
    });
}

int __stdcall DisplayBannerLogo(const char* largePicture, const char* smallPicture, int buttonWidth,
                                int brokerId) {
    return shared::GuardExport(1, [&] {
        return halden::adverts::DisplayBanner(largePicture, smallPicture, buttonWidth, brokerId);
    });
}

}  // extern "C"
