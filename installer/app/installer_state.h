// The record of one installer run, created at entry and handed by reference
// to every step and dialog of the run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "installer/script/install_script.h"

namespace installer::app {

inline constexpr std::size_t kMaxChosenCopies = 1000;

struct InstallerState {
    // install.ini beside the installer, with the run's language for texts.
    script::InstallScript script;
    // Copy folders to install into, in the order chosen; at most
    // kMaxChosenCopies. Change them through the functions below.
    std::vector<std::string> chosenCopies;
    // The one chosen copy is the one the setup program has just installed.
    bool chosenBySetup = false;
    std::wstring progressText;        // shown by the progress window
    bool progressCodeSwitch = false;  // the progress window shows its activity code
};

// False (and nothing added) once the list is full.
bool AddChosenCopy(InstallerState& state, std::string copyFolder);
void ClearChosenCopies(InstallerState& state);

}  // namespace installer::app
