// The files the stand-in puts into its folder, checked at the offsets their
// readers use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "tools/terminal/folder_files.h"

namespace standin {
namespace {

std::string CString(const std::string& bytes, std::size_t offset, std::size_t size) {
    std::string field = bytes.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

std::uint32_t Int32(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

TEST(TradeServerFiles, RecordsHoldNamesDescriptionsAndGroups) {
    const std::vector<std::string> symbols = {"EURUSD", "XAUUSD.m", "LONGSYMBOLNAME12345"};
    std::string raw = SymbolsRaw(symbols);
    ASSERT_EQ(raw.size(), symbols.size() * kSymbolRecordSize);
    std::string groups = SymbolGroupsRaw();
    ASSERT_EQ(groups.size() % kGroupRecordSize, 0u);
    struct Expected {
        const char* name;
        const char* description;
        const char* group;
    };
    const Expected expected[] = {
        {"EURUSD", "EUR against USD", "Forex"},
        {"XAUUSD.m", "XAUUSD.m contract", "CFD"},
        {"LONGSYMBOLN", "LONGSYMBOLNAME12345 contract", "CFD"},  // cut, still terminated
    };
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        std::size_t at = i * kSymbolRecordSize;
        EXPECT_EQ(CString(raw, at, kSymbolNameSize), expected[i].name);
        EXPECT_EQ(CString(raw, at + kSymbolDescriptionOffset, kSymbolDescriptionSize),
                  expected[i].description);
        std::uint32_t group = Int32(raw, at + kSymbolGroupOffset);
        ASSERT_LT(group * kGroupRecordSize, groups.size());
        EXPECT_EQ(CString(groups, group * kGroupRecordSize, kGroupNameSize), expected[i].group);
    }
    std::string selected = SymbolsSel(symbols);
    ASSERT_EQ(selected.size(), symbols.size() * kSelectedRecordSize);
    EXPECT_EQ(CString(selected, kSelectedNameOffset, kSymbolNameSize), "EURUSD");
    EXPECT_EQ(CString(selected, kSelectedRecordSize + kSelectedNameOffset, kSymbolNameSize),
              "XAUUSD.m");
}

TEST(FolderFiles, CoverTheFoldersTheirReadersOpen) {
    FolderFacts facts{123456, "Demo-Server", {"EURUSD"}, {"EURUSD,H1", "GBPUSD,M5"}, {"default"}};
    auto files = FolderFiles(facts);
    auto find = [&](const std::string& path) -> const FolderFile* {
        for (const FolderFile& file : files) {
            if (file.path == path) return &file;
        }
        return nullptr;
    };
    const char* present[] = {
        "terminal.chm",
        "config\\common.ini",
        "config\\Demo-Server.srv",
        "history\\Demo-Server\\symbols.raw",
        "history\\Demo-Server\\symgroups.raw",
        "history\\Demo-Server\\symbols.sel",
        "profiles\\lastprofile.ini",
        "profiles\\default\\chart01.chr",
        "profiles\\default\\chart02.chr",
        "templates\\default.tpl",
    };
    for (const char* path : present) EXPECT_TRUE(find(path)) << path;
    const FolderFile* second = find("profiles\\default\\chart02.chr");
    ASSERT_TRUE(second);
    std::size_t at = second->bytes.find("ymbol=");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(second->bytes.substr(at + 6, second->bytes.find('\r', at) - at - 6), "GBPUSD");
    EXPECT_NE(second->bytes.find("period=5\r\n"), std::string::npos);
    EXPECT_EQ(find("profiles\\lastprofile.ini")->bytes, "default\r\n");
    // Every file lies in a folder of the skeleton.
    auto folders = FolderSkeleton(facts);
    for (const FolderFile& file : files) {
        std::size_t slash = file.path.rfind('\\');
        if (slash == std::string::npos) continue;
        EXPECT_NE(std::find(folders.begin(), folders.end(), file.path.substr(0, slash)),
                  folders.end())
            << file.path;
    }
}

TEST(SymbolSets, LinesAreTrimmedAndEmptyOnesDropped) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"EURUSD\r\nGBPUSD\r\n", {"EURUSD", "GBPUSD"}},
        {"\xEF\xBB\xBF"
         "EURUSD\n\n GBPUSD \r\nUSDJPY",
         {"EURUSD", "GBPUSD", "USDJPY"}},
        {"", {}},
        {"\r\n\r\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SymbolSetLines(c.bytes), c.lines) << c.bytes;
}

}  // namespace
}  // namespace standin
