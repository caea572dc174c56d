#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "dll/core/export_results.h"

namespace {

TEST(ExportResults, RecentResultsStayValid) {
    char* first = halden::KeepNarrowResult("first");
    std::vector<char*> later;
    for (std::size_t i = 1; i < halden::kKeptResultsPerThread; ++i) {
        later.push_back(halden::KeepNarrowResult(std::to_string(i)));
    }
    EXPECT_STREQ(first, "first");  // still within the kept window
    EXPECT_STREQ(later.back(), std::to_string(halden::kKeptResultsPerThread - 1).c_str());
}

TEST(ExportResults, FixedSizeBufferIsZeroPadded) {
    char* result = halden::KeepNarrowResult("abc", 100);
    EXPECT_STREQ(result, "abc");
    for (int i = 3; i < 100; ++i) ASSERT_EQ(result[i], '\0');
}

TEST(ExportResults, ThreadsDoNotEvictEachOthersResults) {
    char* mine = halden::KeepNarrowResult("mine");
    std::thread([] {
        for (int i = 0; i < 1000; ++i) halden::KeepNarrowResult("theirs");
    }).join();
    EXPECT_STREQ(mine, "mine");
}

TEST(ExportResults, WideResultsAreTerminated) {
    char16_t* result = halden::KeepWideResult(u"w\u00e9");
    EXPECT_EQ(std::u16string(result), u"w\u00e9");
}

TEST(ExportResults, TextResultIsEmptyRatherThanNoneWhenKeepingFails) {
    EXPECT_STREQ(halden::NarrowTextResult([] { return halden::KeepNarrowResult("kept"); }), "kept");
    const char* outOfMemory = halden::NarrowTextResult([]() -> char* { throw std::bad_alloc(); });
    const char* otherFault =
        halden::NarrowTextResult([]() -> char* { throw std::runtime_error("fault"); });
    for (const char* result : {outOfMemory, otherFault}) {
        ASSERT_NE(result, nullptr);
        // A caller of a fixed-size result may read all of it.
        for (std::size_t i = 0; i < halden::kEmptyResultSize; ++i) ASSERT_EQ(result[i], '\0');
    }
}

}  // namespace
