#include "dll/core/clock_rules.h"

namespace halden {

std::int64_t UnixSecondsFromFileTime(std::uint64_t fileTime) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    std::int64_t ticks = std::int64_t(fileTime) - kFileTimeOfUnixEpoch;
    std::int64_t seconds = ticks / kTicksPerSecond;
    if (ticks % kTicksPerSecond < 0) --seconds;
    return seconds;
}

std::int64_t LocalSecondsFromUtc(std::int64_t utcSeconds, const ZoneOffsets& zone,
                                 ZoneSeason season) {
    std::int64_t minutesWest = zone.biasMinutes;
    if (season == ZoneSeason::Standard) minutesWest += zone.standardBiasMinutes;
    if (season == ZoneSeason::Daylight) minutesWest += zone.daylightBiasMinutes;
    return utcSeconds - minutesWest * 60;
}

}  // namespace halden
