// What the terminal's window titles tell about the account it is logged in to.
#pragma once

#include <cstdint>
#include <string_view>

namespace halden {

// The main window's title starts with the account number and a colon
// ("12345678: Server - Demo Accounts"). The number is the decimal number that
// begins the text before the first colon (blanks and a sign allowed before it,
// saturating at the 32-bit limits); 0 when the title has no colon or that text
// does not begin with a number.
std::int32_t AccountNumberFromTitle(std::u16string_view title) noexcept;

// A demo account's main window title contains "Demo " (case as written).
bool TitleMarksDemoAccount(std::u16string_view title) noexcept;

}  // namespace halden
