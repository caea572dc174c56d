#include "tools/terminal/scenario.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "tools/terminal/log_line.h"

namespace standin {
namespace {

constexpr int kMaxSleepMilliseconds = 600000;

struct RoleName {
    const char* name;
    WindowRole role;
};

constexpr RoleName kRoleNames[] = {
    {"main", WindowRole::Main},
    {"mdiclient", WindowRole::MdiClient},
    {"toolbar", WindowRole::ToolBar},
    {"marketwatch", WindowRole::MarketWatch},
    {"marketwatchlist", WindowRole::MarketWatchList},
    {"navigator", WindowRole::Navigator},
    {"navigatortree", WindowRole::NavigatorTree},
    {"tester", WindowRole::Tester},
    {"pausebutton", WindowRole::PauseButton},
    {"infopane", WindowRole::InfoPane},
    {"child42", WindowRole::Child42},
};

struct ResultName {
    const char* name;
    ResultKind kind;
};

constexpr ResultName kResultNames[] = {
    {"none", ResultKind::None},     {"int", ResultKind::Int},   {"int64", ResultKind::Int64},
    {"narrow", ResultKind::Narrow}, {"wide", ResultKind::Wide}, {"bstr", ResultKind::Bstr},
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}
bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one line's tokens from left to right; the first failure keeps its
// message.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    bool AtEnd() {
        SkipSpaces();
        return rest_.empty();
    }
    bool Take(char c) {
        SkipSpaces();
        if (rest_.empty() || rest_.front() != c) return false;
        rest_.remove_prefix(1);
        return true;
    }
    bool TakeWord(std::string_view word) {
        SkipSpaces();
        if (rest_.substr(0, word.size()) != word) return false;
        rest_.remove_prefix(word.size());
        return true;
    }
    std::string_view Identifier() {
        SkipSpaces();
        std::size_t length = 0;
        if (!rest_.empty() && IsIdentifierStart(rest_.front())) {
            while (length < rest_.size() && IsIdentifierChar(rest_[length])) ++length;
        }
        std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return word;
    }
    char Peek() {
        SkipSpaces();
        return rest_.empty() ? '\0' : rest_.front();
    }
    std::optional<Argument> ReadArgument(std::string& error) {
        SkipSpaces();
        Argument argument;
        if (rest_.substr(0, 2) == "L\"") {
            rest_.remove_prefix(1);
            argument.kind = Argument::Kind::Wide;
            if (!ReadQuoted(argument.text, error)) return std::nullopt;
            return argument;
        }
        if (Peek() == '"') {
            argument.kind = Argument::Kind::Narrow;
            if (!ReadQuoted(argument.text, error)) return std::nullopt;
            return argument;
        }
        bool chart = TakeWord("chart:");
        bool frame = !chart && TakeWord("frame:");
        if (chart || frame) {
            argument.kind = Argument::Kind::Chart;
            argument.chart.frame = frame;
            if (TakeWord("last")) {
                argument.chart.index = -1;
                return argument;
            }
            auto index = ReadNumber(false, error);
            if (!index) return std::nullopt;
            if (*index > 1000) {
                error = "chart index out of range";
                return std::nullopt;
            }
            argument.chart.index = static_cast<int>(*index);
            return argument;
        }
        if (TakeWord("window:")) {
            std::string_view name = Identifier();
            for (const RoleName& role : kRoleNames) {
                if (name == role.name) {
                    argument.kind = Argument::Kind::Window;
                    argument.window.role = role.role;
                    return argument;
                }
            }
            error = "unknown window role";
            return std::nullopt;
        }
        auto number = ReadNumber(true, error);
        if (!number) return std::nullopt;
        argument.number = static_cast<std::uint32_t>(*number);
        return argument;
    }

    // A 32-bit value, signed or unsigned, in decimal or 0x hexadecimal.
    std::optional<long long> ReadNumber(bool allowSign, std::string& error) {
        SkipSpaces();
        bool negative = false;
        if (allowSign && !rest_.empty() && (rest_.front() == '-' || rest_.front() == '+')) {
            negative = rest_.front() == '-';
            rest_.remove_prefix(1);
        }
        int base = 10;
        if (rest_.size() > 2 && rest_[0] == '0' && (rest_[1] == 'x' || rest_[1] == 'X')) {
            base = 16;
            rest_.remove_prefix(2);
        }
        unsigned long long value = 0;
        auto [end, failure] =
            std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, base);
        if (failure != std::errc() || end == rest_.data()) {
            error = failure == std::errc::result_out_of_range ? "number out of range"
                                                              : "expected an argument";
            return std::nullopt;
        }
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        if (!rest_.empty() && IsIdentifierChar(rest_.front())) {
            error = "malformed number";
            return std::nullopt;
        }
        if ((!negative && value > 0xFFFFFFFFull) || (negative && value > 0x80000000ull)) {
            error = "number out of range";
            return std::nullopt;
        }
        long long signedValue = static_cast<long long>(value);
        return negative ? -signedValue : signedValue;
    }

  private:
    void SkipSpaces() {
        while (!rest_.empty() && IsSpace(rest_.front())) rest_.remove_prefix(1);
    }

    bool ReadQuoted(std::string& out, std::string& error) {
        rest_.remove_prefix(1);  // opening quote
        while (!rest_.empty()) {
            char c = rest_.front();
            rest_.remove_prefix(1);
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (rest_.empty()) break;
            char escape = rest_.front();
            rest_.remove_prefix(1);
            switch (escape) {
                case '\\':
                    out += '\\';
                    break;
                case '"':
                    out += '"';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'x': {
                    if (rest_.size() < 2 || HexDigit(rest_[0]) < 0 || HexDigit(rest_[1]) < 0) {
                        error = "\\x needs two hexadecimal digits";
                        return false;
                    }
                    out += static_cast<char>(HexDigit(rest_[0]) * 16 + HexDigit(rest_[1]));
                    rest_.remove_prefix(2);
                    break;
                }
                default:
                    error = "unknown escape";
                    return false;
            }
        }
        error = "unterminated text";
        return false;
    }

    std::string_view rest_;
};

std::variant<Call, ScenarioError> ParseCall(std::string_view text, int line) {
    LineReader reader(text);
    Call call;
    call.line = line;
    call.exportName = std::string(reader.Identifier());
    if (call.exportName.empty()) return ScenarioError{line, "expected an export name"};
    if (!reader.Take('(')) return ScenarioError{line, "expected ( after the export name"};
    if (!reader.Take(')')) {
        for (;;) {
            std::string error;
            auto argument = reader.ReadArgument(error);
            if (!argument) return ScenarioError{line, error};
            if (call.arguments.size() == kMaxArguments) {
                return ScenarioError{line, "too many arguments"};
            }
            call.arguments.push_back(std::move(*argument));
            if (reader.Take(')')) break;
            if (!reader.Take(',')) return ScenarioError{line, "expected , or )"};
        }
    }
    if (!reader.TakeWord("->")) return ScenarioError{line, "expected -> and a result kind"};
    std::string_view kindName = reader.Identifier();
    bool known = false;
    for (const ResultName& result : kResultNames) {
        if (kindName == result.name) {
            call.result = result.kind;
            known = true;
        }
    }
    if (!known) return ScenarioError{line, "unknown result kind"};
    if (!reader.AtEnd()) return ScenarioError{line, "unexpected text after the call"};
    return call;
}

}  // namespace

std::variant<Scenario, ScenarioError> ParseScenario(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Scenario scenario;
    Program implicitMain{"main", {}};
    Program* current = &implicitMain;
    bool explicitPrograms = false;
    int lineNumber = 0;
    bool more = true;
    while (more) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        more = end != std::string_view::npos;
        if (more) text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        std::string_view keyword = line.substr(0, line.find_first_of(" \t"));
        if (keyword == "program") {
            std::string_view name = Trim(line.substr(keyword.size()));
            if (name.empty()) return ScenarioError{lineNumber, "a program needs a name"};
            if (!explicitPrograms && !implicitMain.steps.empty()) {
                scenario.programs.push_back(std::move(implicitMain));
            }
            explicitPrograms = true;
            scenario.programs.push_back(Program{std::string(name), {}});
            current = &scenario.programs.back();
        } else if (keyword == "sleep") {
            LineReader reader(line.substr(keyword.size()));
            std::string error;
            auto milliseconds = reader.ReadNumber(false, error);
            if (!milliseconds) return ScenarioError{lineNumber, error};
            if (!reader.AtEnd()) return ScenarioError{lineNumber, "unexpected text after sleep"};
            if (*milliseconds > kMaxSleepMilliseconds) {
                return ScenarioError{lineNumber, "sleep longer than ten minutes"};
            }
            current->steps.push_back(Sleep{static_cast<int>(*milliseconds), lineNumber});
        } else {
            auto call = ParseCall(line, lineNumber);
            if (auto* error = std::get_if<ScenarioError>(&call)) return *error;
            current->steps.push_back(std::move(std::get<Call>(call)));
        }
    }
    if (!explicitPrograms && !implicitMain.steps.empty()) {
        scenario.programs.push_back(std::move(implicitMain));
    }
    return scenario;
}

std::string FormatOutcome(const CallOutcome& outcome) {
    switch (outcome.kind) {
        case ResultKind::None:
            return "none";
        case ResultKind::Int:
            return std::to_string(
                static_cast<std::int32_t>(static_cast<std::uint32_t>(outcome.raw)));
        case ResultKind::Int64:
            return std::to_string(static_cast<std::int64_t>(outcome.raw));
        case ResultKind::Narrow:
        case ResultKind::Wide:
        case ResultKind::Bstr: {
            std::uint32_t address = static_cast<std::uint32_t>(outcome.raw);
            if (address == 0) return "null";
            if (!outcome.readable) return "unreadable address " + std::to_string(address);
            std::string quoted = outcome.kind == ResultKind::Narrow ? "" : "L";
            quoted += QuoteText(outcome.text);
            return quoted;
        }
    }
    return "none";
}

const char* ResultKindName(ResultKind kind) {
    for (const ResultName& result : kResultNames) {
        if (result.kind == kind) return result.name;
    }
    return "none";
}

std::string DescribeCall(const Call& call) {
    std::string text = call.exportName + "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const Argument& argument = call.arguments[i];
        if (i > 0) text += ", ";
        switch (argument.kind) {
            case Argument::Kind::Int:
                text += std::to_string(static_cast<std::int32_t>(argument.number));
                break;
            case Argument::Kind::Narrow:
                text += QuoteText(argument.text);
                break;
            case Argument::Kind::Wide:
                text += 'L';
                text += QuoteText(argument.text);
                break;
            case Argument::Kind::Chart:
                text += argument.chart.frame ? "frame:" : "chart:";
                text += argument.chart.index < 0 ? "last" : std::to_string(argument.chart.index);
                break;
            case Argument::Kind::Window:
                for (const RoleName& role : kRoleNames) {
                    if (role.role == argument.window.role)
                        text += std::string("window:") + role.name;
                }
                break;
        }
    }
    return text + ") -> " + ResultKindName(call.result);
}

}  // namespace standin
