// Reads text that another part of the process handed over by address (the
// program name of the internal message, the results of exports), without
// trusting the address: an unreadable one gives nothing instead of a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace standin {

std::optional<std::string> ReadNarrowAt(std::uintptr_t address, std::size_t limit);
std::optional<std::wstring> ReadWideAt(std::uintptr_t address, std::size_t limit);

}  // namespace standin
