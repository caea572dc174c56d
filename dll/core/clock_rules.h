// Seconds since 1970 from the system clock and the machine's zone offsets.
#pragma once

#include <cstdint>

namespace halden {

// 1601-01-01 to 1970-01-01 in 100-nanosecond units.
inline constexpr std::int64_t kFileTimeOfUnixEpoch = 116'444'736'000'000'000;

// Whole seconds since 1970-01-01 00:00:00 UTC of a UTC file time, rounded
// down (also before 1970).
std::int64_t UnixSecondsFromFileTime(std::uint64_t fileTime);

// Which of the zone's offsets is in force now, as the system reports it.
enum class ZoneSeason { NoDaylightSaving, Standard, Daylight };

// The zone as the system describes it, in minutes: UTC = local + bias +
// the bias of the season in force.
struct ZoneOffsets {
    std::int32_t biasMinutes = 0;
    std::int32_t standardBiasMinutes = 0;
    std::int32_t daylightBiasMinutes = 0;
};

// Local clock reading in the same unit and epoch as the UTC seconds. The
// daylight bias counts only while daylight saving time is in force: a zone
// that observes it is on standard time for the rest of the year.
std::int64_t LocalSecondsFromUtc(std::int64_t utcSeconds, const ZoneOffsets& zone,
                                 ZoneSeason season);

}  // namespace halden
