// Fixed names of the window properties of Navigator entries and terminal
// info labels. Conventions: dll/core/property_names.h.
#pragma once

namespace halden::property {

// Descendants of the MDI client while a new chart is opened.
inline constexpr char kNewWindowEnumTag[] = "NewWindowEnumTag";

// Navigator pane window.
inline constexpr char kOldNavigatorParentWndProc[] = "OldNavigatorParentWndProc";

// Terminal info label.
inline constexpr char kClickUrl[] = "ClickUrl";
inline constexpr char kLastClick[] = "LastClick";
inline constexpr char kTextColour[] = "TextColour";
inline constexpr char kUseFont[] = "UseFont";
inline constexpr char kOldTTWndProc[] = "OldTTWndProc";

}  // namespace halden::property
