// Answers the shell's folder browser of another process. The browser takes
// a folder only through its own selection message, whose text must lie in
// the browser's process: a small hook library is placed there and selects
// the folder on request (the path travels as a global atom), then the test
// presses OK.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace app_test {

inline constexpr wchar_t kChooserProbeMessage[] = L"AppTestFolderChooserProbe";
inline constexpr wchar_t kChooserProbeLibrary[] = L"app_chooser_probe.dll";
inline constexpr char kChooserProbeHookName[] = "FolderChooserProbeHook";

struct ChooserChoice {
    // A folder to choose; none chooses the computer itself, which has no
    // file-system path.
    std::optional<std::wstring> folder;
    bool cancel = false;  // press Cancel instead
};

// Selects the choice in the open browser `chooser` and presses OK (or
// Cancel). False when the browser's process could not be reached.
bool AnswerFolderChooser(HWND chooser, const ChooserChoice& choice);

}  // namespace app_test
