// The trade server files under history\<server>\ of the terminal folder, as
// the page reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden::symbols {

// LastScanServer of config\terminal.ini; empty when there is none.
std::wstring CurrentServer();

// Every symbol of the server as "name|description|group", joined by tabs;
// empty for a server name that is not one plain folder name (pages pass it).
std::wstring AllSymbols(std::wstring_view server);

// The symbols shown in Market Watch for the current server, joined by ",".
std::wstring MarketWatchSymbols();

}  // namespace halden::symbols
