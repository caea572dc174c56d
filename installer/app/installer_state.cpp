#include "installer/app/installer_state.h"

#include <utility>

namespace installer::app {

bool AddChosenCopy(InstallerState& state, std::string copyFolder) {
    if (state.chosenCopies.size() >= kMaxChosenCopies) return false;
    state.chosenCopies.push_back(std::move(copyFolder));
    return true;
}

void ClearChosenCopies(InstallerState& state) {
    state.chosenCopies.clear();
    state.chosenBySetup = false;
}

}  // namespace installer::app
