// Gives the chart files of the copy's last-used profile the broker's symbol
// suffix, taken from the symbol list the terminal saved last. Changes
// nothing for a copy without history or profiles; reports nothing.
#pragma once

#include <optional>
#include <string>

namespace installer::engine {

void FixUpChartSymbols(const std::wstring& copyPrefix);

// The suffix alone (for the fixup and its tests): none when no server folder
// holds a usable symbol list.
std::optional<std::string> NewestSymbolSuffix(const std::wstring& copyPrefix);

}  // namespace installer::engine
