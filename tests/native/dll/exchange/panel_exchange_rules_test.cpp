#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "dll/exchange/panel_exchange_rules.h"
#include "dll/exchange/reserved_property_names.h"

namespace {

using namespace halden::exchange;

std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// Every fixed name an area declares is reserved: a name added to a
// property_names.h without being listed would be open to pages again.
TEST(ReservedPropertyNames, EveryDeclaredNameIsReserved) {
    const std::filesystem::path dll = std::filesystem::path(SOURCE_DIR) / "dll";
    const std::regex declaration(R"re(inline constexpr char k\w+\[\] = "([^"]+)";)re");
    int names = 0;
    for (const auto& area : std::filesystem::directory_iterator(dll)) {
        const auto header = area.path() / "property_names.h";
        if (!std::filesystem::exists(header)) continue;
        std::ifstream in(header);
        std::stringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        for (std::sregex_iterator it(content.begin(), content.end(), declaration), end; it != end;
             ++it) {
            const std::string name = (*it)[1];
            ++names;
            EXPECT_TRUE(IsReservedPropertyName(Wide(name))) << header << ": " << name;
        }
    }
    EXPECT_GT(names, 40);  // the headers were found and read
}

TEST(ReservedPropertyNames, ComparedAsTheAtomTableDoes) {
    struct Case {
        std::wstring name;
        bool reserved;
    };
    const Case cases[] = {
        {L"FocusHandler", true},      {L"focushandler", true},      {L"OLDWNDPROC", true},
        {L"hDocHandler", true},       {L"indrag-cursory", true},    {L"SMode_Reinstated", true},
        {L"Focu\u017FHandler", true},  // long s upper-cases to S
        {L"\u0131sHidden", true},      // dotless i upper-cases to I
        {L"FocusHandler ", false},    {L"FocusHandle", false},      {L"FocusHandlerX", false},
        {L"ClickData", false},        {L"WindowDimensions", false}, {L"", false},
        {L"\u212AEY", false},  // Kelvin sign is its own upper case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsReservedPropertyName(c.name), c.reserved)
            << std::string(c.name.begin(), c.name.end());
    }
}

TEST(PanelEntryNames, RefusedNames) {
    struct Case {
        std::wstring name;
        bool accepted;
    };
    const Case cases[] = {
        {L"ClickData", true},
        {L"#tag", true},
        {L"#", true},
        {L"\u00e9t\u00e9", true},
        {std::wstring(kMaxPropertyNameLength, L'n'), true},
        {L"", false},
        {L"#123", false},  // an integer atom, not a name
        {std::wstring(kMaxPropertyNameLength + 1, L'n'), false},
        {std::wstring(L"a\0b", 3), false},
        {L"OldParent", false},
        {L"newswindowprocessed", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPanelEntryName(c.name), c.accepted) << c.name.size();
    }
}

TEST(PanelExchangeRules, ResultCodes) {
    EXPECT_EQ(int(QueueStoreResult::kNoPanel), 0);
    EXPECT_EQ(int(QueueStoreResult::kNoPageObject), 1);
    EXPECT_EQ(int(QueueStoreResult::kStored), 2);
    EXPECT_EQ(int(QueueFileResult::kCannotCreate), 0);
    EXPECT_EQ(int(QueueFileResult::kWritten), 1);
    EXPECT_EQ(int(QueueFileResult::kQueueEmpty), 2);

    struct Case {
        PropertyFileOutcome outcome;
        int narrow;
        int wide;
    };
    const Case cases[] = {
        {PropertyFileOutcome::kWritten, 1, 1},
        {PropertyFileOutcome::kEntryEmpty, 0, 2},
        {PropertyFileOutcome::kCannotCreate, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NarrowPropertyFileCode(c.outcome), c.narrow);
        EXPECT_EQ(WidePropertyFileCode(c.outcome), c.wide);
    }
}

TEST(PanelExchangeRules, FileHandOver) {
    struct Case {
        std::string value;
        bool handOver;
        std::string file;
    };
    const Case cases[] = {
        {"!file:C:\\data\\big.txt", true, "C:\\data\\big.txt"},
        {"!file:", true, ""},
        {"!file:relative.txt", true, "relative.txt"},
        {"!FILE:x", false, ""},
        {" !file:x", false, ""},
        {"!file", false, ""},
        {"plain", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        auto file = HandOverFileName(c.value);
        EXPECT_EQ(file.has_value(), c.handOver) << c.value;
        if (file) {
            EXPECT_EQ(*file, c.file) << c.value;
        }
    }
    EXPECT_EQ(HandOverValue(std::string_view("abc\0def", 7)), "abc");
    EXPECT_EQ(HandOverValue("\xc3\xa9t\xc3\xa9"), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(HandOverValue(std::string_view("\0x", 2)), "");
    EXPECT_EQ(HandOverValue(""), "");
}

}  // namespace
