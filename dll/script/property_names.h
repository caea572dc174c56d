// Fixed names of the window properties of the page script object. Conventions:
// dll/core/property_names.h.
#pragma once

namespace halden::property {

// Chart frame window: the panel's page script object.
inline constexpr char kDocHandler[] = "hDocHandler";

}  // namespace halden::property
