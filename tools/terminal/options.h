// What a stand-in terminal is started with. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "tools/terminal/layout.h"

namespace standin {

struct TerminalOptions {
    long long account = 123456;
    std::string server = "StandIn-Demo";
    bool demo = true;
    // Market Watch, in order; the first is selected.
    std::vector<std::string> symbols = {"EURUSD", "GBPUSD", "USDJPY", "USDCHF", "AUDUSD", "XAUUSD"};
    std::vector<std::string> charts = {"EURUSD,H1"};  // opened in order; the last is active
    std::vector<std::string> templates = {"default"};
    // The terminal folder: empty means the folder of the running program,
    // which is where the library's readers look for the terminal's files.
    std::string folder;
    bool writeFolderFiles = true;
    // Class of the main window: holds "MetaQuotes", "MetaTrader" and "::4",
    // which readers of the terminal's windows look for.
    std::string mainClassName = "MetaQuotes::MetaTrader::4.00";
    bool testerPaused = true;
    // Programs started on a chart ask for their inputs to be confirmed
    // (tools/terminal/program_confirmation.h).
    bool confirmPrograms = false;
    // A Navigator refresh request rebuilds the tree, dropping items others
    // added, as the terminal does when it rescans its program folders.
    bool rebuildNavigatorOnRefresh = true;
    bool visible = true;
    int left = 0, top = 0, width = 1240, height = 960;
    LayoutMetrics metrics;
    std::string logPath;  // empty: the log is kept in memory only
};

// Settings of the terminal program beyond the terminal itself.
struct ProgramSettings {
    TerminalOptions terminal;
    std::string libraryPath;      // empty: Halden.dll beside the program, when a scenario asks
    std::string scenarioPath;     // empty: no programs
    std::string stopFile;         // the terminal closes once this file exists
    int timeoutMilliseconds = 0;  // 0: no limit
    bool exitWhenDone = false;    // close once every program has ended
};

}  // namespace standin
