#include "installer/engine/win/progress_owner.h"

#include <atomic>

namespace installer::engine {
namespace {

std::atomic<HWND> progressWindow{nullptr};

}  // namespace

void SetProgressWindow(HWND window) {
    progressWindow.store(window);
}

HWND ProgressWindow() {
    return progressWindow.load();
}

}  // namespace installer::engine
