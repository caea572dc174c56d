#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dll/exchange/download_rules.h"

namespace {

using namespace halden::exchange;

std::string Show(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

TEST(DownloadFilePath, TickCountInUpperCaseHexAndExtensionByFlag) {
    const struct {
        std::uint32_t tick;
        std::int32_t flags;
        std::u16string path;
    } cases[] = {
        {0x00ABCDEF, 1, u"C:\\Temp\\mt400ABCDEF.zip"},
        {0x00ABCDEF, 0, u"C:\\Temp\\mt400ABCDEF.exe"},
        {0, 2, u"C:\\Temp\\mt400000000.exe"},  // only bit 0 chooses
        {0xFFFFFFFF, 3, u"C:\\Temp\\mt4FFFFFFFF.zip"},
        {0x1234, -1, u"C:\\Temp\\mt400001234.zip"},
        {0x80000000, -2, u"C:\\Temp\\mt480000000.exe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(DownloadFilePath(u"C:\\Temp\\", c.tick, c.flags)), Show(c.path))
            << c.tick << " " << c.flags;
        EXPECT_EQ(IsProgramDownload(c.flags), c.path.ends_with(u".exe"));
    }
}

TEST(DownloadStatus, OnlySuccessStatusesOtherThan246SaveTheBody) {
    const struct {
        std::int32_t status;
        std::optional<DownloadResult> result;
    } cases[] = {
        {200, std::nullopt},
        {100, std::nullopt},
        {299, std::nullopt},
        {204, std::nullopt},
        {245, std::nullopt},
        {247, std::nullopt},
        {246, DownloadResult::kStatusWithheld},
        {99, DownloadResult::kStatusRefused},
        {0, DownloadResult::kStatusRefused},
        {-200, DownloadResult::kStatusRefused},
        {300, DownloadResult::kStatusRefused},
        {302, DownloadResult::kStatusRefused},
        {404, DownloadResult::kStatusRefused},
        {500, DownloadResult::kStatusRefused},
        {12029, DownloadResult::kStatusRefused},  // a client error code in place of a status
    };
    for (const auto& c : cases) EXPECT_EQ(ResultOfStatus(c.status), c.result) << c.status;
}

TEST(DownloadTrust, OnlyAVerifiedSignatureStartsAProgram) {
    const struct {
        std::uint32_t answer;
        bool start;
        const char* what;
    } cases[] = {
        {0x00000000, true, "signature verified"},
        {0x800B0100, false, "TRUST_E_NOSIGNATURE"},
        {0x800B0111, false, "TRUST_E_EXPLICIT_DISTRUST"},
        {0x800B0004, false, "TRUST_E_SUBJECT_NOT_TRUSTED"},
        {0x80096010, false, "TRUST_E_BAD_DIGEST (file changed after signing)"},
        {0x800B0101, false, "CERT_E_EXPIRED"},
        {0x800B010C, false, "CERT_E_REVOKED"},
        {0x80092012, false, "CRYPT_E_NO_REVOCATION_CHECK"},
        {0x800B0109, false, "CERT_E_UNTRUSTEDROOT"},
        {0x800B0001, false, "TRUST_E_PROVIDER_UNKNOWN"},
        {0x800B0003, false, "TRUST_E_SUBJECT_FORM_UNKNOWN"},
        {0x80092026, false, "CRYPT_E_SECURITY_SETTINGS (policy forbids)"},
        {0x80004005, false, "E_FAIL (verifier could not run)"},
        {0x00000001, false, "S_FALSE"},
        {0x00000002, false, "ERROR_FILE_NOT_FOUND as a Win32 code"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MayStartDownloadedProgram(static_cast<std::int32_t>(c.answer)), c.start)
            << c.what;
    }
}

TEST(DownloadShellAnswer, AboveThirtyTwoIsOpened) {
    const struct {
        std::intptr_t answer;
        bool opened;
    } cases[] = {{0, false}, {2, false}, {31, false}, {32, false}, {33, true}, {42, true}};
    for (const auto& c : cases) EXPECT_EQ(ShellOpened(c.answer), c.opened) << c.answer;
}

}  // namespace
