// Exports and window procedures are the system's ABI edge: nothing may be
// thrown across them. Wrap the body and name the documented failure value.
#pragma once

#include <utility>

namespace halden {

template <typename Result, typename Body>
Result GuardExport(Result failure, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return failure;
    }
}

// For exports without a result.
template <typename Body>
void GuardExport(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
    }
}

}  // namespace halden
