// Asks every running terminal to rescan its program folders, so that what
// was just installed shows in its Navigator without a restart.
#pragma once

namespace installer::app {

// Every running terminal.exe, not only the chosen copies. Failures to find
// or reach a terminal change nothing.
void NotifyRunningTerminals();

}  // namespace installer::app
