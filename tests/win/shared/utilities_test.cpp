// The shared utilities as Halden's export and the Windows glue give them.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include "shared/computer_id.h"
#include "shared/md5.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "shared/win/unique_bstr.h"
#include "tests/support/halden_library.h"
#include "tests/support/registry_override.h"

namespace {

using GetComputerIdFn = const char* __stdcall();

class ComputerIdTest : public ::testing::Test {
  protected:
    std::string Call() { return halden_.Export<GetComputerIdFn>("GetComputerId")(); }

    test_support::HaldenLibrary halden_;
    test_support::RegistryValueOverride guid_{
        HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid", KEY_WOW64_64KEY};
};

TEST_F(ComputerIdTest, MachineGuidIsScrambledWithHyphensKept) {
    guid_.SetString(L"0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    std::string id = Call();
    EXPECT_EQ(id, shared::ComputerIdFromMachineGuid("0A1B2C3D-4E5F-6789-ABCD-EF0123456789"));
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    EXPECT_EQ(id[23], '-');
}

TEST_F(ComputerIdTest, LowerAndUpperCaseGuidGiveTheSameIdentifier) {
    guid_.SetString(L"deadbeef-0000-1111-2222-333344445555");
    std::string lower = Call();
    guid_.SetString(L"DEADBEEF-0000-1111-2222-333344445555");
    EXPECT_EQ(Call(), lower);
}

// Identifiers that machines already have, written down once: the export must
// keep giving them.
TEST_F(ComputerIdTest, GivesTheIdentifiersMachinesAlreadyHave) {
    const struct {
        const wchar_t* guid;
        const char* id;
    } cases[] = {
        {L"0a1b2c3d-4e5f-6789-abcd-ef0123456789", "75CD01E6-9843-B2AF-5D16-837C0E94B2AF"},
        {L"11111111-2222-3333-4444-555555555555", "CCCCCCCC-0000-EEEE-9999-444444444444"},
        {L"00000000-0000-0000-0000-000000000000", "77777777-7777-7777-7777-777777777777"},
    };
    for (const auto& c : cases) {
        guid_.SetString(c.guid);
        EXPECT_EQ(Call(), c.id) << c.id;
    }
}

TEST_F(ComputerIdTest, ReadsThe64BitViewNotThe32BitOne) {
    guid_.SetString(L"11111111-2222-3333-4444-555555555555");
    test_support::RegistryValueOverride view32(
        HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid", KEY_WOW64_32KEY);
    view32.SetString(L"99999999-8888-7777-6666-555555555555");
    EXPECT_EQ(Call(), shared::ComputerIdFromMachineGuid("11111111-2222-3333-4444-555555555555"));
}

TEST_F(ComputerIdTest, MissingGuidFallsBackToVolumeSerial) {
    guid_.Delete();
    DWORD serial = 0;
    ASSERT_TRUE(::GetVolumeInformationA("C:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(Call(), shared::ComputerIdFromVolumeSerial(serial));
}

TEST_F(ComputerIdTest, ResultIsAHundredByteBuffer) {
    guid_.SetString(L"00000000-0000-0000-0000-000000000000");
    const char* id = halden_.Export<GetComputerIdFn>("GetComputerId")();
    // The documented buffer is 100 bytes; everything after the text is zero.
    for (int i = 36; i < 100; ++i) ASSERT_EQ(id[i], '\0') << i;
}

TEST(DataFolder, NamedByDigestOfUpperCasedTerminalFolder) {
    std::wstring module = shared::win::ModulePath();
    std::wstring folder = module.substr(0, module.rfind(L'\\'));
    for (wchar_t& c : folder) {
        if (c >= L'a' && c <= L'z') c = wchar_t(c - L'a' + L'A');
    }
    wchar_t appData[MAX_PATH];
    ASSERT_EQ(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, appData), S_OK);
    std::string hash = shared::Md5HexOfUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(folder.data()), folder.size()));
    std::wstring expected = std::wstring(appData) + L"\\MetaQuotes\\Terminal\\" +
                            std::wstring(hash.begin(), hash.end()) + L"\\";
    auto actual = shared::win::DataFolder();
    ASSERT_TRUE(actual.has_value());
    EXPECT_EQ(*actual, expected);
    shared::win::UniqueBstr bstr(shared::win::DataFolderBstr());
    EXPECT_EQ(shared::win::ViewOf(bstr.get()), expected);
}

TEST(TextConversions, Utf8AndBstrForms) {
    shared::win::UniqueBstr text(shared::win::Utf8ToBstr("caf\xC3\xA9"));
    EXPECT_EQ(::SysStringLen(text.get()), 4u);  // no terminator counted
    EXPECT_EQ(shared::win::ViewOf(text.get()), L"caf\u00e9");
    EXPECT_EQ(shared::win::WideToUtf8(L"caf\u00e9"), "caf\xC3\xA9");
    shared::win::UniqueBstr empty(shared::win::Utf8ToBstr(""));
    ASSERT_NE(empty.get(), nullptr);
    EXPECT_EQ(::SysStringLen(empty.get()), 0u);
}

TEST(TextConversions, AnsiUsesTheThreadCodePageWithDefaultCharacter) {
    // The prefix runs with code page 1252: e-acute fits, a CJK letter does not.
    ASSERT_EQ(::GetACP(), 1252u);
    EXPECT_EQ(shared::win::WideToAnsi(L"caf\u00e9"), "caf\xE9");
    EXPECT_EQ(shared::win::WideToAnsi(L"\u4e2d"), "?");
    shared::win::UniqueBstr text(shared::win::AnsiToBstr("caf\xE9"));
    EXPECT_EQ(shared::win::ViewOf(text.get()), L"caf\u00e9");
    auto copy = shared::win::NarrowCopy("copy");
    EXPECT_STREQ(copy.get(), "copy");
}

}  // namespace
