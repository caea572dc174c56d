// Reading and working the copy-selection dialog of the installer process
// the way a user would, with the list box's own messages.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/ui_driver.h"

namespace app_test {

inline constexpr int kInstallButton = 203;
inline constexpr int kCopyList = 204;
inline constexpr int kFindButton = 207;
inline constexpr int kSelectAllButton = 208;
inline constexpr int kInvertButton = 209;
inline constexpr int kPackageTitle = 210;
inline constexpr int kPackageIcon = 211;
inline constexpr int kCopyFrame = 215;
inline constexpr int kInstruction = 216;
inline constexpr int kAdvertHost = 1005;

inline constexpr wchar_t kInstructionText[] =
    L"Please choose where to install the software. You can use the \"Find MetaTrader\" button "
    L"to select any copies of MetaTrader not already listed. Installation may fail if you are "
    L"updating files which are currently in use by active copies of MetaTrader.";

// The copy-selection dialog, told apart from the progress window of the same
// title by its instruction text.
test_support::DialogMatch CopyDialogMatch();

std::vector<std::wstring> ListEntries(HWND dialog);
std::vector<bool> ListSelection(HWND dialog);
void SelectEntry(HWND dialog, std::size_t index, bool selected = true);
// The entry's index, or -1.
int EntryIndex(HWND dialog, const std::wstring& text);
bool InstallEnabled(HWND dialog);

// The dialog's buttons are pressed by posting, so the test waits until the
// dialog has taken the command: until `ready` holds or the time-out passes.
// `ready` must answer a plain bool (not a reference into a temporary, such
// as an element of a returned std::vector<bool>). The test's own messages
// are served meanwhile.
bool WaitUntil(const auto& ready, std::chrono::milliseconds timeout) {
    return test_support::PumpUntil(nullptr, timeout, ready);
}

}  // namespace app_test
