// The window property names Halden itself keeps on terminal windows and on
// its own (every dll/<area>/property_names.h). The per-panel and the global
// stores take their entry names from pages and MQL4 programs, so an entry
// under one of these names would overwrite a saved window procedure, a
// record pointer or a flag of the library; the stores refuse them.
//
// Window property names compare as the system's atom table does: every
// character is upper-cased first. Besides the ASCII letters, two characters
// upper-case to an ASCII letter (U+0131 dotless i to 'I', U+017F long s to
// 'S'), so "Focusſ..." spellings are folded the same way before comparing.
#pragma once

#include <string_view>

namespace halden::exchange {

bool IsReservedPropertyName(std::wstring_view name);

}  // namespace halden::exchange
