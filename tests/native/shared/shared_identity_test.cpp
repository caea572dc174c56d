#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "shared/computer_id.h"
#include "shared/data_folder.h"
#include "shared/md5.h"

namespace {

using shared::ComputerIdConstants;

TEST(ComputerId, SubstitutionIsAPermutationOfHexDigits) {
    std::set<char> seen(std::begin(ComputerIdConstants::kSubstitution),
                        std::begin(ComputerIdConstants::kSubstitution) + 16);
    EXPECT_EQ(seen, std::set<char>({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C',
                                    'D', 'E', 'F'}));
}

TEST(ComputerId, MachineGuidIsUpperCasedThenSubstituted) {
    const std::string upper = "0123ABCD-4567-89EF-0000-FEDCBA987654";
    std::string id = shared::ComputerIdFromMachineGuid(upper);
    ASSERT_EQ(id.size(), upper.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (upper[i] == '-') {
            EXPECT_EQ(id[i], '-');
        } else {
            int value = upper[i] <= '9' ? upper[i] - '0' : upper[i] - 'A' + 10;
            EXPECT_EQ(id[i], ComputerIdConstants::kSubstitution[value]) << i;
        }
    }
    EXPECT_EQ(shared::ComputerIdFromMachineGuid("0123abcd-4567-89ef-0000-fedcba987654"), id);
}

TEST(ComputerId, VolumeFallbackFormat) {
    const std::uint32_t serial = 0x12345678;
    char expected[16];
    std::snprintf(expected, sizeof expected, "%08X%04X",
                  unsigned(serial ^ ComputerIdConstants::kSerialXor),
                  unsigned((serial >> 1) & 0xFFFF));
    EXPECT_EQ(shared::ComputerIdFromVolumeSerial(serial), expected);
    EXPECT_EQ(shared::ComputerIdFromVolumeSerial(serial).size(), 12u);
    // Without a readable serial every machine gets the default's form.
    EXPECT_EQ(shared::ComputerIdFromVolumeSerial(std::nullopt),
              shared::ComputerIdFromVolumeSerial(ComputerIdConstants::kDefaultSerial));
}

// Identifiers that machines already have, written down once: a changed
// table, constant or rule changes every machine's identifier and fails here.
TEST(ComputerId, MachineGuidsGiveTheIdentifiersMachinesAlreadyHave) {
    const struct {
        std::string guid, id;
    } cases[] = {
        {"", ""},
        {"0123456789abcdefABCDEF", "7C0E94B2AF5D16835D1683"},  // every digit, both cases
        {"0a1b2c3d-4e5f-6789-abcd-ef0123456789", "75CD01E6-9843-B2AF-5D16-837C0E94B2AF"},
        {"{DEADBEEF-0000-1111-2222-333344445555}", "{6856D883-7777-CCCC-0000-EEEE99994444}"},
        {"g\xc3\xa9-xyz-09af", "G\xc3\xa9-XYZ-7F53"},                // non-hex and UTF-8 bytes stay
        {std::string(98, '0') + "abc", std::string(98, '7') + "5"},  // cut at 99 characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::ComputerIdFromMachineGuid(c.guid), c.id) << c.guid;
}

TEST(ComputerId, VolumeSerialsGiveTheIdentifiersMachinesAlreadyHave) {
    const struct {
        std::optional<std::uint32_t> serial;
        std::string id;
    } cases[] = {
        {0x00000000, "5A17C3E90000"},
        {0x12345678, "482395912B3C"},
        {0xFFFFFFFF, "A5E83C16FFFF"},
        {std::nullopt, "475CACC9B790"},  // the default serial
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shared::ComputerIdFromVolumeSerial(c.serial), c.id) << c.serial.value_or(0);
    }
}

TEST(DataFolder, DigestsUpperCasedFolderWithoutTrailingBackslash) {
    auto folder = shared::DataFolderFor(u"C:\\Program Files\\MetaTrader 4\\terminal.exe",
                                        u"C:\\Users\\me\\AppData\\Roaming");
    ASSERT_TRUE(folder.has_value());
    std::string hash = shared::Md5HexOfUtf16(u"C:\\PROGRAM FILES\\METATRADER 4");
    std::u16string expected = u"C:\\Users\\me\\AppData\\Roaming\\MetaQuotes\\Terminal\\";
    expected.append(hash.begin(), hash.end());
    expected += u'\\';
    EXPECT_EQ(*folder, expected);
}

TEST(DataFolder, OnlyAsciiLettersAreUpperCased) {
    EXPECT_EQ(shared::DataFolderHash(u"c:\\\u00e9t\u00e9"),
              shared::Md5HexOfUtf16(u"C:\\\u00e9T\u00e9"));
}

TEST(DataFolder, NoneWithoutBackslash) {
    EXPECT_FALSE(shared::DataFolderFor(u"terminal.exe", u"C:\\AppData").has_value());
}

}  // namespace
