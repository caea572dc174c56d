#include "dll/charts/float_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using halden::charts::DockedExStyle;
using halden::charts::FloatingChartTable;
using halden::charts::FloatingExStyle;
using halden::charts::FloatingStyle;

TEST(FloatingChartStyles, FloatingWindowGetsItsBordersAndLosesTheChildBit) {
    struct Case {
        std::uint32_t docked;
        std::uint32_t floating;
    };
    const Case cases[] = {
        {0x56000000, 0x16CF0000},  // visible child with clipping, as the terminal makes it
        {0x16000000, 0x16CF0000},  // not a child: nothing to remove
        {0x00CF0000, 0x00CF0000},  // already framed
        {0x40000001, 0x00CF0001},  // unrelated bits stay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatingStyle(c.docked), c.floating) << std::hex << c.docked;
    }
}

TEST(FloatingChartStyles, TaskbarButtonComesAndGoes) {
    EXPECT_EQ(FloatingExStyle(0x00000200), 0x00040200u);
    EXPECT_EQ(FloatingExStyle(0x00040200), 0x00040200u);
    EXPECT_EQ(DockedExStyle(0x00040200), 0x00000200u);
    EXPECT_EQ(DockedExStyle(0x00000200), 0x00000200u);
}

TEST(FloatingChartTable, TakesFirstFreeSlotAndRecordsAChartOnce) {
    FloatingChartTable table;
    EXPECT_EQ(table.Record(0x10), 0);
    EXPECT_EQ(table.Record(0x20), 1);
    EXPECT_EQ(table.Record(0x10), 0);  // floated again: the same slot
    EXPECT_EQ(table.Record(0x30), 2);
    EXPECT_TRUE(table.Forget(0x20));
    EXPECT_FALSE(table.Forget(0x20));
    EXPECT_EQ(table.Record(0x40), 1);  // the freed slot first
    EXPECT_EQ(table.Charts(), (std::vector<std::uintptr_t>{0x10, 0x40, 0x30}));
    EXPECT_EQ(table.Record(0), -1);
    EXPECT_FALSE(table.Forget(0));
    EXPECT_FALSE(table.Contains(0));
}

TEST(FloatingChartTable, FullTableRecordsNoMoreUntilASlotIsFreed) {
    FloatingChartTable table;
    for (std::uintptr_t chart = 1; chart <= FloatingChartTable::kSlots; ++chart) {
        ASSERT_EQ(table.Record(chart), static_cast<int>(chart - 1));
    }
    EXPECT_EQ(table.Record(5000), -1);
    EXPECT_FALSE(table.Contains(5000));
    EXPECT_TRUE(table.Forget(500));
    EXPECT_EQ(table.Record(5000), 499);
    EXPECT_EQ(table.Charts().size(), FloatingChartTable::kSlots);
}

// Threads floating and docking charts at once never lose or share a slot.
TEST(FloatingChartTable, ConcurrentRecordsAndForgetsKeepEveryChartOnce) {
    FloatingChartTable table;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&table, t] {
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < kPerThread; ++i) table.Record((t + 1) * 10000 + i);
                for (int i = 0; i < kPerThread; i += 2) table.Forget((t + 1) * 10000 + i);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    auto charts = table.Charts();
    EXPECT_EQ(charts.size(), std::size_t{kThreads * kPerThread / 2});
    std::sort(charts.begin(), charts.end());
    EXPECT_EQ(std::adjacent_find(charts.begin(), charts.end()), charts.end());
}

}  // namespace
