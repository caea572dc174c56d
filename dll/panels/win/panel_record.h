// The panel record (HaldenWindowData): one per panel, made when the panel is
// opened and never freed, since the terminal's thread may read it from a
// window property at any time. The panel thread (script members) writes the
// layout fields while the terminal's thread reads them; each field is one
// 32-bit value, written and read whole.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "dll/panels/panel_rules.h"

namespace halden::panels {

struct PanelRecord {
    HWND chart = nullptr;
    int panelId = 0;
    std::string title;  // narrow: UTF-8 in MetaTrader 5 mode, as given otherwise
    std::atomic<std::uint32_t> flags{0};
    std::string data1;
    int data2 = 0;
    std::atomic<int> corner{0};
    std::atomic<int> xOffset{0};
    std::atomic<int> yOffset{0};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    // The panel thread's message-only window, which takes page objects over
    // for release on that thread; none before the panel is built and after
    // the thread stops taking them.
    std::atomic<HWND> mailbox{nullptr};
    // Set by the panel thread when the panel check failed: nothing will be
    // shown, and RemoveBrowser may forget the chart's mark.
    std::atomic<bool> refused{false};

    bool Has(std::uint32_t flag) const { return (flags.load() & flag) != 0; }
    PanelLayout Layout() const { return LayoutOf(flags.load()); }
    PanelRect Anchored(int clientWidth, int clientHeight) const {
        return AnchorRect(clientWidth, clientHeight, corner.load(), xOffset.load(), yOffset.load(),
                          width.load(), height.load());
    }
};

// The record of a chart frame window or (embedded mode) chart window.
PanelRecord* RecordOf(HWND window) noexcept;

}  // namespace halden::panels
