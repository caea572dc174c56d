#include "shared/doc_host_rules.h"

#include <gtest/gtest.h>

namespace {

using shared::NewWindowChoice;

struct NewWindowCase {
    const wchar_t* url;
    NewWindowChoice page;       // a page object: exception list and "pOpUp" rule
    NewWindowChoice installer;  // no exceptions, no "pOpUp" rule
};

TEST(NewWindowRules, OnlyPlainHttpAndHttpsAddressesLeaveTheBrowser) {
    const auto kOpen = NewWindowChoice::kOpenInSystemBrowser;
    const auto kKeep = NewWindowChoice::kLeaveToBrowser;
    const NewWindowCase cases[] = {
        {L"https://example.org/offer", kOpen, kOpen},
        {L"http://example.org/", kOpen, kOpen},
        {L"https://example.org/?pOpUp=1", kKeep, kOpen},
        {L"https://example.org/pOpUpWindow", kKeep, kOpen},
        {L"https://example.org/?popup=1", kOpen, kOpen},  // the marker is case-sensitive
        {L"https://www.partner.example/deal", kKeep, kOpen},
        {L"http://sub.partner.example.net/", kKeep, kOpen},
        {L"https://partner.exam/", kOpen, kOpen},
        {L"HTTPS://example.org/", kKeep, kKeep},  // so is the scheme
        {L"Http://example.org/", kKeep, kKeep},
        {L"ftp://example.org/file", kKeep, kKeep},
        {L"file:///C:/Windows/notepad.exe", kKeep, kKeep},
        {L"javascript:window.open('http://example.org')", kKeep, kKeep},
        {L"mailto:someone@example.org", kKeep, kKeep},
        {L" https://example.org/", kKeep, kKeep},
        {L"https:", kKeep, kKeep},
        {L"", kKeep, kKeep},
    };
    const shared::NewWindowRules page{{L"partner.example", L""}, true};
    const shared::NewWindowRules installer{};
    for (const NewWindowCase& c : cases) {
        std::wstring url(c.url);
        SCOPED_TRACE(std::string(url.begin(), url.end()));
        EXPECT_EQ(shared::ChooseNewWindow(c.url, page), c.page);
        EXPECT_EQ(shared::ChooseNewWindow(c.url, installer), c.installer);
    }
}

TEST(SafetyOptions, MaskSelectsTheBitsTakenFromEnabled) {
    struct Case {
        std::uint32_t current, mask, enabled;
        std::optional<std::uint32_t> expected;
    };
    const Case cases[] = {
        {0, 1, 1, 1},
        {1, 1, 0, 0},
        {1, 0, 0, 1},
        {0, 1, 0xFF, 1},
        {1, 3, 3, std::nullopt},
        {0, 2, 2, std::nullopt},
        {1, 0x80000000u, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shared::ApplySafetyOptions(c.current, c.mask, c.enabled,
                                             shared::kSafeForUntrustedCaller),
                  c.expected)
            << c.current << " " << c.mask << " " << c.enabled;
    }
}

}  // namespace
