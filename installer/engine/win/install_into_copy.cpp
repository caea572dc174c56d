#include "installer/engine/win/install_into_copy.h"

#include "installer/engine/settings_rules.h"
#include "installer/engine/win/chart_fixup.h"
#include "installer/engine/win/copy_paths.h"
#include "installer/engine/win/install_files.h"
#include "installer/engine/win/settings_edits.h"
#include "installer/script/install_script.h"

namespace installer::engine {

bool InstallIntoCopy(const script::InstallScript& script, const std::string& copyFolder,
                     bool justInstalled, InstallObserver& observer) {
    CopyPaths paths = ResolveCopyPaths(script, copyFolder);
    // Also for MetaTrader 4 packages: a copy may be run by a newer terminal
    // that keeps its data there.
    if (paths.dataFolder) CreateDataFolderSkeleton(*paths.dataFolder);

    DeleteListedFiles(script, paths);
    CreateListedFolders(script, paths);
    bool success = InstallListedFiles(script, paths, observer);

    // The settings follow whatever the files did and never change the result.
    AfterInstallSteps steps =
        DecideAfterInstallSteps([&](const script::SwitchKey& key) { return script.Read(key); },
                                script.HasKeys(script::sections::MT5Settings), justInstalled);
    if (steps.newInstallationMarker) WriteNewInstallationMarker(copyFolder);
    if (steps.chartSymbolFixup) FixUpChartSymbols(paths.copyPrefix);
    if (steps.installationMarker) WriteInstallationMarker(copyFolder);
    if (steps.commonSettings) ApplyCommonSettings(script, paths.copyPrefix, paths.dataFolder);
    return success;
}

}  // namespace installer::engine
