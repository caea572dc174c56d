#include "dll/navigator/win/navigator_state.h"

#include "dll/core/win/process_attach.h"

namespace halden::navigator {
namespace {

ProcessLock g_navigatorLock;
std::atomic<bool> g_terminalInfoShown{false};

void CreateNavigatorState(HINSTANCE) noexcept {
    NavigatorLock().Create();
    TerminalInfoShown().store(false);
}

const AreaAttachStep kNavigatorStep{AttachStep::Navigator, CreateNavigatorState};

}  // namespace

ProcessLock& NavigatorLock() {
    return g_navigatorLock;
}
std::atomic<bool>& TerminalInfoShown() {
    return g_terminalInfoShown;
}

}  // namespace halden::navigator
