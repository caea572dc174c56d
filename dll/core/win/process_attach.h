// What the library does when a process loads and unloads it. Both run under
// the loader lock: nothing here loads a library, starts or waits for a
// thread, or sends a message to another thread.
#pragma once

#include <windows.h>

namespace halden {

// False makes the loader refuse the library.
bool AttachToProcess(HINSTANCE instance) noexcept;
void DetachFromProcess() noexcept;

// The areas' steps alone, in their order, for a program that links the
// areas' code itself (tests) and so has no attach of the library: without
// them the areas' locks and tables are not made.
void RunAreaAttachSteps(HINSTANCE instance) noexcept;

// The steps of process attach that create the tables, locks and window
// classes of the areas above core, in the order the attach runs them. The
// advert overlays come before the module is pinned, the others after it; the
// COM module is checked last.
enum class AttachStep { AdvertOverlays, Navigator, Banner, ChartMarkers, GlobalProperties, Count };

// An area supplies its step by defining one of these at namespace scope in a
// file that is always linked into the library (an OBJECT library of Halden):
// static objects are constructed before the loader runs the attach. A step
// left unsupplied is skipped. Steps run under the loader lock, as above;
// `detach`, when given, runs when the process unloads the library.
class AreaAttachStep {
  public:
    using Attach = void (*)(HINSTANCE instance) noexcept;
    using Detach = void (*)() noexcept;
    AreaAttachStep(AttachStep step, Attach attach, Detach detach = nullptr) noexcept;
};

}  // namespace halden
