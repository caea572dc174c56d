#include <gtest/gtest.h>

#include <string>

#include "shared/base64.h"
#include "shared/md5.h"

namespace {

struct Md5Case {
    std::string input;
    std::string hex;
};

// RFC 1321, appendix A.5.
const Md5Case kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, MatchesRfc1321Vectors) {
    for (const Md5Case& c : kRfc1321) {
        EXPECT_EQ(shared::Md5ToHex(shared::Md5(c.input.data(), c.input.size())), c.hex)
            << '"' << c.input << '"';
    }
}

TEST(Md5, PaddingBoundariesAroundOneBlock) {
    // 55, 56 and 64 bytes straddle the length field of the last block.
    const std::pair<std::size_t, const char*> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},
        {64, "014842d480b571495a4a0363793f7367"},
    };
    for (auto [length, hex] : cases) {
        std::string input(length, 'a');
        EXPECT_EQ(shared::Md5ToHex(shared::Md5(input.data(), input.size())), hex) << length;
    }
}

TEST(Md5, TwoInputRulesDigestDifferentBytes) {
    // UTF-16 rule: 61 00 62 00 63 00. UTF-8 rule: 61 62 63.
    const unsigned char utf16[] = {0x61, 0, 0x62, 0, 0x63, 0};
    EXPECT_EQ(shared::Md5HexOfUtf16(u"abc"), shared::Md5ToHex(shared::Md5(utf16, sizeof utf16)));
    EXPECT_EQ(shared::Md5HexOfUtf8(u"abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A non-ASCII letter: two UTF-8 bytes, one little-endian UTF-16 unit.
    EXPECT_EQ(shared::Md5HexOfUtf8(u"\u00e9"), shared::Md5ToHex(shared::Md5("\xc3\xa9", 2)));
    const unsigned char e9[] = {0xe9, 0x00};
    EXPECT_EQ(shared::Md5HexOfUtf16(u"\u00e9"), shared::Md5ToHex(shared::Md5(e9, 2)));
}

TEST(Base64, EncodesWithPaddingAndNoLineBreaks) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\xfe", 3), "+//+"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(shared::Base64Encode(plain), encoded);
        auto decoded = shared::Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    std::string longInput(200, 'x');
    EXPECT_EQ(shared::Base64Encode(longInput).find('\n'), std::string::npos);
}

TEST(Base64, RejectsDamagedText) {
    for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9v!A==", "Zh==", "Zm9=Zm9v", "=AAA"}) {
        EXPECT_FALSE(shared::Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
