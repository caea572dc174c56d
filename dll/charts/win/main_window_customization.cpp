#include "dll/charts/win/main_window_customization.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "dll/charts/property_names.h"
#include "dll/charts/terminal_control_rules.h"
#include "dll/charts/win/about_dialog.h"
#include "dll/core/terminal_ids.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "shared/procedure_guard.h"
#include "shared/win/text.h"

namespace halden::charts {
namespace {

// Set by the first call, before it looks for the main window: the terminal
// is customized once per process, whatever that call found.
std::atomic<bool> g_customizationTried{false};

constexpr std::size_t kTitleChars = 198;

LRESULT CALLBACK CustomizationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto previous = GetWindowPropertyAs<WNDPROC>(window, property::kOriginalMT4MainWndProc);
    auto forward = [&] {
        if (!previous) return ::DefWindowProcA(window, message, wParam, lParam);
        return ::CallWindowProcA(previous, window, message, wParam, lParam);
    };
    return shared::GuardProcedure(forward, [&]() -> LRESULT {
        if (!previous) return forward();
        const auto* record =
            GetWindowPropertyAs<const CustomizationRecord*>(window, property::kCustomizationData);
        if (!record) return forward();
        if (message == WM_SETTEXT && lParam) {
            const auto* title = reinterpret_cast<const char*>(lParam);
            if (auto changed = CustomizedTitle(title, record->find, record->replacement)) {
                return ::CallWindowProcA(previous, window, WM_SETTEXT, wParam,
                                         reinterpret_cast<LPARAM>(changed->c_str()));
            }
            return forward();
        }
        if (message == WM_COMMAND && LOWORD(wParam) == terminal::kAboutCommand &&
            !record->aboutAddress.empty()) {
            ShowAboutDialog(window, record->aboutAddress);
            return 0;
        }
        return forward();
    });
}

}  // namespace

int CustomizeMainWindow(const char* find, const char* replacement, const char* aboutAddress) {
    if (g_customizationTried.exchange(true)) return 1;
    HWND main = MainWindow();
    if (!main) return 0;
    PinLibrary();
    // Lives as long as the process: the procedure reads it on every message.
    auto record = std::make_unique<CustomizationRecord>();
    record->find = find ? find : "";
    record->replacement = replacement ? replacement : "";
    record->aboutAddress = aboutAddress ? aboutAddress : "";
    SetWindowPropertyTo(main, property::kCustomizationData, record.release());
    // The previous procedure is in place before ours can run.
    const auto previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(main, GWLP_WNDPROC));
    SetWindowPropertyTo(main, property::kOriginalMT4MainWndProc, previous);
    ::SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CustomizationProcedure));

    // The current title passes through the new procedure once.
    wchar_t buffer[kTitleChars + 1] = {};
    std::u16string_view title = ReadWindowTitle(main, buffer);
    const std::string narrow = shared::win::WideToNarrow(
        std::wstring_view(reinterpret_cast<const wchar_t*>(title.data()), title.size()),
        shared::win::CodePage::kThreadAnsi);
    ::SetWindowTextA(main, narrow.c_str());
    return 1;
}

}  // namespace halden::charts
