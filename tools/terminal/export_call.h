// Calls an export the way an MQL4 program's import does: stdcall, every
// argument a 32-bit word, the result in EAX (or EDX:EAX for 64-bit values).
// The callee removes its arguments, so the count must be what it expects.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace standin {

inline constexpr std::size_t kMaxExportArguments = 16;

// Throws std::invalid_argument for more than kMaxExportArguments words.
std::uint64_t CallStdcallExport(FARPROC proc, const std::vector<std::uint32_t>& arguments);

}  // namespace standin
