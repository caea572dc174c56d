#include "dll/navigator/navigator_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace halden::navigator {
namespace {

TEST(NavigatorDisplayNameTest, NamesAreClassified) {
    struct Case {
        const char* name;
        DisplayName::Kind kind;
        const char* section;
        const char* key;
    } cases[] = {
        {"CN_LIVECHAT", DisplayName::Kind::LiveChat, "", ""},
        {"cn_LiveChat", DisplayName::Kind::LiveChat, "", ""},
        {"CN_LIVECHAT ", DisplayName::Kind::Plain, "", ""},
        {"!Menu:Chat", DisplayName::Kind::IniKey, "Menu", "Chat"},
        {"!Menu:Group|Item:x", DisplayName::Kind::IniKey, "Menu", "Group|Item:x"},
        {"!:Key", DisplayName::Kind::IniKey, "", "Key"},
        {"!NoColon", DisplayName::Kind::Plain, "", ""},
        {"!", DisplayName::Kind::Plain, "", ""},
        {"Tools|Chat", DisplayName::Kind::Plain, "", ""},
        {"", DisplayName::Kind::Plain, "", ""},
    };
    for (const Case& c : cases) {
        DisplayName got = ClassifyDisplayName(c.name);
        EXPECT_EQ(got.kind, c.kind) << c.name;
        EXPECT_EQ(got.section, c.section) << c.name;
        EXPECT_EQ(got.key, c.key) << c.name;
    }
}

TEST(NavigatorDisplayNameTest, GroupIsSplitAtTheFirstBar) {
    auto grouped = SplitGroup(std::string_view("Tools|Chat|Live"));
    ASSERT_TRUE(grouped.group);
    EXPECT_EQ(*grouped.group, "Tools");
    EXPECT_EQ(grouped.item, "Chat|Live");
    auto leading = SplitGroup(std::u16string_view(u"|Item"));
    ASSERT_TRUE(leading.group);
    EXPECT_EQ(*leading.group, u"");
    EXPECT_EQ(leading.item, u"Item");
    auto plain = SplitGroup(std::string_view("Chat"));
    EXPECT_FALSE(plain.group);
    EXPECT_EQ(plain.item, "Chat");
}

TEST(NavigatorActionTest, ActionTextsAreParsed) {
    using K = Action::Kind;
    struct Case {
        const char* text;
        K kind;
        const char* title;
        const char* target;
        unsigned code;
        bool enter;
    } cases[] = {
        {"https://example.test/a?b=1", K::Shell, "", "https://example.test/a?b=1", 0, false},
        {"mailto://x", K::Shell, "", "mailto://x", 0, false},
        {"!Uhttp://x", K::InvalidLink, "http://x", "", 0, false},
        {"!UTitle!https://example.test/p", K::Link, "Title", "https://example.test/p", 0, false},
        {"!U!addr", K::Link, "", "addr", 0, false},
        {"!UTitle", K::InvalidLink, "Title", "", 0, false},
        {"!sMy Script", K::StartProgram, "", "My Script", 16, false},
        {"!SMy Script", K::StartProgram, "", "My Script", 16, true},
        {"!iIndicator", K::StartProgram, "", "Indicator", 15, true},
        {"!eExpert://x", K::StartProgram, "", "Expert://x", 14, true},
        {"!x", K::StartProgram, "", "", 14, true},
        {"!", K::None, "", "", 0, false},
        {"run:tool.exe", K::Run, "", "tool.exe", 0, false},
        {"run:", K::Run, "", "", 0, false},
        {"RUN:tool.exe", K::None, "", "", 0, false},
        {"run:http://x", K::Shell, "", "run:http://x", 0, false},
        {"plain text", K::None, "", "", 0, false},
        {"", K::None, "", "", 0, false},
    };
    for (const Case& c : cases) {
        Action got = ParseAction(c.text);
        EXPECT_EQ(got.kind, c.kind) << c.text;
        EXPECT_EQ(got.title, c.title) << c.text;
        EXPECT_EQ(got.target, c.target) << c.text;
        EXPECT_EQ(got.code, c.code) << c.text;
        EXPECT_EQ(got.pressEnter, c.enter) << c.text;
    }
}

TEST(NavigatorActionTest, OnlyBangFormsOpenANewChart) {
    EXPECT_TRUE(ParseAction("!UTitle").opensChart());
    EXPECT_TRUE(ParseAction("!sName").opensChart());
    EXPECT_FALSE(ParseAction("run:x").opensChart());
    EXPECT_FALSE(ParseAction("http://x").opensChart());
}

TEST(NavigatorEntryListTest, HoldsAtMostOneHundredEntries) {
    EntryList list;
    for (int id = 1; id <= 100; ++id) ASSERT_TRUE(list.Add(id, "a"));
    EXPECT_TRUE(list.full());
    EXPECT_FALSE(list.Add(101, "a"));
    EXPECT_EQ(list.size(), 100u);
    EXPECT_FALSE(list.Contains(101));
}

TEST(NavigatorEntryListTest, LookupsTakeTheFirstEntryWithTheId) {
    EntryList list;
    list.Add(7, "first");
    list.Add(8, "other");
    list.Add(7, "second");
    EXPECT_EQ(*list.ActionOf(7), "first");
    ASSERT_TRUE(list.ReplaceAction(7, "replaced"));
    EXPECT_EQ(*list.ActionOf(7), "replaced");
    ASSERT_TRUE(list.Remove(7));
    EXPECT_EQ(*list.ActionOf(7), "second");
    EXPECT_EQ(list.Ids(), (std::vector<std::int32_t>{8, 7}));
    EXPECT_FALSE(list.ReplaceAction(9, "x"));
    EXPECT_FALSE(list.Remove(9));
    EXPECT_EQ(list.ActionOf(9), nullptr);
}

TEST(NavigatorEntryListTest, RemovingAnyOneKeepsTheOthersInOrder) {
    for (int removed : {1, 3, 5}) {
        EntryList list;
        for (int id = 1; id <= 5; ++id) list.Add(id, "action " + std::to_string(id));
        ASSERT_TRUE(list.Remove(removed));
        std::vector<std::int32_t> expected;
        for (int id = 1; id <= 5; ++id) {
            if (id == removed) continue;
            expected.push_back(id);
            EXPECT_EQ(*list.ActionOf(id), "action " + std::to_string(id));
        }
        EXPECT_EQ(list.Ids(), expected) << "removed " << removed;
    }
}

TEST(NavigatorEntryListTest, AnActionUnderWayKeepsItsTextWhenTheEntryChanges) {
    EntryList list;
    list.Add(1, "!sOld Script");
    EntryList::Text underWay = list.ActionOf(1);
    list.ReplaceAction(1, "!sNew Script");
    EXPECT_EQ(*underWay, "!sOld Script");
    EntryList::Text second = list.ActionOf(1);
    list.Remove(1);
    EXPECT_EQ(*second, "!sNew Script");
}

TEST(NavigatorEntryListTest, ReadersAndWritersMayRunAtOnce) {
    EntryList list;
    std::thread writer([&] {
        for (int round = 0; round < 200; ++round) {
            for (int id = 1; id <= 100; ++id) list.Add(id, std::string(40, 'x'));
            for (int id = 1; id <= 100; ++id) list.Remove(id);
        }
    });
    for (int read = 0; read < 20000; ++read) {
        if (auto text = list.ActionOf(1 + read % 100)) ASSERT_EQ(text->size(), 40u);
    }
    writer.join();
    EXPECT_EQ(list.size(), 0u);
}

}  // namespace
}  // namespace halden::navigator
