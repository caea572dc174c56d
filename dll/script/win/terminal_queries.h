// The terminal and machine facts that page script asks for, read on the
// page's thread. Titles are read as stored (no message to the window's
// thread, which may be the terminal's busy UI thread); every lookup looks
// again, since windows come and go.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace halden::script {

// 0 when the frame window is gone or the main window's title has no number.
LONG AccountNumberFor(HWND frame);
// 1 when the main window above the frame marks a demo account.
LONG IsDemoFor(HWND frame);
// LastScanServer of the terminal's config\terminal.ini; empty when missing.
std::wstring BrokerServer();
// Titles of the chart frames under the MDI client; empty when the frame is gone.
std::wstring OpenChartList(HWND frame);
// -1 no terminal folder, 1 the tester folder holds a saved settings file, else 0.
LONG HasUsedStrategyTester();
// 1 when the text is found where checkType says (1 files, 2 the terminal's title).
LONG CheckBroker(std::wstring_view findText, LONG checkType);
LONG OsVersion();

// -1 for anything but an http:// or https:// address (scheme in lower case);
// otherwise what the opener reports: 1 opened, 0 not.
LONG OpenWebAddress(std::wstring_view url, const std::function<bool(const std::wstring&)>& open);

// The address that carries the account's identity (see terminal_queries.h):
// the account of the frame's terminal and the frame's BrokerServer and IsDemo
// entries. Nothing when memory ran out; the user has been told, in a message
// box owned by `owner`.
std::optional<std::wstring> RedirectAddressFor(HWND frame, HWND owner, std::wstring_view newUrl);

}  // namespace halden::script
