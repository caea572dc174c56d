// How the text that names a hosted control is read: a class identifier in
// braces, a programmatic identifier, or an address for a web browser.
#pragma once

#include <string_view>

namespace shared {

enum class ControlNameKind {
    Empty,    // nothing to host
    ClassId,  // "{...}": create that class
    ProgId,   // shaped like a ProgID: look it up, and navigate to it when unknown
    Address,  // anything else: a web browser navigates to it
};

// Text with a scheme ("http:", "about:", "res:"), a drive or UNC path, or any
// character a ProgID cannot hold is an address, so an address never reaches
// the class registry.
ControlNameKind ClassifyControlName(std::u16string_view name);

}  // namespace shared
