// The panel check: whether the panel server serves a panel id, or whether
// override.ini's backup server stands in for it.
#pragma once

#include <optional>
#include <string>

namespace halden::panels {

struct PanelCheck {
    bool passed = false;
    // The backup server the check found in force; empty: the built-in base.
    // Each panel keeps its own check's answer, so panels checked at the same
    // time never see each other's.
    std::string backupServer;
};

PanelCheck RunPanelCheck(int panelId);

}  // namespace halden::panels
