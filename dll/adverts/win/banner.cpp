#include "dll/adverts/win/banner.h"

#include <objbase.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "dll/adverts/banner_rules.h"
#include "dll/adverts/property_names.h"
#include "dll/adverts/win/advert_picture.h"
#include "dll/adverts/win/advert_state.h"
#include "dll/adverts/win/advert_system.h"
#include "dll/core/property_names.h"
#include "dll/core/server_settings.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/settings.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/core/win/window_subclass.h"
#include "shared/ascii_case.h"
#include "shared/procedure_guard.h"
#include "shared/thread_guard.h"
#include "shared/win/text.h"
#include "shared/win/unique_gdi.h"

namespace halden::adverts {
namespace {

struct BannerRequest {
    std::wstring largePicture;
    std::wstring smallPicture;
    int buttonWidth = 0;
    int brokerId = 0;
};

struct ToolBarSearch {
    HWND found = nullptr;
};

BOOL CALLBACK FindToolBarChild(HWND window, LPARAM lParam) {
    return shared::GuardProcedure(TRUE, [&]() -> BOOL {
        auto* search = reinterpret_cast<ToolBarSearch*>(lParam);
        wchar_t className[32] = {};
        const int length = ::GetClassNameW(window, className, 32);
        if (length > 0 &&
            shared::EqualsIgnoringAsciiCase(std::wstring_view(className, length),
                                            std::wstring_view(L"AfxControlBar42")) &&
            ::GetDlgCtrlID(window) == kToolBarId) {
            search->found = window;
            return FALSE;
        }
        return TRUE;
    });
}

HWND BannerButtonOf(HWND toolBar) {
    return GetWindowPropertyAs<HWND>(toolBar, property::kButtonHwnd);
}

void DrawButton(const DRAWITEMSTRUCT& item) {
    RECT frame = item.rcItem;
    ::DrawFrameControl(item.hDC, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT);
    const bool small = UsesSmallPicture(item.rcItem.bottom);
    const auto bitmap = GetWindowPropertyAs<HBITMAP>(
        item.hwndItem, small ? property::kPictureSmall : property::kPictureLarge);
    if (!bitmap) return;
    BITMAP facts{};
    if (!::GetObjectW(bitmap, sizeof facts, &facts)) return;
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    const PictureOrigin origin = CentredPicture(width, height, facts.bmWidth, facts.bmHeight);
    shared::win::UniqueMemoryDc memory(::CreateCompatibleDC(item.hDC));
    if (!memory) return;
    HGDIOBJ old = ::SelectObject(memory.get(), bitmap);
    ::BitBlt(item.hDC, item.rcItem.left + origin.left, item.rcItem.top + origin.top, facts.bmWidth,
             facts.bmHeight, memory.get(), 0, 0, SRCCOPY);
    ::SelectObject(memory.get(), old);
}

void OpenBrokerPage(HWND button) {
    const std::string host =
        shared::win::WideToNarrow(SettingText(kPanelServerHost), shared::win::CodePage::kSystem);
    const int broker = GetWindowPropertyAs<int>(button, property::kBrokerId);
    if (std::optional<std::string> address = BannerClickAddress(host, broker)) {
        OpenWebPage(*address);
    }
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ForwardMessage(window, message, wParam, lParam);
}

LRESULT CALLBACK ToolBarProcedure(HWND toolBar, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure(
        [&] { return ::DefWindowProcA(toolBar, message, wParam, lParam); },
        [&]() -> LRESULT {
            const HWND button = BannerButtonOf(toolBar);
            switch (message) {
                case WM_SIZE:
                    PassOn(toolBar, message, wParam, lParam);
                    if (button) {
                        RECT current{};
                        ::GetWindowRect(button, &current);
                        const ButtonPlace place = BannerButtonPlace(LOWORD(lParam), HIWORD(lParam),
                                                                    current.right - current.left);
                        ::MoveWindow(button, place.x, place.y, place.width, place.height, TRUE);
                        ::InvalidateRect(button, nullptr, TRUE);
                    }
                    return 0;
                case WM_SETCURSOR:
                    if (button && reinterpret_cast<HWND>(wParam) == button) {
                        ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));  // IDC_HAND
                        return TRUE;
                    }
                    break;
                case WM_DRAWITEM:
                    if (wParam == static_cast<WPARAM>(kBannerButtonId) && lParam) {
                        DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
                        return TRUE;
                    }
                    break;
                case WM_COMMAND:
                    if (LOWORD(wParam) == kBannerButtonId && button) {
                        OpenBrokerPage(button);
                        return 0;
                    }
                    break;
                default:
                    break;
            }
            return PassOn(toolBar, message, wParam, lParam);
        });
}

HWND WaitForToolBar() {
    for (;;) {
        if (HWND main = MainWindow()) {
            if (HWND toolBar = FindToolBar(main)) return toolBar;
        }
        ::Sleep(1000);
    }
}

void RunBanner(const BannerRequest& request) {
    const HRESULT com = ::CoInitialize(nullptr);
    std::optional<Picture> large = PictureFromPath(request.largePicture);
    std::optional<Picture> small = large ? PictureFromPath(request.smallPicture) : std::nullopt;
    if (SUCCEEDED(com)) ::CoUninitialize();
    if (!large || !small) return;

    const HWND toolBar = WaitForToolBar();
    RECT client{};
    ::GetClientRect(toolBar, &client);
    const ButtonPlace place = BannerButtonPlace(client.right, client.bottom, request.buttonWidth);
    const HWND button = ::CreateWindowExA(
        0, "BUTTON", "TEST", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, place.x, place.y, place.width,
        place.height, toolBar, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBannerButtonId)),
        ThisModule() ? ThisModule() : ::GetModuleHandleW(nullptr), nullptr);
    if (!button) return;
    ::SetWindowPos(button, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Kept for the life of the process: the button may paint until it ends.
    SetWindowPropertyTo(button, property::kPictureLarge, large->bitmap.release());
    SetWindowPropertyTo(button, property::kPictureSmall, small->bitmap.release());
    SetWindowPropertyTo(button, property::kBrokerId, request.brokerId);
    SetWindowPropertyTo(toolBar, property::kButtonHwnd, button);

    SubclassWindow(toolBar, &ToolBarProcedure);
    ::InvalidateRect(button, nullptr, TRUE);

    // The button goes with the tool bar; the loop looks every second.
    while (::IsWindow(button)) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

}  // namespace

HWND FindToolBar(HWND mainWindow) {
    if (!mainWindow) return nullptr;
    ToolBarSearch search;
    ::EnumChildWindows(mainWindow, &FindToolBarChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int DisplayBanner(const char* largePicture, const char* smallPicture, int buttonWidth,
                  int brokerId) {
    if (BannerShown().load()) return 1;
    std::lock_guard<ProcessLock> guard(BannerLock());
    if (BannerShown().load()) return 1;
    PinLibrary();
    auto request = std::make_unique<BannerRequest>();
    request->largePicture =
        shared::win::NarrowToWide(largePicture ? largePicture : "", shared::win::CodePage::kSystem);
    request->smallPicture =
        shared::win::NarrowToWide(smallPicture ? smallPicture : "", shared::win::CodePage::kSystem);
    request->buttonWidth = buttonWidth;
    request->brokerId = brokerId;
    std::thread([request = std::move(request)] {
        shared::GuardThreadEntry([&] { RunBanner(*request); });
    }).detach();
    BannerShown().store(true);
    return 1;
}

}  // namespace halden::adverts
