#include <gtest/gtest.h>

#include <string>

#include "installer/discovery/copy_list.h"
#include "installer/discovery/registry_list.h"

namespace {

using namespace installer::discovery;

TEST(CopyList, DropsFoldersWithTheSameHash) {
    CopyList list;
    EXPECT_TRUE(list.Add("C:\\Program Files\\MT4", "#123456: C:\\Program Files\\MT4"));
    // The hash lower-cases, so another letter case is the same copy.
    EXPECT_FALSE(list.Add("c:\\program files\\mt4"));
    EXPECT_TRUE(list.Add("C:\\Program Files\\MT4 Second"));
    EXPECT_EQ(list.entries(), (std::vector<std::string>{"#123456: C:\\Program Files\\MT4",
                                                        "C:\\Program Files\\MT4 Second"}));
}

TEST(CopyList, StopsAtAThousandEntries) {
    CopyList list;
    for (std::size_t i = 0; i < kMaxCopies; ++i)
        ASSERT_TRUE(list.Add("C:\\copy" + std::to_string(i)));
    EXPECT_TRUE(list.Full());
    EXPECT_FALSE(list.Add("C:\\one more"));
    EXPECT_EQ(list.entries().size(), kMaxCopies);
}

TEST(AccountNumber, ReadLikeTheStartOfATitle) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"123456: MetaTrader 4 - Demo", 123456},
        {"   42: x", 42},
        {"+7: x", 7},
        {"-5: x", -5},
        {"0: x", std::nullopt},
        {"MetaTrader 4", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999: x", 2147483647},
    };
    for (const auto& [title, number] : cases)
        EXPECT_EQ(AccountNumberFromTitle(title), number) << title;
}

TEST(EntryTexts, RunningTerminalsCarryTheirAccountNumber) {
    EXPECT_EQ(RunningTerminalEntry("C:\\MT4", 123456), "#123456: C:\\MT4");
    EXPECT_EQ(RunningTerminalEntry("C:\\MT4", std::nullopt), "C:\\MT4");
}

TEST(EntryTexts, FoldersOfUninstallersAndModules) {
    EXPECT_EQ(UninstallerFolder("C:\\MT4\\Uninstall.exe"), "C:\\MT4");
    // A quoted uninstall string keeps its quote and later fails validity.
    EXPECT_EQ(UninstallerFolder("\"C:\\MT4\\Uninstall.exe\""), "\"C:\\MT4");
    EXPECT_EQ(UninstallerFolder("C:\\MT4\\uninstall.exe"), std::nullopt);  // case-sensitive
    EXPECT_EQ(FolderOfModule("C:\\MT4\\terminal.exe"), "C:\\MT4");
    EXPECT_EQ(FolderOfModule("terminal.exe"), std::nullopt);
}

CopyValidity AllValid() {
    return [](const std::string&) { return true; };
}

TEST(RegistryList, SnapshotListsRegistrationThenValidUninstallFolders) {
    RegistryFacts facts;
    facts.installPath = RegistryFacts::Key{"C:\\Reg\\MT4", 100};
    facts.uninstallKeys = {{"C:\\A\\Uninstall.exe", 5},
                           {"C:\\A\\UNINSTALL.EXE", 6},  // same folder, any case
                           {"C:\\B\\setup.exe", 7},
                           {"C:\\Invalid\\uninstall.exe", 8}};
    RegistryList list;
    list.Snapshot(facts, [](const std::string& folder) { return folder != "c:\\invalid"; });
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0].folder, "C:\\Reg\\MT4");
    EXPECT_EQ(list.entries()[1].folder, "c:\\a");
    EXPECT_EQ(list.entries()[1].lastWrite, 5u);
}

TEST(RegistryList, CompareReportsTheRewrittenOrAddedCopy) {
    RegistryFacts before;
    before.installPath = RegistryFacts::Key{"C:\\Old", 100};
    before.uninstallKeys = {{"C:\\A\\uninstall.exe", 5}, {"C:\\B\\uninstall.exe", 5}};

    struct Case {
        const char* name;
        RegistryFacts after;
        std::optional<std::size_t> result;
    };
    RegistryFacts unchanged = before;
    RegistryFacts rewritten = before;
    rewritten.uninstallKeys[1].lastWrite = 9;
    RegistryFacts added = before;
    added.uninstallKeys.push_back({"C:\\New\\uninstall.exe", 1});
    RegistryFacts reregistered = before;
    reregistered.installPath = RegistryFacts::Key{"C:\\Fresh", 101};
    const Case cases[] = {{"nothing changed", unchanged, std::nullopt},
                          {"known folder rewritten", rewritten, 2},
                          {"new folder", added, 3},
                          {"registration rewritten", reregistered, 0}};
    for (const Case& c : cases) {
        RegistryList list;
        list.Snapshot(before, AllValid());
        EXPECT_EQ(list.Compare(c.after, AllValid()), c.result) << c.name;
        if (c.result) EXPECT_TRUE(list.entries()[*c.result].changed) << c.name;
    }
    RegistryList list;
    list.Snapshot(before, AllValid());
    list.Compare(reregistered, AllValid());
    EXPECT_EQ(list.entries()[0].folder, "C:\\Fresh");
}

TEST(RegistryList, SnapshotWithoutRegistrationStartsWithAnEmptyEntry) {
    RegistryList list;
    list.Snapshot({}, AllValid());
    ASSERT_EQ(list.entries().size(), 1u);
    EXPECT_EQ(list.entries()[0].folder, "");
    RegistryFacts later;
    later.installPath = RegistryFacts::Key{"C:\\Installed", 1};
    EXPECT_EQ(list.Compare(later, AllValid()), 0u);
}

}  // namespace
