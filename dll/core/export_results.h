// Text handed to an MQL4 program by an export must stay valid until the
// caller has copied it, which the MQL4 runtime does at once. An expert
// advisor may call a text export on every tick for weeks, so results are not
// leaked: each calling thread keeps its most recent results and frees older
// ones.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "shared/export_guard.h"

namespace halden {

inline constexpr std::size_t kKeptResultsPerThread = 64;

// A zero-terminated copy that stays valid for the next
// kKeptResultsPerThread - 1 results of the same thread. minimumSize pads the
// buffer with zeros (some results are documented as buffers of a fixed size).
char* KeepNarrowResult(std::string_view text, std::size_t minimumSize = 0);
char16_t* KeepWideResult(std::u16string_view text);

// Zeros that need no memory, as long as the longest fixed-size result.
inline constexpr std::size_t kEmptyResultSize = 256;
const char* EmptyNarrowResult();
const char16_t* EmptyWideResult();

// The text result of an export: what the body keeps (with KeepNarrowResult),
// or, when it throws (memory ran out), an empty text rather than none, since
// the caller reads the result without checking it. The empty text is zeros
// up to kEmptyResultSize, so it also fills a fixed-size result.
template <typename Body>
const char* NarrowTextResult(Body&& body) noexcept {
    return shared::GuardExport<const char*>(EmptyNarrowResult(), std::forward<Body>(body));
}

// The same for a text already at hand, narrow or wide.
inline const char* KeptNarrowText(std::string_view text) noexcept {
    return NarrowTextResult([&] { return KeepNarrowResult(text); });
}
inline const char16_t* KeptWideText(std::u16string_view text) noexcept {
    return shared::GuardExport<const char16_t*>(EmptyWideResult(),
                                                [&] { return KeepWideResult(text); });
}

}  // namespace halden
