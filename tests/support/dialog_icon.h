// Which standard icon a dialog shows. Icon handles are only comparable inside
// the process that loaded them (each process gets its own handles for the
// system's shared icons, and a foreign handle cannot even be read), so the
// comparison runs in the dialog's own process: directly for dialogs of this
// process, through a small hook library for dialogs of other processes
// (ReadDialogIcon in dialog_reader.h).
#pragma once

#include <windows.h>

#include <optional>

#include "tests/support/dialog_script.h"

namespace test_support {

// The icon of a dialog that belongs to the calling process: the handle of its
// visible SS_ICON static compared with this process's system icons. Empty
// when the static's thread did not answer within a second.
std::optional<IconKind> ClassifyOwnDialogIcon(HWND dialog);

// Between the reader and the hook library inside the dialog's process.
inline constexpr wchar_t kIconProbeMessage[] = L"TestSupportDialogIconProbe";
inline constexpr wchar_t kIconProbeProperty[] = L"TestSupportDialogIcon";
inline constexpr wchar_t kIconProbeLibrary[] = L"test_support_dialog_probe.dll";
inline constexpr char kIconProbeHookName[] = "DialogIconProbeHook";
enum IconProbeRequest : WPARAM { kProbeClassify = 0, kProbeForget = 1 };

}  // namespace test_support
