// An exception that leaves a thread's entry (a program's main function, the
// function a thread starts with) ends the whole process through
// std::terminate, without a word. The entry names the exit code its thread
// ends with instead, or, for a thread without one, just ends.
#pragma once

#include <utility>

namespace shared {

template <typename ExitCode, typename Body>
ExitCode GuardThreadEntry(ExitCode failure, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return failure;
    }
}

template <typename Body>
void GuardThreadEntry(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
    }
}

}  // namespace shared
