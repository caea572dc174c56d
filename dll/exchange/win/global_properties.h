// Named texts shared by every MQL4 program and page of the running terminal.
// Each entry is a window property of the main window holding a BSTR, so it
// lives exactly as long as that window. A name under which the
// window holds something the store did not put there (the library's own
// properties, the terminal's) is not an entry: it reads as empty and cannot
// be overwritten; nor can the library's own fixed names
// (reserved_property_names.h), whatever they hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halden::exchange {

// Names the store holds at a time, over all windows: each takes an atom of
// the desktop's table.
inline constexpr std::size_t kMaxGlobalPropertyNames = 1024;

// 1 stored; 0 when there is no main window, the name is one of the library's
// own, the name holds a value that is not an entry, the store already holds
// kMaxGlobalPropertyNames other names, or the system refused the property
// (the previous value then stays). An empty value clears the entry: the
// property is removed from the window and the name no longer counts.
int SetGlobalProperty(std::wstring_view name, std::wstring_view value);

// Stores only when the entry is missing or null; an empty value is stored as
// a present, empty entry. 1 stored, 0 not (refusals as above).
int SetGlobalPropertyIfBlank(std::wstring_view name, std::wstring_view value);

// The entry's text; empty when it is missing, null or there is no main
// window.
std::wstring GlobalPropertyText(std::wstring_view name);

}  // namespace halden::exchange
