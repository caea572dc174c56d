// The stand-in's log once it has served everything posted to its windows
// so far: a command posted last is served last. (A task run on its thread
// would not do: sent messages overtake posted ones.)
#pragma once

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "tools/terminal/terminal.h"

namespace charts_test {

inline constexpr unsigned kBarrierCommand = 0;  // no command of the terminal

// The entries from `from` on, without the barrier's own; nothing when the
// barrier did not come back within the time-out.
inline std::optional<std::vector<standin::LogEntry>> ServedLogSince(
    const standin::Terminal& terminal, std::size_t from, DWORD timeoutMs = 5000) {
    const std::size_t mark = terminal.LogSize();
    ::PostMessageW(terminal.windows().main, WM_COMMAND, kBarrierCommand, 0);
    auto isBarrier = [](const standin::LogEntry& e) {
        return e.message == "WM_COMMAND" && e.wParam == kBarrierCommand;
    };
    if (!terminal.WaitForLog(isBarrier, timeoutMs, mark)) return std::nullopt;
    auto log = terminal.Log();
    std::vector<standin::LogEntry> since(log.begin() + std::min(from, log.size()), log.end());
    std::erase_if(since, isBarrier);
    return since;
}

}  // namespace charts_test
