// Halden.settings.ini beside the DLL reaches the page object: a copy of
// Halden.dll in a folder of its own, with a settings file that permits one
// ProgID for Callback.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shared/win/unique_module.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"

namespace {

TEST(SettingsFile, PermitsCallbackProgIdsForPages) {
    std::wstring folder = test_support::BinFolder() + L"settings_beside_dll\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(::CopyFileW((test_support::BinFolder() + L"Halden.dll").c_str(),
                            (folder + L"Halden.dll").c_str(), FALSE));
    {
        std::ofstream settings(std::filesystem::path(folder + L"Halden.settings.ini"),
                               std::ios::binary);
        settings << "; permitted for page script\r\n[Script]\r\nCallbackProgIDs = "
                    "Scripting.Dictionary\r\n";
    }
    shared::win::UniqueModule halden(::LoadLibraryW((folder + L"Halden.dll").c_str()));
    ASSERT_TRUE(halden);

    script_tests::Apartment apartment;
    auto page = script_tests::CreatePageObject<IDispatch>(halden.get(), IID_IDispatch);
    script_tests::ScriptHost host(page.get());
    ASSERT_EQ(host.Run(L"var d = external.Callback('Scripting.Dictionary'); d.Add('k', 'v')"), S_OK)
        << std::string(host.LastError().begin(), host.LastError().end());
    script_tests::ScriptValue value;
    ASSERT_EQ(host.Evaluate(L"d.Item('k')", value), S_OK);
    EXPECT_EQ(value.Text(), L"v");
    ASSERT_EQ(
        host.Evaluate(L"String(external.Callback('Scripting.FileSystemObject') === null)", value),
        S_OK);
    EXPECT_EQ(value.Text(), L"true");
}

}  // namespace
