// UTC and local time for MQL4 programs, in seconds since 1970.
#include <windows.h>

#include <cstdint>

#include "dll/core/clock_rules.h"

namespace {

std::int64_t UtcSecondsNow() {
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    return halden::UnixSecondsFromFileTime((std::uint64_t(now.dwHighDateTime) << 32) |
                                           now.dwLowDateTime);
}

halden::ZoneSeason SeasonOf(DWORD zoneId) {
    switch (zoneId) {
        case TIME_ZONE_ID_DAYLIGHT:
            return halden::ZoneSeason::Daylight;
        case TIME_ZONE_ID_STANDARD:
            return halden::ZoneSeason::Standard;
        default:
            return halden::ZoneSeason::NoDaylightSaving;
    }
}

}  // namespace

extern "C" {

std::int64_t __stdcall Time_UTC() {
    return UtcSecondsNow();
}

std::int64_t __stdcall Time_Local() {
    std::int64_t utc = UtcSecondsNow();
    TIME_ZONE_INFORMATION zone{};
    DWORD current = ::GetTimeZoneInformation(&zone);
    if (current == TIME_ZONE_ID_INVALID) return utc;
    return halden::LocalSecondsFromUtc(
        utc,
        {std::int32_t(zone.Bias), std::int32_t(zone.StandardBias), std::int32_t(zone.DaylightBias)},
        SeasonOf(current));
}

}  // extern "C"
