#include "dll/core/win/terminal_messages.h"

#include <atomic>

#include "dll/core/terminal_ids.h"

namespace halden {
namespace {

UINT RegisteredOnce(std::atomic<UINT>& cached, const wchar_t* name) noexcept {
    UINT message = cached.load(std::memory_order_relaxed);
    if (message) return message;
    // Registering the same name again gives the same number, so two threads
    // racing here store the same value.
    message = ::RegisterWindowMessageW(name);
    cached.store(message, std::memory_order_relaxed);
    return message;
}

std::atomic<UINT> g_internalMessage{0};
std::atomic<UINT> g_haldenMessage{0};

}  // namespace

UINT TerminalInternalMessage() noexcept {
    return RegisteredOnce(g_internalMessage, terminal::kInternalMessageName);
}

UINT HaldenMessage() noexcept {
    return RegisteredOnce(g_haldenMessage, terminal::kHaldenMessageName);
}

bool ForceTick(HWND window) noexcept {
    // A null window would post to the calling thread's own queue instead.
    if (!window) return false;
    UINT internal = TerminalInternalMessage();
    if (!internal) return false;
    bool posted = ::PostMessageW(window, internal, terminal::kForceTickCode, 1) != FALSE;
    posted = ::PostMessageW(window, terminal::kTickFollowUpMessage, terminal::kTickFollowUpCode,
                            0) != FALSE &&
             posted;
    return posted;
}

}  // namespace halden
