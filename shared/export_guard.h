// Exports are the ABI edge towards the caller of a module (an MQL4 program,
// the COM runtime, a program's start-up code): nothing may be thrown across
// them. Wrap the body and name the failure value that the caller is
// documented to get.
#pragma once

#include <utility>

namespace shared {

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

}  // namespace shared
