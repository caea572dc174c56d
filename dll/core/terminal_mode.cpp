#include "dll/core/terminal_mode.h"

#include <atomic>

namespace halden {
namespace {
std::atomic<bool> g_metaTrader5{false};
}

bool IsMetaTrader5Mode() noexcept {
    return g_metaTrader5.load(std::memory_order_relaxed);
}
void SwitchToMetaTrader5Mode() noexcept {
    g_metaTrader5.store(true, std::memory_order_relaxed);
}

}  // namespace halden
