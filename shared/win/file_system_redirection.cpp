#include "shared/win/file_system_redirection.h"

#include <windows.h>

namespace shared::win {
namespace {

using Disable = BOOL(WINAPI*)(PVOID*);
using Revert = BOOL(WINAPI*)(PVOID);

// Looked up at run time: 32-bit Windows has no such calls.
struct RedirectionCalls {
    Disable disable = nullptr;
    Revert revert = nullptr;
};

const RedirectionCalls& Calls() {
    static const RedirectionCalls calls = [] {
        RedirectionCalls found;
        if (HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll")) {
            found.disable = reinterpret_cast<Disable>(reinterpret_cast<void*>(
                ::GetProcAddress(kernel, "Wow64DisableWow64FsRedirection")));
            found.revert = reinterpret_cast<Revert>(
                reinterpret_cast<void*>(::GetProcAddress(kernel, "Wow64RevertWow64FsRedirection")));
        }
        if (!found.disable || !found.revert) found = {};
        return found;
    }();
    return calls;
}

// The innermost scope of this thread that has redirection off and not
// restored; redirection is a per-thread state.
thread_local FileSystemRedirectionOff* innermostOff = nullptr;

}  // namespace

FileSystemRedirectionOff::FileSystemRedirectionOff() : outer_(innermostOff) {
    if (Calls().disable) active_ = Calls().disable(&previous_) != FALSE;
    innermostOff = this;
}

FileSystemRedirectionOff::~FileSystemRedirectionOff() {
    if (active_) Calls().revert(previous_);
    innermostOff = outer_;
}

FileSystemRedirectionRestored::FileSystemRedirectionRestored() {
    FileSystemRedirectionOff* off = innermostOff;
    if (!off || !off->active_) return;
    if (!Calls().revert(off->previous_)) return;
    off_ = off;
    // Scopes opened inside this one start from redirection on.
    innermostOff = nullptr;
}

FileSystemRedirectionRestored::~FileSystemRedirectionRestored() {
    if (!off_) return;
    innermostOff = off_;
    off_->active_ = Calls().disable(&off_->previous_) != FALSE;
}

}  // namespace shared::win
