#include <gtest/gtest.h>

#include "dll/core/clock_rules.h"
#include "dll/core/language_rules.h"

namespace {

using namespace halden;

TEST(UnixSeconds, FromFileTimeRoundsDown) {
    constexpr std::int64_t kSecond = 10'000'000;
    const struct {
        std::int64_t fileTime;
        std::int64_t seconds;
    } cases[] = {
        {kFileTimeOfUnixEpoch, 0},
        {kFileTimeOfUnixEpoch + kSecond - 1, 0},
        {kFileTimeOfUnixEpoch - 1, -1},
        {kFileTimeOfUnixEpoch + 1'704'067'200 * kSecond, 1'704'067'200},  // 2024-01-01
        {kFileTimeOfUnixEpoch + 4'102'444'800 * kSecond, 4'102'444'800},  // 2100: past 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnixSecondsFromFileTime(std::uint64_t(c.fileTime)), c.seconds) << c.fileTime;
    }
}

TEST(LocalSeconds, TheSeasonInForceDecidesWhichBiasApplies) {
    constexpr std::int64_t kUtc = 1'704'067'200;
    const ZoneOffsets berlin{-60, 0, -60};
    const ZoneOffsets newYork{300, 0, -60};
    const ZoneOffsets tokyo{-540, 0, 0};
    const ZoneOffsets oddStandard{0, 30, -60};
    const struct {
        const char* zone;
        ZoneOffsets offsets;
        ZoneSeason season;
        std::int64_t local;
    } cases[] = {
        {"Berlin winter", berlin, ZoneSeason::Standard, kUtc + 3600},
        {"Berlin summer", berlin, ZoneSeason::Daylight, kUtc + 7200},
        {"New York winter", newYork, ZoneSeason::Standard, kUtc - 18000},
        {"New York summer", newYork, ZoneSeason::Daylight, kUtc - 14400},
        {"Tokyo", tokyo, ZoneSeason::NoDaylightSaving, kUtc + 32400},
        {"daylight bias of a zone without it",
         {-60, 0, -60},
         ZoneSeason::NoDaylightSaving,
         kUtc + 3600},
        {"standard bias counts in standard time", oddStandard, ZoneSeason::Standard, kUtc - 1800},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalSecondsFromUtc(kUtc, c.offsets, c.season), c.local) << c.zone;
    }
}

TEST(LanguageKey, RootWindowClassChoosesTheTerminalKind) {
    const struct {
        std::optional<std::u16string_view> className;
        std::string_view key;
    } cases[] = {
        {std::nullopt, kMetaTrader4SettingsKey},
        {u"MetaQuotes::MetaTrader::4.00", kMetaTrader4SettingsKey},
        {u"MetaQuotes::MetaTrader::5.00", kMetaTrader5SettingsKey},
        {u"Afx:00400000:b", kMetaTrader5SettingsKey},
        {u"::4", kMetaTrader4SettingsKey},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageSettingsKeyForRootClass(c.className), c.key);
}

}  // namespace
