// The names the library keeps its own window properties under (every area's
// property_names.h). The global store takes its names from pages and MQL4
// programs and keeps them on the main window, where a planted value under
// one of these names (a "saved" window procedure, a record pointer, a
// handle) would be taken for the library's own; so the store refuses them.
#pragma once

#include <string_view>

namespace halden::exchange {

// True for every fixed property name, compared as property names are:
// without regard to case. Besides A-Z, the few other characters whose
// capital or small letter is an ASCII letter (dotless i, long s, the Kelvin
// sign) count as that letter too: a system that folds names by the full
// Unicode table before comparing them would take such a spelling for the
// fixed name.
bool IsReservedPropertyName(std::wstring_view name) noexcept;

}  // namespace halden::exchange
