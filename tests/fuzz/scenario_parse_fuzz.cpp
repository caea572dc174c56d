// Scenario files are written by hand. Any bytes must parse or be refused
// without a crash, and what parses must describe itself in a form that
// parses to the same calls.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/terminal/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = standin::ParseScenario(text);
    auto* scenario = std::get_if<standin::Scenario>(&result);
    if (!scenario) return 0;
    for (const standin::Program& program : scenario->programs) {
        for (const standin::Step& step : program.steps) {
            const auto* call = std::get_if<standin::Call>(&step);
            if (!call) continue;
            if (call->arguments.size() > standin::kMaxArguments) std::abort();
            std::string again = standin::DescribeCall(*call);
            auto reparsed = standin::ParseScenario(again);
            auto* other = std::get_if<standin::Scenario>(&reparsed);
            if (!other || other->programs.size() != 1 || other->programs[0].steps.size() != 1) {
                std::abort();
            }
            const auto& copy = std::get<standin::Call>(other->programs[0].steps[0]);
            if (copy.exportName != call->exportName || copy.result != call->result ||
                copy.arguments.size() != call->arguments.size()) {
                std::abort();
            }
            for (std::size_t i = 0; i < copy.arguments.size(); ++i) {
                const auto& a = call->arguments[i];
                const auto& b = copy.arguments[i];
                if (a.kind != b.kind || a.number != b.number || a.text != b.text) std::abort();
            }
        }
    }
    return 0;
}
