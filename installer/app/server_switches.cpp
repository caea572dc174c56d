#include "installer/app/server_switches.h"

#include <cstddef>

namespace installer::app {
namespace {

wchar_t UpperAscii(wchar_t c) {
    return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c;
}

bool EndsWord(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// Whether the text at `word` is exactly `name` up to the end of its word.
bool WordIs(std::wstring_view word, std::wstring_view name) {
    std::size_t i = 0;
    for (; i < name.size(); ++i) {
        if (i >= word.size() || UpperAscii(word[i]) != UpperAscii(name[i])) return false;
    }
    return i == word.size() || EndsWord(word[i]);
}

}  // namespace

ServerSwitch FindServerSwitch(std::wstring_view commandLine) {
    static constexpr struct {
        std::wstring_view name;
        ServerSwitch which;
    } kSwitches[] = {
        {L"UnregServer", ServerSwitch::UnregServer},
        {L"RegServer", ServerSwitch::RegServer},
        {L"UnregServerPerUser", ServerSwitch::UnregServerPerUser},
        {L"RegServerPerUser", ServerSwitch::RegServerPerUser},
    };
    for (std::size_t at = commandLine.find_first_of(L"-/"); at != std::wstring_view::npos;
         at = commandLine.find_first_of(L"-/", at + 1)) {
        const std::wstring_view word = commandLine.substr(at + 1);
        for (const auto& candidate : kSwitches) {
            if (WordIs(word, candidate.name)) return candidate.which;
        }
    }
    return ServerSwitch::None;
}

}  // namespace installer::app
