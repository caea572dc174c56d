// Named texts of one chart: the per-panel property store. Each entry is a
// window property of the chart frame window holding a BSTR, shared by every
// page, MQL4 program and part of Halden addressing the same chart, and it
// lives as long as that window. Names compare as window property names do
// (without regard to case; a narrow and a wide spelling are one name).
//
// Names come from pages and MQL4 programs, so the store keeps to what it put
// there itself: Halden's own property names are refused
// (reserved_property_names.h), a name under which the window holds a value
// the store did not allocate (the terminal's own) reads as empty and cannot
// be overwritten, and one window carries at most kMaxPanelPropertyNames
// entries. An entry set to empty text is removed, which gives its atom back;
// it reads as empty, as an entry holding empty text would.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace halden::exchange {

// 1 stored (or removed, for an empty value); 0 when the frame is none, the
// name is refused, the window already carries as many entries as it may, or
// the system refused the property (the previous value then stays).
int SetPanelProperty(HWND frame, std::wstring_view name, std::wstring_view value);

// The entry's text; empty when there is none or the window does not exist.
std::wstring PanelPropertyText(HWND frame, std::wstring_view name);

}  // namespace halden::exchange
