// Window properties are named pointer-sized values that the library keeps on
// terminal windows and on its own: names compare without regard to case, a
// narrow name and the same name in wide text are one property, and a value of
// 0 means "absent" (the library clears a property by writing 0; only
// kOldWndProc is ever removed). Each area declares the fixed names it uses in
// its own property_names.h; these are the terminal window model's.
#pragma once

namespace halden::property {

// Chart window: the chart frame window while the chart floats (kept
// afterwards); the chart frame lookup falls back to it.
inline constexpr char kOldParent[] = "OldParent";

// Any window subclassed by the common subclass operation.
inline constexpr char kOldWndProc[] = "OldWndProc";

}  // namespace halden::property
