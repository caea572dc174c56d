#include "tests/support/dialog_reader.h"

#include <string>

#include "shared/win/text.h"
#include "shared/win/unique_hook.h"
#include "shared/win/unique_module.h"
#include "tests/support/dialog_icon.h"
#include "tests/support/halden_library.h"

namespace test_support {

namespace {

constexpr UINT kTextTimeoutMs = 1000;

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, 256);
    return name;
}

std::wstring WindowText(HWND window) {
    DWORD_PTR length = 0;
    if (::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs,
                              &length)) {
        std::wstring text(length + 1, L'\0');
        DWORD_PTR copied = 0;
        if (::SendMessageTimeoutW(window, WM_GETTEXT, text.size(),
                                  reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                                  kTextTimeoutMs, &copied)) {
            text.resize(std::min<std::size_t>(copied, length));
            return text;
        }
    }
    // The thread did not answer: the text the system keeps for the window.
    wchar_t stored[1024] = {};
    const int n = ::InternalGetWindowText(window, stored, 1024);
    return std::wstring(stored, n > 0 ? n : 0);
}

bool IsPushButton(const std::wstring& className, DWORD style) {
    const DWORD type = style & BS_TYPEMASK;
    return ::lstrcmpiW(className.c_str(), L"Button") == 0 &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsTextStatic(const std::wstring& className, DWORD style) {
    if (::lstrcmpiW(className.c_str(), L"Static") != 0) return false;
    switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return true;
        default:
            return false;
    }
}

}  // namespace

DialogRecord ReadDialog(HWND dialog) {
    DialogRecord record;
    record.window = dialog;
    record.owner = ::GetWindow(dialog, GW_OWNER);
    record.threadId = ::GetWindowThreadProcessId(dialog, &record.processId);
    record.caption = WindowText(dialog);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        DialogControl control;
        control.id = ::GetDlgCtrlID(child);
        control.className = ClassName(child);
        control.style = static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE));
        control.visible = ::IsWindowVisible(child) != FALSE;
        const bool textual = (control.style & SS_TYPEMASK) != SS_ICON ||
                             ::lstrcmpiW(control.className.c_str(), L"Static") != 0;
        if (textual) control.text = WindowText(child);
        if (control.visible && IsPushButton(control.className, control.style)) {
            record.buttons.push_back({control.id, control.text});
        }
        if (control.visible && IsTextStatic(control.className, control.style) &&
            !control.text.empty()) {
            if (!record.text.empty()) record.text += L'\n';
            record.text += control.text;
        }
        record.controls.push_back(std::move(control));
    }
    const auto icon = ReadDialogIcon(dialog);
    record.icon = icon.value_or(IconKind::Other);
    record.iconRead = icon.has_value();
    return record;
}

std::optional<IconKind> ReadDialogIcon(HWND dialog) {
    DWORD processId = 0;
    const DWORD threadId = ::GetWindowThreadProcessId(dialog, &processId);
    if (!threadId) return std::nullopt;
    if (processId == ::GetCurrentProcessId()) {
        // The static may belong to another thread, but the handles are this
        // process's.
        return ClassifyOwnDialogIcon(dialog);
    }

    static const shared::win::UniqueModule library(
        ::LoadLibraryW((BinFolder() + kIconProbeLibrary).c_str()));
    if (!library) return std::nullopt;
    const auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(::GetProcAddress(library.get(), kIconProbeHookName)));
    if (!hook) return std::nullopt;
    // The system loads the library into the dialog's process to call the hook
    // on that thread; the hook answers through a window property.
    shared::win::UniqueHook installed(
        ::SetWindowsHookExW(WH_CALLWNDPROC, hook, library.get(), threadId));
    if (!installed) return std::nullopt;
    static const UINT message = ::RegisterWindowMessageW(kIconProbeMessage);
    DWORD_PTR ignored = 0;
    if (!::SendMessageTimeoutW(dialog, message, kProbeClassify, 0, SMTO_ABORTIFHUNG, 2000,
                               &ignored)) {
        return std::nullopt;
    }
    const auto stored = reinterpret_cast<INT_PTR>(::GetPropW(dialog, kIconProbeProperty));
    ::SendMessageTimeoutW(dialog, message, kProbeForget, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
    if (stored <= 0 || stored > static_cast<INT_PTR>(IconKind::Other) + 1) return std::nullopt;
    return static_cast<IconKind>(stored - 1);
}

namespace {

struct FindState {
    DWORD processId;
    const WindowMatch* match;
    HWND found = nullptr;
};

BOOL CALLBACK FindMatching(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<FindState*>(param);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    if (processId != state->processId) return TRUE;
    if (state->match->visibleOnly && !::IsWindowVisible(window)) return TRUE;
    if (state->match->className && ClassName(window) != *state->match->className) return TRUE;
    if (state->match->caption && WindowText(window) != *state->match->caption) return TRUE;
    state->found = window;
    return FALSE;
}

}  // namespace

HWND FindTopLevelWindow(DWORD processId, const WindowMatch& match) {
    FindState state{processId, &match};
    ::EnumWindows(FindMatching, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

HWND WaitForTopLevelWindow(DWORD processId, const WindowMatch& match,
                           std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    PumpUntil(nullptr, timeout, [&] { return (found = FindTopLevelWindow(processId, match)); });
    return found;
}

bool PressButton(HWND dialog, int id, PressMethod method) {
    HWND button = ::GetDlgItem(dialog, id);
    if (method == PressMethod::Click && button) {
        return ::PostMessageW(button, BM_CLICK, 0, 0) != FALSE;
    }
    return ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                          reinterpret_cast<LPARAM>(button)) != FALSE;
}

std::wstring Describe(const DialogRecord& dialog) {
    std::wstring out = L"#" + std::to_wstring(dialog.sequence) + L" \"" + dialog.caption +
                       L"\" icon " + shared::win::Utf8ToWide(IconKindName(dialog.icon)) +
                       L" text \"" + dialog.text + L"\" buttons [";
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        if (i) out += L", ";
        out += std::to_wstring(dialog.buttons[i].id) + L" \"" + dialog.buttons[i].text + L"\"";
    }
    out += L"]";
    if (dialog.pressed) out += L" pressed " + std::to_wstring(*dialog.pressed);
    return out;
}

std::wstring Describe(const std::vector<DialogRecord>& dialogs) {
    std::wstring out;
    for (const auto& dialog : dialogs) out += Describe(dialog) + L"\n";
    return out.empty() ? L"(no dialogs)" : out;
}

}  // namespace test_support
