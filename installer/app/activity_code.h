// The changing code that a progress window shows as a sign of activity.
#pragma once

#include <cstdint>
#include <string>

namespace installer::app {

// The last four of the eight uppercase hexadecimal digits of
// tickCount ^ (localMilliseconds * 16) ^ secondsNow.
std::wstring ActivityCode(std::uint32_t tickCount, std::uint32_t localMilliseconds,
                          std::uint32_t secondsNow);

}  // namespace installer::app
