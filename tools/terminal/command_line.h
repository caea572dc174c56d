// The terminal program's command line:
//   terminal.exe [--folder DIR] [--account N] [--server NAME] [--real]
//                [--symbols A,B,...] [--chart SYMBOL,PERIOD]... [--template NAME]...
//                [--tester paused|running] [--main-class NAME] [--no-files]
//                [--keep-navigator] [--position X,Y,W,H] [--log FILE]
//                [--dll FILE] [--scenario FILE] [--stop-file FILE]
//                [--timeout-ms N] [--exit-when-done]
// A --chart or --template list given replaces the default list.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tools/terminal/options.h"

namespace standin {

struct CommandLineError {
    std::string message;
};

// `arguments` excludes the program name.
std::variant<ProgramSettings, CommandLineError> ParseCommandLine(
    const std::vector<std::string>& arguments);

std::string CommandLineUsage();

}  // namespace standin
