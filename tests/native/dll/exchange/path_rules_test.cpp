#include <gtest/gtest.h>

#include <string>

#include "dll/exchange/path_rules.h"

namespace {

using namespace halden::exchange;

std::string Show(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

TEST(ContainedRelativePath, PagesMayNameFilesBelowTheTerminalFolderOnly) {
    const struct {
        std::u16string path;
        bool allowed;
    } cases[] = {
        {u"config\\terminal.ini", true},
        {u"config/terminal.ini", true},
        {u"MQL4\\Files\\my.settings.ini", true},
        {u"a..b\\c.ini", true},  // dots inside a name are just a name
        {u"config\\", true},
        {u"", true},
        {u"..\\outside.ini", false},
        {u"config\\..\\..\\outside.ini", false},
        {u"config/../../outside.ini", false},
        {u"config\\..", false},
        {u". .\\outside.ini", false},  // normalised like ".."
        {u"...\\outside.ini", false},
        {u"\\Windows\\win.ini", false},
        {u"/etc/passwd", false},
        {u"\\\\server\\share\\x.ini", false},
        {u"\\\\?\\C:\\x.ini", false},
        {u"C:\\Windows\\win.ini", false},
        {u"C:win.ini", false},
        {u"config\\terminal.ini:stream", false},
        {u"CON", false},
        {u"config\\nul.ini", false},
        {u"com1", false},
        {u"LPT9.txt", false},
        {u"aux .ini", false},
        {u"conin$", false},
        {u"console.ini", true},
        {u"com10.ini", true},
        {std::u16string(u"a\0..\\b", 6), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsContainedRelativePath(c.path), c.allowed) << Show(c.path);
    }
}

TEST(CleanupPrefix, WildcardsStayInsideTheConfigFolder) {
    const struct {
        std::u16string prefix;
        bool allowed;
    } cases[] = {
        {u"", true},     {u"panel*", true}, {u"a?c", true},    {u"*", true},
        {u"x.y", true},  {u"..", false},    {u"..\\*", false}, {u"a\\b", false},
        {u"a/b", false}, {u"C:*", false},   {u"*..*", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeCleanupPrefix(c.prefix), c.allowed) << Show(c.prefix);
    }
}

TEST(CleanupCandidate, OnlyLongNamesOfSettingsFiles) {
    const struct {
        std::u16string name;
        bool candidate;
    } cases[] = {
        {u"trelm-x.cookie", true},      {u"TRELM-X.COOKIE", true}, {u"trelm-.cookie", true},
        {u"trelm-x.cookie.bak", false}, {u"terminal.ini", false},  {u"TRELM-~1.COO", false},
        {u"trelmconnect.dat", false},   {u"trelm.cookie", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSettingsFileName(c.name), c.candidate) << Show(c.name);
    }
}

TEST(CleanupAge, DeletesFilesAtLeastThatOldAndNeverFutureOnes) {
    constexpr std::int64_t kSecond = 10'000'000;
    constexpr std::int64_t kNow = 133'000'000'000'000'000;
    const struct {
        std::int64_t lastWrite;
        std::int32_t age;
        bool deleted;
    } cases[] = {
        {kNow - 3601 * kSecond, 3600, true},
        {kNow - 3600 * kSecond, 3600, true},  // exactly that old
        {kNow - 3599 * kSecond, 3600, false},
        {kNow + kSecond, 3600, false},  // written in the future
        {kNow + kSecond, 0, false},
        {kNow, 0, false},  // not written before now
        {kNow - 1, 0, true},
        {kNow - 3601 * kSecond, -1, false},  // a negative age deletes nothing
        {kNow - std::int64_t(INT32_MAX) * kSecond, INT32_MAX, true},  // about 68 years
        {kNow - std::int64_t(INT32_MAX) * kSecond + 1, INT32_MAX, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOldEnoughToDelete(kNow, c.lastWrite, c.age), c.deleted)
            << c.lastWrite << " " << c.age;
    }
}

}  // namespace
