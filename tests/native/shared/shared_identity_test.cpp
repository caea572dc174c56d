#include <gtest/gtest.h>

#include <set>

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
