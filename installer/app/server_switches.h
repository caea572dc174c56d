// The registration switches of the installer's COM server on its command line.
#pragma once

#include <string_view>

namespace installer::app {

enum class ServerSwitch {
    None,  // run normally
    RegServer,
    UnregServer,
    RegServerPerUser,
    UnregServerPerUser,
};

// The first word after a "-" or "/" that names a switch, compared without
// regard to case; a word ends at a blank, a tab or the end of the text.
// "/RegServerX" and "/RegServer," name nothing.
ServerSwitch FindServerSwitch(std::wstring_view commandLine);

}  // namespace installer::app
