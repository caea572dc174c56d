// Which terminal the library runs in. A MetaTrader 5 terminal has wide
// windows, other control ids and keeps its files in the data folder; its
// programs switch the mode on once, and nothing switches it off.
#pragma once

namespace halden {

bool IsMetaTrader5Mode() noexcept;
void SwitchToMetaTrader5Mode() noexcept;

// The id of a control that differs between the two terminals.
constexpr int ByTerminal(int metaTrader4Id, int metaTrader5Id, bool metaTrader5) noexcept {
    return metaTrader5 ? metaTrader5Id : metaTrader4Id;
}

}  // namespace halden
