#include "installer/engine/install_entry.h"

#include <climits>
#include <cstdint>

#include "shared/ascii_case.h"
#include "shared/leading_integer.h"

namespace installer::engine {

int LeadingInteger(std::string_view text) {
    return shared::LeadingInteger(text, shared::IntegerOverflow::kSaturate,
                                  shared::LeadingBlanks::kAnyCBlank);
}

InstallEntry SplitInstallValue(std::string_view key, std::string_view value) {
    InstallEntry entry;
    std::size_t firstComma = value.find(',');
    entry.destination = std::string(value.substr(0, firstComma));
    if (firstComma == std::string_view::npos) {
        entry.targetName = std::string(key);
        return entry;
    }
    std::string_view rest = value.substr(firstComma + 1);
    std::size_t secondComma = rest.find(',');
    entry.flags = LeadingInteger(rest.substr(0, secondComma));
    // A trailing comma with nothing after it would name the destination
    // folder itself, which can never be copied onto; it means "no name".
    if (secondComma == std::string_view::npos || secondComma + 1 == rest.size()) {
        entry.targetName = std::string(key);
    } else {
        entry.targetName = std::string(rest.substr(secondComma + 1));
    }
    return entry;
}

DestinationKind ClassifyDestination(std::string_view destination) {
    if (shared::EqualsIgnoringAsciiCase(destination, "system32") ||
        shared::EqualsIgnoringAsciiCase(destination, "syswow64")) {
        return DestinationKind::System32Bit;
    }
    if (shared::EqualsIgnoringAsciiCase(destination, "system64"))
        return DestinationKind::SystemNative;
    if (shared::EqualsIgnoringAsciiCase(destination, "windows")) return DestinationKind::Windows;
    return DestinationKind::Relative;
}

bool EntryAppliesToCopy(int flags, bool copyHas64BitTerminal) {
    if (flags & kOnlyWithout64BitTerminal) return !copyHas64BitTerminal;
    if (flags & kOnlyWith64BitTerminal) return copyHas64BitTerminal;
    return true;
}

}  // namespace installer::engine
