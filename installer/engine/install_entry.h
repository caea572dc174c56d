// How one [Install] line of the script says where a package file goes.
#pragma once

#include <string>
#include <string_view>

namespace installer::engine {

// The flag values of an [Install] value's second field; they add up.
enum InstallFlag : int {
    kCopyFailureIsNotAnError = 1,
    kRelativeToDataFolder = 2,  // plus a second copy into the copy folder
    kOnlyWithout64BitTerminal = 4,
    kOnlyWith64BitTerminal = 8,
};

struct InstallEntry {
    std::string destination;  // up to the first comma
    int flags = 0;            // the number after the first comma
    std::string targetName;   // after the second comma, commas included
};

// Splits "destination[,flags[,target name]]". Without a target name the key
// names the stored file, as written (it may hold a subfolder).
InstallEntry SplitInstallValue(std::string_view key, std::string_view value);

// The leading decimal number of a field as the C library reads one: blanks,
// a sign, digits; 0 when there are none. Clamped instead of overflowing.
int LeadingInteger(std::string_view text);

enum class DestinationKind {
    System32Bit,   // "system32" and "syswow64"
    SystemNative,  // "system64"
    Windows,       // "windows"
    Relative,      // a folder below the copy (or its data folder)
};

DestinationKind ClassifyDestination(std::string_view destination);

// Whether the entry is meant for this copy at all. Flag 4 wins over flag 8.
bool EntryAppliesToCopy(int flags, bool copyHas64BitTerminal);

}  // namespace installer::engine
