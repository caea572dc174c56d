// The programs a package starts after a successful installation.
#pragma once

#include "installer/script/install_script.h"

namespace installer::app {

// Each key of [Run] in file order, opened by the shell with its value as
// parameters; waits for each to end before the next. A program that cannot
// be started is passed over without a message.
void RunFollowUpPrograms(const script::InstallScript& script);

}  // namespace installer::app
