#include "tools/terminal/program_confirmation.h"

#include <memory>
#include <utility>

#include "shared/procedure_guard.h"
#include "shared/win/text.h"

namespace standin {
namespace {

constexpr wchar_t kConfirmationClass[] = L"StandInProgramConfirmation";

struct Confirmation {
    std::function<void()> confirmed;
    HWND ok = nullptr;
};

LRESULT CALLBACK ConfirmationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<Confirmation*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    auto fallback = [&] { return ::DefWindowProcW(window, message, wParam, lParam); };
    return shared::GuardProcedure(fallback, [&]() -> LRESULT {
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK && state &&
            reinterpret_cast<HWND>(lParam) == state->ok) {
            auto confirmed = std::exchange(state->confirmed, nullptr);
            ::DestroyWindow(window);
            if (confirmed) confirmed();
            return 0;
        }
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete state;
        }
        return fallback();
    });
}

bool RegisterConfirmationClass(HINSTANCE module) {
    WNDCLASSW existing{};
    if (::GetClassInfoW(module, kConfirmationClass, &existing)) return true;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ConfirmationProc;
    windowClass.hInstance = module;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kConfirmationClass;
    return ::RegisterClassW(&windowClass) != 0;
}

}  // namespace

HWND ShowProgramConfirmation(HWND owner, const std::string& programName,
                             std::function<void()> confirmed) {
    HINSTANCE module = ::GetModuleHandleW(nullptr);
    if (!RegisterConfirmationClass(module)) return nullptr;
    auto state = std::make_unique<Confirmation>();
    state->confirmed = std::move(confirmed);
    HWND window = ::CreateWindowExW(
        WS_EX_DLGMODALFRAME, kConfirmationClass, shared::win::Utf8ToWide(programName).c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 200, 320, 140, owner, nullptr, module, nullptr);
    if (!window) return nullptr;
    state->ok = ::CreateWindowExW(
        0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 220, 70, 80, 26, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), module, nullptr);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

}  // namespace standin
