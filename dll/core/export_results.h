// Text handed to an MQL4 program by an export must stay valid until the
// caller has copied it, which the MQL4 runtime does at once. An expert
// advisor may call a text export on every tick for weeks, so results are not
// leaked: each calling thread keeps its most recent results and frees older
// ones.
#pragma once

#include <cstddef>
#include <string_view>

namespace halden {

inline constexpr std::size_t kKeptResultsPerThread = 64;

// A zero-terminated copy that stays valid for the next
// kKeptResultsPerThread - 1 results of the same thread. minimumSize pads the
// buffer with zeros (some results are documented as buffers of a fixed size).
char* KeepNarrowResult(std::string_view text, std::size_t minimumSize = 0);
char16_t* KeepWideResult(std::u16string_view text);

}  // namespace halden
