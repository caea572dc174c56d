// The main window's customization: a replacement for part of its title and
// an About box that shows a page of the caller's choice. Set up once per
// process and never removed; the record and the procedure stay for the
// life of the process.
#pragma once

#include <windows.h>

#include <string>

namespace halden::charts {

// Copied when the customization is set up; stored on the main window as
// CustomizationData. Texts as the MQL4 program gave them (narrow).
struct CustomizationRecord {
    std::string find;
    std::string replacement;
    std::string aboutAddress;  // UTF-8
};

// 1 customized now or by an earlier call (also an earlier one that found no
// main window); 0 no main window found.
int CustomizeMainWindow(const char* find, const char* replacement, const char* aboutAddress);

}  // namespace halden::charts
