// Window procedures, dialog procedures and enumeration callbacks are called
// by the system, which cannot take an exception back. When the body throws,
// the message gets the answer it would have got without us: `fallback` is
// either a function giving the default or saved procedure's answer, or the
// fixed value the procedure answers for a message it does not handle (FALSE
// for a dialog procedure, which leaves the message to the dialog manager).
#pragma once

#include <type_traits>

namespace shared {

template <typename Fallback, typename Body>
auto GuardProcedure(Fallback&& fallback, Body&& body) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        if constexpr (std::is_invocable_v<Fallback&>) {
            return fallback();
        } else {
            return fallback;
        }
    }
}

}  // namespace shared
