#include <gtest/gtest.h>

#include "shared/path_hash.h"

namespace {

// Values worked out by hand from the hash's definition; the DLL and the
// discovery code compare against what the installer wrote, so a changed
// bit anywhere breaks stored markers.
TEST(PathHash, MatchesTheDefinedValues) {
    const struct {
        std::string_view path;
        std::uint32_t hash;
    } cases[] = {
        {"", 5381u},
        {"a", 177670u},
        {"A", 177670u},  // only the lower-cased copy is hashed
        {"C:\\Program Files\\MetaTrader 4\\", 0xB2E3557Eu},
        {"c:\\mt4\\", 0x568ED8AFu},
        {"C:\\MT\xC4\\", 0x568ECA3Fu},  // 0xC4 adds -60, not 196
    };
    for (const auto& c : cases) EXPECT_EQ(shared::PathHash(c.path), c.hash) << c.path;
}

TEST(InstallationMarker, SameFolderWrittenDifferentlyGivesTheSameMarker) {
    const std::string_view spellings[] = {
        "C:\\Program Files\\MetaTrader 4", "C:\\Program Files\\MetaTrader 4\\",
        "c:\\program files\\metatrader 4", "C:\\PROGRAM FILES\\METATRADER 4\\"};
    for (auto spelling : spellings)
        EXPECT_EQ(shared::InstallationMarker(spelling), 21887) << spelling;
}

TEST(InstallationMarker, CoversOneTo65536) {
    const struct {
        std::string_view folder;
        int marker;
        std::string_view text;
    } cases[] = {
        {"C:\\T19798", 1, "1"},          // hash 0x69750000: low bits all zero
        {"C:\\T18996", 65536, "65536"},  // hash 0x6963FFFF
        {"c:\\mt4", 55472, "55472"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shared::InstallationMarker(c.folder), c.marker) << c.folder;
        EXPECT_EQ(shared::InstallationMarkerText(c.folder), c.text) << c.folder;
    }
}

}  // namespace
