#include <gtest/gtest.h>

#include <string>

#include "dll/exchange/scramble_keys.h"
#include "dll/exchange/stored_text.h"
#include "shared/base64.h"

namespace {

using namespace halden::exchange;

std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(char(i));
    return bytes;
}

TEST(Scramble, EachByteChainsFromThePreviousOutputAndTheKey) {
    struct Case {
        std::string plain, key;
        std::uint8_t initial;
        std::string scrambled;
    };
    // Worked by hand: C[i] = C[i-1] ^ K[i mod n] ^ P[i], C[-1] = initial.
    const Case cases[] = {
        {"", "ab", 0x10, ""},
        {"x", "ab", 0x10, "\x09"},
        {"xyz", "ab", 0x10, std::string("\x09\x12\x09", 3)},  // key wraps at the third byte
        {std::string(2, '\0'), "k", 0x00, std::string("\x6b\x00", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scramble(c.plain, c.key, c.initial), c.scrambled) << c.plain;
        EXPECT_EQ(Unscramble(c.scrambled, c.key, c.initial), c.plain) << c.plain;
    }
}

TEST(Scramble, UnscrambleReversesEveryByteValueWithBothFixedKeys) {
    std::string bytes = AllByteValues() + AllByteValues();
    for (std::string_view key : {kSettingsScrambleKey, kCredentialsScrambleKey}) {
        std::string scrambled = Scramble(bytes, key, kScrambleInitialByte);
        EXPECT_NE(scrambled, bytes);
        EXPECT_EQ(Unscramble(scrambled, key, kScrambleInitialByte), bytes);
    }
}

TEST(Scramble, TheTwoStoredFormsUseDifferentKeys) {
    EXPECT_NE(kSettingsScrambleKey, kCredentialsScrambleKey);
    EXPECT_NE(Scramble("same text", kSettingsScrambleKey, kScrambleInitialByte),
              Scramble("same text", kCredentialsScrambleKey, kScrambleInitialByte));
}

TEST(SettingName, OnlyAsciiLettersDigitsHyphenAndUnderscore) {
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"", true},
        {"abc", true},
        {"AZaz09-_", true},
        {"trelm-x", true},
        {"a.b", false},
        {"a b", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"a:b", false},
        {"*", false},
        {"a?", false},
        {"\xe9t\xe9", false},  // ANSI letters outside ASCII
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidSettingName(c.name), c.valid) << c.name;
}

TEST(SettingName, FileNameAddsThePrefixOnce) {
    const struct {
        std::string name, file;
    } cases[] = {
        {"x", "trelm-x.cookie"},
        {"trelm-x", "trelm-x.cookie"},
        {"TRELM-x", "trelm-TRELM-x.cookie"},  // the prefix test is case-sensitive
        {"", "trelm-.cookie"},
        {"trelm-", "trelm-.cookie"},
        {"trelm", "trelm-trelm.cookie"},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingsFileName(c.name), c.file) << c.name;
    EXPECT_EQ(SettingsFileName(std::u16string_view(u"ab*")), u"trelm-ab*.cookie");
    EXPECT_EQ(SettingsFileName(std::u16string_view(u"trelm-ab*")), u"trelm-ab*.cookie");
}

TEST(SettingFile, ValueRoundTripsAndStopsAtTheFirstZeroByte) {
    std::string text = "caf\xe9 & 100%";
    std::string stored = EncodeSettingValue(text);
    EXPECT_EQ(stored.size(), text.size());  // no header, terminator or encoding
    EXPECT_EQ(stored, Scramble(text, kSettingsScrambleKey, kScrambleInitialByte));
    EXPECT_EQ(DecodeSettingFile(stored), text);

    std::string withZero("ab\0cd", 5);
    EXPECT_EQ(EncodeSettingValue(withZero).size(), 2u);
    // A file edited to hold a zero byte reads up to it.
    EXPECT_EQ(DecodeSettingFile(Scramble(withZero, kSettingsScrambleKey, kScrambleInitialByte)),
              "ab");
    EXPECT_EQ(DecodeSettingFile(""), "");
}

TEST(CredentialsText, IsBase64OfTheCredentialsScramble) {
    std::string credentials = "user@example.com:p\xe4ss";
    std::string text = EncodeCredentialsText(credentials);
    EXPECT_EQ(text, shared::Base64Encode(
                        Scramble(credentials, kCredentialsScrambleKey, kScrambleInitialByte)));
    EXPECT_EQ(DecodeCredentialsText(text), credentials);
    EXPECT_EQ(EncodeCredentialsText(""), "");
    EXPECT_EQ(DecodeCredentialsText(""), "");
    EXPECT_EQ(EncodeCredentialsText(std::string("ab\0cd", 5)), EncodeCredentialsText("ab"));
}

TEST(CredentialsText, MalformedTextDecodesToNothing) {
    for (std::string_view text : {"abc", "ab=c", "####", "QUJD\n"}) {
        EXPECT_FALSE(DecodeCredentialsText(text).has_value()) << text;
    }
}

}  // namespace
