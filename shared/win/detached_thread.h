// Work that must not block its caller and that ends on its own: a thread
// that nobody waits for. The work owns what it captures; its handle is let
// go at once, so the thread leaves nothing behind when it ends.
#pragma once

#include <windows.h>

#include <memory>
#include <utility>

#include "shared/thread_guard.h"
#include "shared/win/unique_handle.h"

namespace shared::win {
namespace detached_thread_detail {

template <typename Work>
DWORD WINAPI Entry(void* parameter) {
    std::unique_ptr<Work> taken(static_cast<Work*>(parameter));
    return shared::GuardThreadEntry(DWORD{1}, [&] {
        (*taken)();
        return DWORD{0};
    });
}

}  // namespace detached_thread_detail

// False when the thread could not be started (the work is then dropped
// without running).
template <typename Work>
bool StartDetachedThread(Work work) {
    auto owned = std::make_unique<Work>(std::move(work));
    UniqueHandle thread(
        ::CreateThread(nullptr, 0, detached_thread_detail::Entry<Work>, owned.get(), 0, nullptr));
    if (!thread) return false;
    owned.release();
    return true;
}

}  // namespace shared::win
