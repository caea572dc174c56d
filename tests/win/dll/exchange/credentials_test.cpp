// The credentials file: the credentials text protected for the current user,
// read back by the panel host; unprotected files are still read.
#include <gtest/gtest.h>

#include <windows.h>
#include <wincrypt.h>

#include <optional>
#include <string>

#include "dll/exchange/win/credentials_store.h"
#include "dll/exchange/stored_text.h"
#include "shared/win/text.h"
#include "shared/win/unique_local.h"
#include "tests/win/dll/exchange/terminal_fixture.h"

namespace {

using namespace halden::exchange;

constexpr wchar_t kCredentialsFile[] = L"trelmconnect.dat";

std::optional<std::string> UnprotectIndependently(const std::string& blob) {
    DATA_BLOB in{DWORD(blob.size()), reinterpret_cast<BYTE*>(const_cast<char*>(blob.data()))};
    DATA_BLOB out{};
    if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                              &out)) {
        return std::nullopt;
    }
    shared::win::UniqueLocalMemory owner(out.pbData);
    return std::string(reinterpret_cast<char*>(out.pbData), out.cbData);
}

class StoredCredentials : public ::testing::Test {
  protected:
    StoredCredentials() {
        // Keep whatever the folder held before the test.
        if (config_.Exists(kCredentialsFile)) saved_ = config_.Read(kCredentialsFile);
        config_.Track(std::wstring(L"config\\") + kCredentialsFile);
    }
    ~StoredCredentials() override {
        if (saved_) exchange_test::WriteWholeFile(config_.Path(kCredentialsFile), *saved_);
    }

    exchange_test::ConfigFolder config_;
    std::optional<std::string> saved_;
};

TEST_F(StoredCredentials, ProtectedAtRestAndReadBackAsTheCredentialsText) {
    const std::wstring credentials = L"trader@example.com:s\u00e9cret pass";
    StoreCredentials(credentials);
    const std::string text = EncodeCredentialsText(shared::win::WideToAnsi(credentials));

    std::string atRest = config_.Read(kCredentialsFile);
    EXPECT_EQ(atRest.find(text), std::string::npos) << "credentials text stored in the clear";
    EXPECT_EQ(UnprotectIndependently(atRest), text);

    auto read = ReadCredentialsText();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, text);
    EXPECT_EQ(DecodeCredentialsText(*read), shared::win::WideToAnsi(credentials));
}

// Credentials texts as earlier builds stored them, written down once.
TEST_F(StoredCredentials, KeepsTheTextsOfFilesAlreadyStored) {
    const struct {
        std::wstring credentials;
        std::string text;
        bool westernCodePage;  // the text is that of code page 1252
    } cases[] = {
        {L"first", "s5bT2OI=", false},
        {L"trader@example.com:s\u00e9cret pass", "oZ/J1f64m6+y6s/M9qLu/d6ExvsmJgUFSCAjFFZH", true},
    };
    for (const auto& c : cases) {
        if (c.westernCodePage && ::GetACP() != 1252) continue;
        StoreCredentials(c.credentials);
        EXPECT_EQ(ReadCredentialsText(), std::optional<std::string>(c.text)) << c.text;
    }
}

TEST_F(StoredCredentials, StoringAgainReplacesAndEmptyStoresAnEmptyText) {
    StoreCredentials(L"first");
    StoreCredentials(L"second");
    EXPECT_EQ(DecodeCredentialsText(ReadCredentialsText().value_or("")), "second");
    StoreCredentials(L"");
    EXPECT_TRUE(config_.Exists(kCredentialsFile));
    EXPECT_EQ(ReadCredentialsText(), std::optional<std::string>(""));
}

TEST_F(StoredCredentials, FileThatDoesNotUnprotectIsTakenAsTheTextItself) {
    const std::string plainText = EncodeCredentialsText("older:file");
    exchange_test::WriteWholeFile(config_.Path(kCredentialsFile), plainText);
    EXPECT_EQ(ReadCredentialsText(), plainText);
    exchange_test::WriteWholeFile(config_.Path(kCredentialsFile), std::string("\x01\x00\xff", 3));
    EXPECT_EQ(ReadCredentialsText(), std::string("\x01\x00\xff", 3));
}

TEST_F(StoredCredentials, ClearingRemovesTheFileAndReadingThenGivesNothing) {
    StoreCredentials(L"someone:something");
    ClearCredentials();
    EXPECT_FALSE(config_.Exists(kCredentialsFile));
    EXPECT_FALSE(ReadCredentialsText().has_value());
    ClearCredentials();  // nothing to clear is fine
}

}  // namespace
