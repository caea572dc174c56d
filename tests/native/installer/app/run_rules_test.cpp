#include <gtest/gtest.h>

#include <algorithm>

#include "installer/app/activity_code.h"
#include "installer/app/dotnet_rules.h"
#include "installer/app/install_sequence.h"
#include "installer/app/web_address.h"

namespace {

using namespace installer::app;

TEST(ActivityCode, LastFourHexDigitsOfTheMixedClock) {
    const struct {
        std::uint32_t tick, milliseconds, seconds;
        std::wstring code;
    } cases[] = {
        {0x12345678, 0, 0, L"5678"},
        {0, 1, 0, L"0010"},  // milliseconds count sixteen-fold
        {0, 999, 0, L"3E70"},
        {0, 0, 0xBEEF, L"BEEF"},      // upper case
        {0xFFFF0000, 0, 0, L"0000"},  // leading zeros kept
        {0x0000ABCD, 0x10, 0, L"AACD"},
        {0xFFFFFFFF, 0xFFFFFFFF, 0, L"000F"},  // the product wraps in 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ActivityCode(c.tick, c.milliseconds, c.seconds), c.code)
            << c.tick << " " << c.milliseconds << " " << c.seconds;
    }
}

TEST(DotNetCheck, OnlyFourVersionsAreChecked) {
    const struct {
        int versionCheck;
        std::optional<std::string> folder;
    } cases[] = {
        {200, "v2.0.50727"}, {300, "v3.0"},       {350, "v3.5"},       {400, "v4"},
        {0, std::nullopt},   {250, std::nullopt}, {450, std::nullopt}, {-200, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DotNetRegistryFolder(c.versionCheck), c.folder);
}

TEST(DotNetCheck, QuestionNamesTheVersionWithTwoDecimals) {
    EXPECT_EQ(DotNetQuestion(350),
              L"This software requires version 3.50 of the Microsoft .NET Framework, which does "
              L"not appear to be present. You can install this software, but it may not work "
              L"until the .NET Framework is installed.\r\n\r\nContinue anyway?");
    const std::pair<int, std::wstring> versions[] = {
        {200, L"version 2.00 of"}, {300, L"version 3.00 of"}, {400, L"version 4.00 of"}};
    for (const auto& [value, text] : versions) {
        EXPECT_NE(DotNetQuestion(value).find(text), std::wstring::npos) << value;
    }
}

TEST(InstallSequence, StopsAtTheFirstFailingCopy) {
    const struct {
        std::vector<std::string> failing;
        bool result;
        std::vector<std::string> tried;
    } cases[] = {
        {{}, true, {"A", "B", "C"}},
        {{"A"}, false, {"A"}},
        {{"B"}, false, {"A", "B"}},
        {{"C"}, false, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> tried;
        const bool result = InstallEachCopy({"A", "B", "C"}, [&](const std::string& copy) {
            tried.push_back(copy);
            return std::find(c.failing.begin(), c.failing.end(), copy) == c.failing.end();
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(tried, c.tried);
    }
}

TEST(WebAddress, AdvertPageCarriesThePackagesNumber) {
    EXPECT_EQ(AdvertPageAddress(L"ads.example.net", 1000),
              L"http://ads.example.net/adverts/htmladvert.aspx?sid=1000&data2=12");
    EXPECT_EQ(AdvertPageAddress(L"127.0.0.1:8080", 7),
              L"http://127.0.0.1:8080/adverts/htmladvert.aspx?sid=7&data2=12");
    EXPECT_EQ(AdvertPageAddress(L"ads.example.net", 0), std::nullopt);
    EXPECT_EQ(AdvertPageAddress(L"ads.example.net", -3), std::nullopt);
}

TEST(WebAddress, BrokerPageNamesPackageDownloadAndComputerInThatOrder) {
    EXPECT_EQ(
        BrokerPageAddress("store.example.com", 42, "d-7", "C0FFEE"),
        "http://store.example.com/appstore/BrokerSelectionDialog.aspx?pid=42&did=d-7&cid=C0FFEE");
    EXPECT_EQ(BrokerPageAddress("127.0.0.1:8080", -1, "", ""),
              "http://127.0.0.1:8080/appstore/BrokerSelectionDialog.aspx?pid=-1&did=&cid=");
}

}  // namespace
