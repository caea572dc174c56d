// Texts handed over by address are read without trusting the address: up to
// an unreadable page, but never into it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "tools/terminal/process_memory.h"

namespace {

// Three pages: two readable, the third not.
class GuardedPages : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ = static_cast<char*>(
            ::VirtualAlloc(nullptr, 3 * kPage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        ASSERT_TRUE(base_);
        DWORD old = 0;
        ASSERT_TRUE(::VirtualProtect(base_ + 2 * kPage, kPage, PAGE_NOACCESS, &old));
    }
    void TearDown() override { ::VirtualFree(base_, 0, MEM_RELEASE); }

    // Places bytes so that they end exactly where the unreadable page begins.
    std::uintptr_t AtPageEnd(const void* bytes, std::size_t size) {
        char* at = base_ + 2 * kPage - size;
        std::memcpy(at, bytes, size);
        return reinterpret_cast<std::uintptr_t>(at);
    }

    static constexpr std::size_t kPage = 4096;
    char* base_ = nullptr;
};

TEST_F(GuardedPages, NarrowTextUpToTheUnreadablePage) {
    struct Case {
        const char* bytes;
        std::size_t size;
        std::size_t limit;
        bool readable;
        const char* text;
    };
    const Case cases[] = {
        {"name", 5, 100, true, "name"},  // its zero is the last readable byte
        {"name", 4, 100, false, ""},     // no zero before the unreadable page
        {"name", 4, 3, true, "nam"},     // cut at the limit before reaching it
        {"", 1, 100, true, ""},
    };
    for (const Case& c : cases) {
        auto text = standin::ReadNarrowAt(AtPageEnd(c.bytes, c.size), c.limit);
        ASSERT_EQ(text.has_value(), c.readable) << c.bytes << "/" << c.size;
        if (text) {
            EXPECT_EQ(*text, c.text);
        }
    }
    EXPECT_FALSE(standin::ReadNarrowAt(reinterpret_cast<std::uintptr_t>(base_ + 2 * kPage), 10));
    EXPECT_FALSE(standin::ReadNarrowAt(0, 10));
}

TEST_F(GuardedPages, WideTextIncludingOneAtAnOddAddress) {
    const wchar_t text[] = L"wide";
    auto aligned = standin::ReadWideAt(AtPageEnd(text, sizeof text), 100);
    ASSERT_TRUE(aligned);
    EXPECT_EQ(*aligned, L"wide");
    // Starting one byte before the first page's end, the first character
    // straddles the two readable pages.
    char* odd = base_ + kPage - 1;
    std::memcpy(odd, text, sizeof text);
    auto straddling = standin::ReadWideAt(reinterpret_cast<std::uintptr_t>(odd), 100);
    ASSERT_TRUE(straddling);
    EXPECT_EQ(*straddling, L"wide");
    EXPECT_FALSE(standin::ReadWideAt(AtPageEnd(text, sizeof text - 2), 100));
}

}  // namespace
