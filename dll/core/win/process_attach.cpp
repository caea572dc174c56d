#include "dll/core/win/process_attach.h"

#include <array>
#include <cstddef>

#include "dll/core/win/library_pin.h"
#include "dll/core/win/server_module.h"

namespace halden {
namespace {

struct SuppliedStep {
    AreaAttachStep::Attach attach;
    AreaAttachStep::Detach detach;
};

// Constant-initialized, so it is empty before any area's object fills it.
constinit std::array<SuppliedStep, static_cast<std::size_t>(AttachStep::Count)> g_steps{};

void Run(AttachStep step, HINSTANCE instance) noexcept {
    if (auto attach = g_steps[static_cast<std::size_t>(step)].attach) attach(instance);
}

}  // namespace

AreaAttachStep::AreaAttachStep(AttachStep step, Attach attach, Detach detach) noexcept {
    g_steps[static_cast<std::size_t>(step)] = {attach, detach};
}

bool AttachToProcess(HINSTANCE instance) noexcept {
    SetThisModule(instance);

    Run(AttachStep::AdvertOverlays, instance);
    // Loading the own file once more would take the loader lock we are
    // already inside; pinning the module keeps it mapped just the same, for
    // the life of the process.
    PinModuleForProcessLifetime(instance);

    Run(AttachStep::Navigator, instance);
    Run(AttachStep::Banner, instance);
    Run(AttachStep::ChartMarkers, instance);
    Run(AttachStep::GlobalProperties, instance);

    return ComModule::Instance().LockCreated();
}

void RunAreaAttachSteps(HINSTANCE instance) noexcept {
    for (std::size_t step = 0; step < g_steps.size(); ++step) {
        Run(static_cast<AttachStep>(step), instance);
    }
}

void DetachFromProcess() noexcept {
    for (const SuppliedStep& step : g_steps) {
        if (step.detach) step.detach();
    }
}

}  // namespace halden
