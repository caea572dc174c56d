// The terminal's interface language, as panels, page scripts and adverts
// send it on. Any window of the terminal may name the terminal.
#pragma once

#include <windows.h>

#include <string>

namespace halden {

struct InterfaceLanguageText {
    std::string text;
    // Whether the text was read from the registry as the terminal stored it
    // (its own bytes) rather than converted to UTF-8.
    bool asStored = false;
};

// Never fails: an empty text when nothing can be read.
InterfaceLanguageText InterfaceLanguage(HWND window);

}  // namespace halden
