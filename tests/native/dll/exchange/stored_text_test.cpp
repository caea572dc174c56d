#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Values as stored by earlier builds, written down once: a changed key,
// initial byte or chaining rule makes every stored setting and credentials
// file unreadable and fails here.
struct StoredCase {
    std::string value;
    std::string_view stored;
};

const std::string kQuickFox = "The quick brown fox jumps over 13 lazy dogs.";  // wraps both keys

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

TEST(SettingFile, ReadsAndWritesTheBytesOfFilesAlreadyStored) {
    const StoredCase cases[] = {
        {"", ""},
        {"a", "8f"},
        {"plain value", "9e84d6cef4ecf7c1d790a7"},                          // the key once, exactly
        {"caf\xc3\xa9 \xe2\x82\xac 100%", "8d9acf7d809817c21406651e584e"},  // UTF-8
        {"caf\xe9", "8d9acf57"},                                            // ANSI
        {kQuickFox,
         "baa4f2a386cbcffbeaf8c8f1e8acb3c7999bb4eeb691b7b1f1a09bd5ddf8a2a1c0abb1e3e8c5ddd4ecf1b0c"
         "c"},
    };
    for (const StoredCase& c : cases) {
        EXPECT_EQ(Hex(EncodeSettingValue(c.value)), c.stored) << c.value;
        EXPECT_EQ(DecodeSettingFile(FromHex(c.stored)), c.value) << c.stored;
    }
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

TEST(CredentialsText, ReadsAndWritesTheTextsOfFilesAlreadyStored) {
    const StoredCase cases[] = {
        {"", ""},
        {"a", "tA=="},
        {"plain value", "pYXTwuL249Palrs="},
        {"caf\xc3\xa9 \xe2\x82\xac 100%", "tpvKcZaCA9AZAHk6XEg="},     // UTF-8
        {"user@example.com:p\xe4ss", "oJ/Nx8mYg7O78tbAuOrn+ozLV2ot"},  // ANSI
        {kQuickFox, "gaX3r5DR2+nn/tTV7Kqm9tyEhOq0op6Lwam1lcHRgfz4oILXzuaj/tnN6Pc="},
    };
    for (const StoredCase& c : cases) {
        EXPECT_EQ(EncodeCredentialsText(c.value), c.stored) << c.value;
        EXPECT_EQ(DecodeCredentialsText(c.stored), c.value) << c.stored;
    }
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
