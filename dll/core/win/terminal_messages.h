// The registered window messages the library exchanges with the terminal and
// with its own windows, and force tick: the two messages that make the
// terminal run a chart's programs again as if a price had arrived.
#pragma once

#include <windows.h>

namespace halden {

// "MetaTrader4_Internal_Message" and "TrelmHaldenMsg"; each is registered
// once per process and the number reused. 0 when registration failed (it is
// tried again on the next call).
UINT TerminalInternalMessage() noexcept;
UINT HaldenMessage() noexcept;

// Posts the internal message (code 2, lParam 1) and then 0x1400 (wParam 17)
// to the window. False when either could not be posted.
bool ForceTick(HWND window) noexcept;

}  // namespace halden
