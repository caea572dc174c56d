// Symbol set files of a MetaTrader 5 terminal, as the stand-in reads them:
// UTF-16 LE after a byte-order mark, a first line with the count of names,
// then one name per line (LF, optionally after CR).
#pragma once

#include <string>
#include <vector>

namespace standin {

// The names as UTF-8, empty lines dropped; the count line is skipped and
// not checked (the terminal takes the lines that are there).
std::vector<std::string> SymbolSetLinesUtf16(const std::string& bytes);

}  // namespace standin
