// The terminal's registered internal message, as the installer (after an
// installation), the library and the stand-in terminal of the tests all
// send or answer it. The name and codes are the terminal's own, not chosen
// here.
#pragma once

#include <cstdint>

namespace shared::terminal {

// Registered by name; the narrow form is the same name, as logs show it.
inline constexpr wchar_t kInternalMessageName[] = L"MetaTrader4_Internal_Message";
inline constexpr char kInternalMessageNameText[] = "MetaTrader4_Internal_Message";

// wParam codes of the internal message. Navigator refresh: rescan the program
// folders; lParam is the message registered under the name of the
// terminal's own folder, so that only that copy answers.
inline constexpr std::uint32_t kRefreshNavigatorCode = 12349;

}  // namespace shared::terminal
