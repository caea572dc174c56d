// Time_UTC and Time_Local against the system's own clock and conversion for
// the zone this process runs in. The zone tests run this program again with
// zones that observe daylight saving time, one in each hemisphere, so that
// one of them is on standard time and the other on daylight time whatever
// the date.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include "tests/support/halden_library.h"

namespace {

using TimeFn = std::int64_t __stdcall();
using Time32Fn = std::int32_t __stdcall();

std::int64_t SecondsOf(const SYSTEMTIME& time) {
    FILETIME file{};
    ::SystemTimeToFileTime(&time, &file);
    std::int64_t ticks =
        std::int64_t((std::uint64_t(file.dwHighDateTime) << 32) | file.dwLowDateTime);
    return (ticks - 116'444'736'000'000'000) / 10'000'000;
}

class Clock : public ::testing::Test {
  protected:
    test_support::HaldenLibrary halden_;
    TimeFn* utc_ = halden_.Export<TimeFn>("Time_UTC");
    TimeFn* local_ = halden_.Export<TimeFn>("Time_Local");
};

TEST_F(Clock, UtcIsTheSystemClockInSecondsSince1970) {
    SYSTEMTIME before{};
    ::GetSystemTime(&before);
    std::int64_t utc = utc_();
    SYSTEMTIME after{};
    ::GetSystemTime(&after);
    EXPECT_GE(utc, SecondsOf(before));
    EXPECT_LE(utc, SecondsOf(after));
    EXPECT_GT(utc, 1'600'000'000);  // not some other epoch or unit
}

TEST_F(Clock, LocalIsWhatTheSystemConvertsUtcToNow) {
    SYSTEMTIME utcNow{};
    SYSTEMTIME localNow{};
    ::GetSystemTime(&utcNow);
    ASSERT_TRUE(::SystemTimeToTzSpecificLocalTime(nullptr, &utcNow, &localNow));
    std::int64_t expectedOffset = SecondsOf(localNow) - SecondsOf(utcNow);
    std::int64_t utc = utc_();
    std::int64_t local = local_();
    EXPECT_LE(std::abs(local - utc - expectedOffset), 1) << "offset " << (local - utc);
}

TEST_F(Clock, ProgramsDeclaringA32BitResultGetTheLowBits) {
    auto utc32 = halden_.Export<Time32Fn>("Time_UTC");
    std::int64_t utc = utc_();
    EXPECT_LE(std::abs(std::int64_t(std::uint32_t(utc32())) - std::int64_t(std::uint32_t(utc))), 1);
}

TEST_F(Clock, ZoneUnderTestObservesDaylightSaving) {
    const char* expected = std::getenv("CLOCK_TEST_EXPECT_DST_ZONE");
    if (!expected) GTEST_SKIP() << "run in the machine's own zone";
    TIME_ZONE_INFORMATION zone{};
    DWORD season = ::GetTimeZoneInformation(&zone);
    EXPECT_TRUE(season == TIME_ZONE_ID_STANDARD || season == TIME_ZONE_ID_DAYLIGHT)
        << "the TZ variable did not give this process a daylight-saving zone";
    EXPECT_NE(zone.DaylightBias, 0);
}

}  // namespace
