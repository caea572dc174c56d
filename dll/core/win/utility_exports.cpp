// Exports of the shared utilities.
#include <windows.h>

#include "dll/core/export_results.h"
#include "shared/win/system_facts.h"

extern "C" {

// The computer identifier in a 100-byte buffer.
const char* __stdcall GetComputerId() {
    static constexpr std::size_t kResultSize = 100;
    static_assert(kResultSize <= halden::kEmptyResultSize);
    return halden::NarrowTextResult(
        [] { return halden::KeepNarrowResult(shared::win::ReadComputerId(), kResultSize); });
}

}  // extern "C"
