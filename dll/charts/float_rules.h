// The rules of floating charts that need no window: the styles a chart wears
// while it floats and after it is docked again, and the table of floating
// charts that the terminal's close re-docks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace halden::charts {

// Window style bits, as the system defines them.
inline constexpr std::uint32_t kStyleChild = 0x40000000;
inline constexpr std::uint32_t kStyleClipChildren = 0x02000000;
// Caption, system menu, sizing border, minimise and maximise boxes.
inline constexpr std::uint32_t kFloatingStyleBits = 0x00CF0000;
inline constexpr std::uint32_t kExStyleAppWindow = 0x00040000;

// The style of a chart window lifted out of its frame: a top-level window
// with its own caption and borders, whatever it was as a child.
constexpr std::uint32_t FloatingStyle(std::uint32_t docked) noexcept {
    return (docked | kFloatingStyleBits) & ~kStyleChild;
}
// The taskbar button comes with floating and goes with docking.
constexpr std::uint32_t FloatingExStyle(std::uint32_t current) noexcept {
    return current | kExStyleAppWindow;
}
constexpr std::uint32_t DockedExStyle(std::uint32_t current) noexcept {
    return current & ~kExStyleAppWindow;
}

// A floating chart's caption is its frame's title, at most this long.
inline constexpr std::size_t kFloatingTitleChars = 98;

// The Dock button on a floating chart.
inline constexpr int kDockButtonId = 9212;

// SMode of a chart frame window.
inline constexpr std::intptr_t kFrameNeverInvolved = 0;
inline constexpr std::intptr_t kFrameChartFloats = 1;
inline constexpr std::intptr_t kFrameChartRedocked = 2;

// The charts that float, by window handle value, so that the terminal's close
// can put every one back first. A chart beyond the last slot floats all the
// same and is simply not recorded. Safe to use from any thread.
class FloatingChartTable {
  public:
    static constexpr std::size_t kSlots = 1000;

    // The slot taken, or -1 when every slot is in use (or the handle is 0).
    int Record(std::uintptr_t chart);
    // Frees the chart's slot; false when it had none.
    bool Forget(std::uintptr_t chart);
    bool Contains(std::uintptr_t chart) const;
    // The recorded charts in slot order.
    std::vector<std::uintptr_t> Charts() const;

  private:
    mutable std::mutex mutex_;
    std::array<std::uintptr_t, kSlots> slots_{};
};

}  // namespace halden::charts
