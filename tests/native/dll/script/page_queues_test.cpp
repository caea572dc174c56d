#include "dll/script/page_queues.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using halden::script::PageQueue;
using halden::script::PageQueues;

TEST(PageQueues, AppendJoinsWithoutSeparatorAndTakeEmpties) {
    PageQueues queues;
    EXPECT_EQ(queues.Take(PageQueue::kFirst), L"");
    queues.Append(PageQueue::kFirst, L"a|");
    queues.Append(PageQueue::kFirst, L"b");
    queues.Replace(PageQueue::kSecond, L"other");
    EXPECT_EQ(queues.Copy(PageQueue::kFirst), L"a|b");
    EXPECT_EQ(queues.Take(PageQueue::kFirst), L"a|b");
    EXPECT_EQ(queues.Take(PageQueue::kFirst), L"");
    EXPECT_EQ(queues.Copy(PageQueue::kSecond), L"other");
    queues.Replace(PageQueue::kSecond, L"");
    EXPECT_EQ(queues.Copy(PageQueue::kSecond), L"");
}

// The page appends on its thread while MQL4 threads drain: nothing is lost
// or torn.
TEST(PageQueues, ConcurrentAppendsAndTakesLoseNothing) {
    PageQueues queues;
    constexpr int kWriters = 4, kItems = 2000;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&] {
            for (int i = 0; i < kItems; ++i) queues.Append(PageQueue::kSecond, L"xy");
        });
    }
    std::wstring drained;
    std::thread reader([&] {
        for (int i = 0; i < kItems; ++i) drained += queues.Take(PageQueue::kSecond);
    });
    for (auto& w : writers) w.join();
    reader.join();
    drained += queues.Take(PageQueue::kSecond);
    ASSERT_EQ(drained.size(), std::size_t{2 * kWriters * kItems});
    for (std::size_t i = 0; i < drained.size(); i += 2) ASSERT_EQ(drained.substr(i, 2), L"xy");
}

}  // namespace
