#include "shared/web_address.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using shared::SchemeCase;

struct AddressCase {
    std::wstring address;
    bool anyCase, lowerCase;
};

TEST(WebAddress, OnlyWebPagesGoToTheBrowser) {
    const AddressCase cases[] = {
        {L"http://example.com/", true, true},
        {L"https://example.com/a?b", true, true},
        {L"HTTPS://example.com/", true, false},
        {L"Http://example.com/", true, false},
        {L"http:/example.com", false, false},
        {L"https:", false, false},
        {L"file:///C:/windows/system32/calc.exe", false, false},
        {L"javascript:alert(1)", false, false},
        {L"C:\\windows\\notepad.exe", false, false},
        {L" http://example.com", false, false},
        {L"\u0130http://example.com", false, false},
        {L"", false, false},
    };
    for (const AddressCase& c : cases) {
        EXPECT_EQ(shared::IsWebPageAddress(c.address, SchemeCase::kAny), c.anyCase) << c.address;
        EXPECT_EQ(shared::IsWebPageAddress(c.address, SchemeCase::kLower), c.lowerCase)
            << c.address;
    }
}

}  // namespace
