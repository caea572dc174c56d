// Stored settings as pages keep them: one scrambled file per setting in the
// terminal's config folder (beside the test executable here).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <string_view>

#include "dll/exchange/scramble_keys.h"
#include "dll/exchange/stored_text.h"
#include "dll/exchange/win/settings_store.h"
#include "shared/win/text.h"
#include "tests/win/dll/exchange/terminal_fixture.h"

namespace {

class StoredSettings : public ::testing::Test {
  protected:
    std::wstring Read(std::wstring_view name) { return halden::exchange::ReadSetting(name); }
    // Stores as the page member does and registers the file for removal.
    void Store(const std::wstring& name, const std::wstring& value) {
        config_.Track(L"config\\" + FileOf(name));
        halden::exchange::StoreSetting(name, value);
    }
    static std::wstring FileOf(const std::wstring& name) {
        std::string file = halden::exchange::SettingsFileName(shared::win::WideToAnsi(name));
        return std::wstring(file.begin(), file.end());
    }

    exchange_test::ConfigFolder config_;
};

TEST_F(StoredSettings, ValuesRoundTripThroughTheirFile) {
    const std::wstring values[] = {
        L"plain",
        L"with spaces, commas; and \"quotes\"\r\nand a line break",
        L"\u00fc\u00f6\u00df\u00e9\u20ac",  // all in the ANSI code page of the prefix
        std::wstring(20000, L'x'),
    };
    for (const std::wstring& value : values) {
        Store(L"exchtest_roundtrip", value);
        EXPECT_EQ(Read(L"exchtest_roundtrip"), value);
    }
}

TEST_F(StoredSettings, FileHoldsExactlyTheScrambledAnsiBytes) {
    Store(L"exchtest_bytes", L"caf\u00e9");
    std::string ansi = shared::win::WideToAnsi(L"caf\u00e9");
    ASSERT_TRUE(config_.Exists(L"trelm-exchtest_bytes.cookie"));
    EXPECT_EQ(config_.Read(L"trelm-exchtest_bytes.cookie"),
              halden::exchange::EncodeSettingValue(ansi));
}

// Files as earlier builds wrote them, written down once: a changed key or
// conversion makes every stored setting unreadable.
TEST_F(StoredSettings, ReadsAndWritesTheBytesOfFilesAlreadyStored) {
    const struct {
        std::wstring value;
        std::string_view fileBytes;
        bool westernCodePage;  // the bytes are those of code page 1252
    } cases[] = {
        {L"a", "\x8f", false},
        {L"plain value", "\x9e\x84\xd6\xce\xf4\xec\xf7\xc1\xd7\x90\xa7", false},
        {L"caf\u00e9", "\x8d\x9a\xcf\x57", true},
        {L"user@example.com:p\u00e4ss",  // wraps the key
         "\x9b\x9e\xc8\xcb\xdf\x82\x97\xa1\xb6\xf4\xca\xe4\xbc\xec\xf2\xcb\xc9\xd4\x67\x6e\x2f",
         true},
    };
    for (const auto& c : cases) {
        if (c.westernCodePage && ::GetACP() != 1252) continue;
        Store(L"exchtest_stored", c.value);
        EXPECT_EQ(config_.Read(L"trelm-exchtest_stored.cookie"), c.fileBytes)
            << shared::win::WideToUtf8(c.value);
        config_.Write(L"trelm-exchtest_planted.cookie", std::string(c.fileBytes));
        EXPECT_EQ(Read(L"exchtest_planted"), c.value);
    }
}

TEST_F(StoredSettings, CharactersOutsideTheCodePageComeBackAsItsDefaultCharacter) {
    if (::GetACP() != 1252) GTEST_SKIP() << "expects the Western code page";
    Store(L"exchtest_default_char", L"a\u65e5\u672cb");
    EXPECT_EQ(Read(L"exchtest_default_char"), L"a??b");
}

TEST_F(StoredSettings, NameWithOrWithoutThePrefixIsTheSameFile) {
    Store(L"trelm-exchtest_prefixed", L"value");
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_prefixed.cookie"));
    EXPECT_EQ(Read(L"exchtest_prefixed"), L"value");
    Store(L"exchtest_prefixed", L"other");
    EXPECT_EQ(Read(L"trelm-exchtest_prefixed"), L"other");
}

TEST_F(StoredSettings, EmptyValueDeletesTheFile) {
    Store(L"exchtest_delete", L"value");
    ASSERT_TRUE(config_.Exists(L"trelm-exchtest_delete.cookie"));
    halden::exchange::StoreSetting(L"exchtest_delete", L"");
    EXPECT_FALSE(config_.Exists(L"trelm-exchtest_delete.cookie"));
    EXPECT_EQ(Read(L"exchtest_delete"), L"");
}

TEST_F(StoredSettings, InvalidNamesWriteNothingAndReadEmpty) {
    // A file that the unchecked names would reach.
    config_.Write(L"trelm-exchtest.x.cookie", halden::exchange::EncodeSettingValue("planted"));
    const std::wstring names[] = {
        L"exchtest.x",
        L"exchtest x",
        L"..\\exchtest_up",
        L"exchtest/x",
        L"exchtest:x",
        L"exchtest*",
        std::wstring(L"exchtest\0x", 10),
    };
    for (const std::wstring& name : names) {
        halden::exchange::StoreSetting(name, L"value");
        EXPECT_EQ(Read(name), L"") << shared::win::WideToUtf8(name);
    }
    EXPECT_EQ(config_.Read(L"trelm-exchtest.x.cookie"),
              halden::exchange::EncodeSettingValue("planted"));
    EXPECT_EQ(
        ::GetFileAttributesW(
            (exchange_test::ConfigFolder::TerminalFolder() + L"trelm-exchtest_up.cookie").c_str()),
        INVALID_FILE_ATTRIBUTES);
}

TEST_F(StoredSettings, EditedFilesReadUpToTheirFirstZeroByte) {
    using namespace halden::exchange;
    config_.Write(
        L"trelm-exchtest_edited.cookie",
        Scramble(std::string("kept\0dropped", 12), kSettingsScrambleKey, kScrambleInitialByte));
    EXPECT_EQ(Read(L"exchtest_edited"), L"kept");
    config_.Write(L"trelm-exchtest_empty.cookie", "");
    EXPECT_EQ(Read(L"exchtest_empty"), L"");
    EXPECT_EQ(Read(L"exchtest_missing"), L"");
}

class PreferenceCleanUp : public StoredSettings {
  protected:
    void Plant(const std::wstring& name, LONGLONG secondsFromNow) {
        config_.Write(name, "x");
        config_.SetLastWrite(name, secondsFromNow);
    }
};

TEST_F(PreferenceCleanUp, DeletesMatchingFilesAtLeastThatOld) {
    Plant(L"trelm-exchtest_clean_old.cookie", -7200);
    Plant(L"trelm-exchtest_clean_recent.cookie", -600);
    Plant(L"trelm-exchtest_clean_future.cookie", 3600);
    Plant(L"trelm-exchtest_other_old.cookie", -7200);
    Plant(L"trelm-exchtest_clean_old.cookie.bak", -7200);
    halden::exchange::CleanUpPreferences(L"exchtest_clean_*", 3600);
    EXPECT_FALSE(config_.Exists(L"trelm-exchtest_clean_old.cookie"));
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_clean_recent.cookie"));
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_clean_future.cookie"));
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_other_old.cookie"));
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_clean_old.cookie.bak"));
}

TEST_F(PreferenceCleanUp, AgeZeroTakesEverythingWrittenBeforeNowANegativeAgeNothing) {
    Plant(L"trelm-exchtest_age_a.cookie", -5);
    Plant(L"trelm-exchtest_age_b.cookie", 3600);
    halden::exchange::CleanUpPreferences(L"exchtest_age_*", -1);
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_age_a.cookie"));
    halden::exchange::CleanUpPreferences(L"trelm-exchtest_age_*", 0);  // prefix not doubled
    EXPECT_FALSE(config_.Exists(L"trelm-exchtest_age_a.cookie"));
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_age_b.cookie"));
}

TEST_F(PreferenceCleanUp, PrefixesThatLeaveTheConfigFolderDeleteNothing) {
    // The same name above config: a prefix climbing out would match it there.
    const std::wstring outside = config_.Track(L"trelm-exchtest_outside.cookie");
    exchange_test::WriteWholeFile(outside, "x");
    Plant(L"trelm-exchtest_outside.cookie", -7200);
    const std::wstring prefixes[] = {
        L"\\..\\..\\trelm-exchtest_outside*",
        L"/../../trelm-exchtest_outside*",
        L"..\\exchtest_outside*",
        L"exchtest_outside*:",
    };
    for (const std::wstring& prefix : prefixes) halden::exchange::CleanUpPreferences(prefix, 0);
    EXPECT_TRUE(config_.Exists(L"trelm-exchtest_outside.cookie"));
    EXPECT_NE(::GetFileAttributesW(outside.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
