// Whether a folder holds a terminal copy the package may be installed into.
#pragma once

#include <string>

#include "installer/script/install_script.h"

namespace installer::discovery {

// terminal.chm in the folder and, with [Info] LimitToBroker set, a server
// file config\<prefix>*.srv.
bool IsValidMt4Copy(const script::InstallScript& script, const std::string& folder);

// An MQL5 folder and, with LimitToBroker set, a matching entry in the bases
// folder of the copy's data folder (which the engine creates here, as the
// install does).
bool IsValidMt5Copy(const script::InstallScript& script, const std::string& folder);

// The same tests with the script's LimitToBroker value already read, for
// callers that test many folders against one script.
struct CopyTest {
    std::string brokerPrefix;
    static CopyTest ForScript(const script::InstallScript& script);
};
bool IsValidMt4Copy(const CopyTest& test, const std::string& folder);
bool IsValidMt5Copy(const CopyTest& test, const std::string& folder);

// PathCanonicalize, then the absolute path (at most 259 characters); letter
// case and a trailing backslash stay as found. Empty when it fails.
std::string CanonicalFolder(const std::string& folder);

}  // namespace installer::discovery
