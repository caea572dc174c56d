#include "dll/exchange/win/config_files.h"
#include "dll/navigator/win/navigator_action.h"

#include <shellapi.h>

#include <atomic>
#include <optional>

#include "dll/core/terminal_ids.h"
#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/navigator/navigator_rules.h"
#include "dll/navigator/win/navigator_state.h"
#include "dll/navigator/win/new_chart.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/panel_exports.h"
#include "shared/thread_guard.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace halden::navigator {
namespace {

std::atomic<ShellOpener> g_shellOpener{nullptr};

bool ShellOpen(const std::wstring& target) {
    HINSTANCE result =
        ::ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

DWORD WINAPI ActionThread(LPVOID parameter) {
    std::unique_ptr<std::shared_ptr<const std::string>> text(
        static_cast<std::shared_ptr<const std::string>*>(parameter));
    return shared::GuardThreadEntry(DWORD{1}, [&] {
        CarryOutAction(*text);
        return DWORD{0};
    });
}

void OpenLink(HWND chart, const Action& action) {
    auto address = std::make_shared<const std::string>(action.target);
    SetWindowPropertyTo(chart, property::kVornLink, const_cast<char*>(KeepForProcess(address)));
    std::string title(action.title);
    DisplayBrowser2(chart, panels::kLinkPanelId, title.c_str(), 0, 0, "", 0, 0, 0, 0, 0);
}

}  // namespace

bool OpenWithShell(const std::wstring& target) noexcept {
    try {
        ShellOpener opener = g_shellOpener.load();
        return opener ? opener(target) : ShellOpen(target);
    } catch (...) {
        return false;
    }
}

void SetShellOpener(ShellOpener opener) noexcept {
    g_shellOpener.store(opener);
}

void ShowActionMessage(const char* text) noexcept {
    ::MessageBoxA(nullptr, text, "MetaTrader 4", MB_OK | MB_ICONWARNING);
}

void PressEnter() noexcept {
    for (int press = 0; press < 5; ++press) {
        ::Sleep(100);
        // Each press is let go again, so the system does not keep the key
        // down after the last one.
        INPUT keys[2] = {};
        keys[0].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = VK_RETURN;
        keys[1] = keys[0];
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, keys, sizeof(INPUT));
    }
}

bool StartAction(std::shared_ptr<const std::string> actionText) noexcept {
    try {
        auto parameter =
            std::make_unique<std::shared_ptr<const std::string>>(std::move(actionText));
        shared::win::UniqueHandle thread(
            ::CreateThread(nullptr, 0, ActionThread, parameter.get(), 0, nullptr));
        if (!thread) return false;
        parameter.release();  // the thread owns it now
        return true;
    } catch (...) {
        return false;
    }
}

void CarryOutAction(const std::shared_ptr<const std::string>& actionText) {
    if (!actionText) return;
    const Action action = ParseAction(*actionText);
    switch (action.kind) {
        case Action::Kind::None:
            return;
        case Action::Kind::Shell:
            OpenWithShell(shared::win::AnsiToWide(action.target));
            return;
        case Action::Kind::Run: {
            auto folder = exchange::TerminalFolder();
            if (!folder || !OpenWithShell(*folder + L"\\experts\\libraries\\" +
                                          shared::win::AnsiToWide(action.target))) {
                ShowActionMessage(kActionFailedMessage);
            }
            return;
        }
        case Action::Kind::Link:
        case Action::Kind::InvalidLink:
        case Action::Kind::StartProgram:
            break;
    }

    HWND mdiClient = MdiClient();
    if (!mdiClient) {
        ShowActionMessage(kActionFailedMessage);
        return;
    }
    HWND frame = OpenNewChart(mdiClient);
    if (!frame) {
        ShowActionMessage(kNoNewChartMessage);
        return;
    }
    HWND chart = ::GetWindow(frame, GW_CHILD);
    switch (action.kind) {
        case Action::Kind::Link:
            OpenLink(chart, action);
            return;
        case Action::Kind::InvalidLink:
            ShowActionMessage(kInvalidItemMessage);
            return;
        case Action::Kind::StartProgram: {
            // The terminal reads the name after the post: the text stays.
            const char* name =
                KeepForProcess(actionText) + (action.target.data() - actionText->data());
            ::PostMessageW(chart, TerminalInternalMessage(), action.code,
                           reinterpret_cast<LPARAM>(name));
            if (action.pressEnter) PressEnter();
            return;
        }
        default:
            return;
    }
}

}  // namespace halden::navigator
