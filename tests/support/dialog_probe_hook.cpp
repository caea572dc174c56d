// The hook library that ReadDialogIcon places in another process: on the
// probe message it classifies the dialog's icon there and leaves the answer in
// a window property, which any process can read.
#include <windows.h>

#include "tests/support/dialog_icon.h"

extern "C" LRESULT CALLBACK DialogIconProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT message = ::RegisterWindowMessageW(test_support::kIconProbeMessage);
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call->message == message) {
            if (call->wParam == test_support::kProbeClassify) {
                if (const auto kind = test_support::ClassifyOwnDialogIcon(call->hwnd)) {
                    ::SetPropW(call->hwnd, test_support::kIconProbeProperty,
                               reinterpret_cast<HANDLE>(static_cast<INT_PTR>(*kind) + 1));
                }
            } else {
                ::RemovePropW(call->hwnd, test_support::kIconProbeProperty);
            }
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
