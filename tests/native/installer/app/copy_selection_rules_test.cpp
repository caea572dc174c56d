#include <gtest/gtest.h>

#include "installer/app/copy_selection_rules.h"
#include "installer/app/installer_state.h"

namespace {

using namespace installer::app;

TEST(CopyEntry, RunningTerminalLabelGivesTheBareFolder) {
    const struct {
        std::string entry;
        std::string folder;
    } cases[] = {
        {"C:\\Program Files\\MetaTrader 4", "C:\\Program Files\\MetaTrader 4"},
        {"#123456: C:\\Program Files\\MetaTrader 4", "C:\\Program Files\\MetaTrader 4"},
        {"#-5: D:\\MT4", "D:\\MT4"},
        // Only the first colon counts, so the drive's colon survives.
        {"#7: C:\\a:b", "C:\\a:b"},
        // Not a running terminal's label: kept whole.
        {"C:\\#1: odd", "C:\\#1: odd"},
        {"#nocolon", "#nocolon"},
        // Ends at or right after the colon: nothing is left, and nothing is
        // read beyond the text.
        {"#1:", ""},
        {"#1: ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CopyFolderOfEntry(c.entry), c.folder) << c.entry;
}

TEST(CopySelection, ChosenFoldersFollowTheListOrder) {
    const std::vector<std::string> entries = {"#11: C:\\A", "C:\\B", "C:\\C", "D:\\D"};
    EXPECT_EQ(SelectedCopyFolders(entries, {true, false, true, true}, 1000),
              (std::vector<std::string>{"C:\\A", "C:\\C", "D:\\D"}));
    EXPECT_EQ(SelectedCopyFolders(entries, {false, true, false, true}, 1),
              (std::vector<std::string>{"C:\\B"}));
    EXPECT_TRUE(SelectedCopyFolders(entries, {false, false, false, false}, 1000).empty());
}

TEST(CopySelection, InvertFlipsEveryEntry) {
    EXPECT_EQ(InvertedSelection({false, true, false, true, false}),
              (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(InvertedSelection({}).empty());
}

TEST(CopySelection, FindsAListedFolderWithoutRegardToCase) {
    const std::vector<std::string> entries = {"#5: C:\\Copy", "C:\\Program Files\\MT4",
                                              "c:\\program files\\mt4"};
    const struct {
        std::string folder;
        std::optional<std::size_t> index;
    } cases[] = {
        {"C:\\PROGRAM FILES\\mt4", 1},
        {"C:\\Program Files\\MT4\\", std::nullopt},
        // A running terminal's entry carries its label, so its bare folder
        // is not found there.
        {"C:\\Copy", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FindEntry(entries, c.folder), c.index) << c.folder;
}

TEST(ChosenCopies, StopAtTheLimit) {
    InstallerState state;
    for (std::size_t i = 0; i < kMaxChosenCopies; ++i) {
        ASSERT_TRUE(AddChosenCopy(state, "C:\\copy" + std::to_string(i)));
    }
    EXPECT_FALSE(AddChosenCopy(state, "C:\\one too many"));
    EXPECT_EQ(state.chosenCopies.size(), kMaxChosenCopies);
    EXPECT_EQ(state.chosenCopies.back(), "C:\\copy999");

    state.chosenBySetup = true;
    ClearChosenCopies(state);
    EXPECT_TRUE(state.chosenCopies.empty());
    EXPECT_FALSE(state.chosenBySetup);
}

}  // namespace
