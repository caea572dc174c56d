#include "tools/terminal/command_line.h"

#include <charconv>
#include <optional>

#include "tools/terminal/titles.h"

namespace standin {
namespace {

std::optional<long long> ParseInteger(const std::string& text, long long low, long long high) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        std::string item = text.substr(start, end - start);
        if (!item.empty()) items.push_back(item);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return items;
}

}  // namespace

std::string CommandLineUsage() {
    return "terminal.exe [--folder DIR] [--account N] [--server NAME] [--real] "
           "[--symbols A,B,...] [--chart SYMBOL,PERIOD]... [--template NAME]... "
           "[--tester paused|running] [--main-class NAME] [--no-files] [--keep-navigator] "
           "[--position X,Y,W,H] [--log FILE] [--dll FILE] [--scenario FILE] "
           "[--stop-file FILE] [--timeout-ms N] [--exit-when-done]";
}

std::variant<ProgramSettings, CommandLineError> ParseCommandLine(
    const std::vector<std::string>& arguments) {
    ProgramSettings settings;
    TerminalOptions& terminal = settings.terminal;
    bool chartsGiven = false, templatesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        auto missing = [&] { return CommandLineError{name + " needs a value"}; };
        if (name == "--real") {
            terminal.demo = false;
        } else if (name == "--no-files") {
            terminal.writeFolderFiles = false;
        } else if (name == "--keep-navigator") {
            terminal.rebuildNavigatorOnRefresh = false;
        } else if (name == "--exit-when-done") {
            settings.exitWhenDone = true;
        } else if (name == "--folder" || name == "--server" || name == "--main-class" ||
                   name == "--log" || name == "--dll" || name == "--scenario" ||
                   name == "--stop-file") {
            auto text = value();
            if (!text || text->empty()) return missing();
            if (name == "--folder") terminal.folder = *text;
            if (name == "--server") terminal.server = *text;
            if (name == "--main-class") terminal.mainClassName = *text;
            if (name == "--log") terminal.logPath = *text;
            if (name == "--dll") settings.libraryPath = *text;
            if (name == "--scenario") settings.scenarioPath = *text;
            if (name == "--stop-file") settings.stopFile = *text;
        } else if (name == "--account") {
            auto text = value();
            if (!text) return missing();
            auto number = ParseInteger(*text, 1, 2147483647);
            if (!number) return CommandLineError{"--account needs a positive number"};
            terminal.account = *number;
        } else if (name == "--timeout-ms") {
            auto text = value();
            if (!text) return missing();
            auto number = ParseInteger(*text, 0, 24LL * 3600 * 1000);
            if (!number) return CommandLineError{"--timeout-ms needs a number of milliseconds"};
            settings.timeoutMilliseconds = static_cast<int>(*number);
        } else if (name == "--symbols") {
            auto text = value();
            if (!text) return missing();
            terminal.symbols = SplitList(*text, ',');
            if (terminal.symbols.empty()) return CommandLineError{"--symbols needs symbols"};
        } else if (name == "--chart") {
            auto text = value();
            if (!text) return missing();
            if (!ParseChartTitle(*text)) {
                return CommandLineError{"--chart needs SYMBOL,PERIOD, not " + *text};
            }
            if (!chartsGiven) terminal.charts.clear();
            chartsGiven = true;
            terminal.charts.push_back(*text);
        } else if (name == "--template") {
            auto text = value();
            if (!text || text->empty()) return missing();
            if (!templatesGiven) terminal.templates.clear();
            templatesGiven = true;
            terminal.templates.push_back(*text);
        } else if (name == "--tester") {
            auto text = value();
            if (!text) return missing();
            if (*text != "paused" && *text != "running") {
                return CommandLineError{"--tester is paused or running"};
            }
            terminal.testerPaused = *text == "paused";
        } else if (name == "--position") {
            auto text = value();
            if (!text) return missing();
            auto parts = SplitList(*text, ',');
            if (parts.size() != 4) return CommandLineError{"--position needs X,Y,W,H"};
            long long numbers[4];
            for (int k = 0; k < 4; ++k) {
                auto number = ParseInteger(parts[k], k < 2 ? -10000 : 100, 10000);
                if (!number) return CommandLineError{"--position needs X,Y,W,H"};
                numbers[k] = *number;
            }
            terminal.left = int(numbers[0]);
            terminal.top = int(numbers[1]);
            terminal.width = int(numbers[2]);
            terminal.height = int(numbers[3]);
        } else {
            return CommandLineError{"unknown argument " + name};
        }
    }
    return settings;
}

}  // namespace standin
