#include "tests/support/dialog_icon.h"

namespace test_support {

namespace {

HWND VisibleIconStatic(HWND dialog) {
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        ::GetClassNameW(child, className, 16);
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        if (::lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
            ::IsWindowVisible(child)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<IconKind> ClassifyOwnDialogIcon(HWND dialog) {
    HWND iconStatic = VisibleIconStatic(dialog);
    if (!iconStatic) return IconKind::None;
    // A message box hides its icon static when it has no icon; a visible one
    // without an icon shows nothing either.
    // Time-limited: the static may belong to a thread that is busy, even to
    // the one that waits for this answer.
    DWORD_PTR answer = 0;
    if (!::SendMessageTimeoutW(iconStatic, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer)) {
        return std::nullopt;
    }
    const auto icon = reinterpret_cast<HICON>(answer);
    if (!icon) return IconKind::None;
    const struct {
        LPCWSTR id;
        IconKind kind;
    } standard[] = {
        {IDI_HAND, IconKind::Error},
        {IDI_EXCLAMATION, IconKind::Warning},
        {IDI_ASTERISK, IconKind::Information},
        {IDI_QUESTION, IconKind::Question},
    };
    for (const auto& entry : standard) {
        if (icon == ::LoadIconW(nullptr, entry.id)) return entry.kind;
    }
    return IconKind::Other;
}

}  // namespace test_support
