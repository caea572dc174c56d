#include <gtest/gtest.h>

#include "installer/engine/install_entry.h"

namespace {

using installer::engine::ClassifyDestination;
using installer::engine::DestinationKind;
using installer::engine::EntryAppliesToCopy;
using installer::engine::LeadingInteger;
using installer::engine::SplitInstallValue;

TEST(InstallValue, SplitsDestinationFlagsAndTargetName) {
    const struct {
        std::string_view key, value;
        std::string destination;
        int flags;
        std::string target;
    } cases[] = {
        {"a.ex4", "MQL4\\Experts", "MQL4\\Experts", 0, "a.ex4"},
        {"a.ex4", "MQL4\\Experts,1", "MQL4\\Experts", 1, "a.ex4"},
        {"a.ex4", "MQL4\\Experts,2,b.ex4", "MQL4\\Experts", 2, "b.ex4"},
        {"a.ex4", "MQL4\\Experts,0,b,c,d.ex4", "MQL4\\Experts", 0, "b,c,d.ex4"},
        {"a.ex4", ",2", "", 2, "a.ex4"},  // the base folder itself
        {"a.ex4", ",,b.ex4", "", 0, "b.ex4"},
        {"sub\\a.ex4", "experts", "experts", 0, "sub\\a.ex4"},
        {"sub\\a.ex4", "experts,0,a.ex4", "experts", 0, "a.ex4"},
        {"a.ex4", "x, 12", "x", 12, "a.ex4"},
        {"a.ex4", "x,junk,b", "x", 0, "b"},
        {"a.ex4", "x,3abc,b", "x", 3, "b"},
        {"a.ex4", "x,1,", "x", 1, "a.ex4"},  // a trailing comma names nothing
        {"a.ex4", "x,1, ", "x", 1, " "},
    };
    for (const auto& c : cases) {
        auto entry = SplitInstallValue(c.key, c.value);
        EXPECT_EQ(entry.destination, c.destination) << c.value;
        EXPECT_EQ(entry.flags, c.flags) << c.value;
        EXPECT_EQ(entry.targetName, c.target) << c.value;
    }
}

TEST(InstallValue, FlagsReadLikeTheCLibraryWithoutOverflowing) {
    const struct {
        std::string_view text;
        int value;
    } cases[] = {
        {"", 0},
        {"7", 7},
        {"  \t8", 8},
        {"+4", 4},
        {"-1", -1},
        {"12x", 12},
        {"x12", 0},
        {"99999999999999999999", 2147483647},
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

TEST(InstallValue, NamedDestinationsIgnoreCaseAndNothingElse) {
    const struct {
        std::string_view destination;
        DestinationKind kind;
    } cases[] = {
        {"system32", DestinationKind::System32Bit},
        {"SysWOW64", DestinationKind::System32Bit},
        {"SYSTEM64", DestinationKind::SystemNative},
        {"Windows", DestinationKind::Windows},
        {"windows\\fonts", DestinationKind::Relative},
        {"system32 ", DestinationKind::Relative},
        {"", DestinationKind::Relative},
        {"MQL4\\Libraries", DestinationKind::Relative},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyDestination(c.destination), c.kind) << c.destination;
}

TEST(InstallValue, TerminalFlagsSelectTheCopies) {
    const struct {
        int flags;
        bool applies32, applies64;
    } cases[] = {
        {0, true, true},   {1, true, true},   {2, true, true},
        {4, true, false},  {8, false, true},  {12, true, false},  // flag 4 alone decides
        {13, true, false}, {10, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryAppliesToCopy(c.flags, false), c.applies32) << c.flags;
        EXPECT_EQ(EntryAppliesToCopy(c.flags, true), c.applies64) << c.flags;
    }
}

}  // namespace
