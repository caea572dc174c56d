// Process attach creates the Navigator lock before any export can take it.
#include "dll/core/win/process_attach.h"
#include "dll/navigator/win/navigator_state.h"

namespace halden::navigator {
namespace {

void CreateNavigatorState(HINSTANCE) noexcept {
    NavigatorLock().Create();
    TerminalInfoShown().store(false);
}

const AreaAttachStep kNavigatorStep{AttachStep::Navigator, CreateNavigatorState};

}  // namespace
}  // namespace halden::navigator
