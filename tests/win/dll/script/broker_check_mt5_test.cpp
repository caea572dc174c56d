// CheckBroker in a MetaTrader 5 terminal, which looks for a name in the
// data folder's bases folder. The mode cannot be switched off again, so these
// cases have a program of their own.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "dll/core/terminal_mode.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "tests/support/temp_folder.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"

namespace {

using halden::script::CWBCustomizer;

std::wstring ScriptString(std::wstring_view text) {
    std::wstring quoted;
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'\'') quoted += L'\\';
        quoted += c;
    }
    return quoted;
}

TEST(BrokerCheckMetaTrader5, LooksForAPlainNameInTheBasesFolder) {
    halden::SwitchToMetaTrader5Mode();
    script_tests::Apartment apartment;
    auto data = shared::win::DataFolder();
    ASSERT_TRUE(data);
    std::wstring bases = *data + L"bases\\";
    test_support::RemoveTree(bases);
    ::SHCreateDirectoryExW(nullptr, (bases + L"Halden-Live").c_str(), nullptr);
    // A file beside the data folder that a widened pattern would reach.
    std::wstring outside = *data + L"outside-marker.txt";
    HANDLE file =
        ::CreateFileW(outside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);

    auto page = CWBCustomizer::Create();
    script_tests::ScriptHost host(static_cast<IWBCustomizer*>(page.get()));
    const struct {
        const wchar_t* text;
        long found;
    } cases[] = {
        {L"Halden-Live", 1},
        {L"alden", 1},
        {L"", 1},
        {L"Other", 0},
        {L"*", 0},
        {L"H?lden", 0},
        {L"H<", 0},
        {L"..\\outside", 0},
        {L"../outside", 0},
        {L"..", 0},
        {L"Halden-Live\\", 0},
        {L"C:\\windows", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shared::win::WideToUtf8(c.text));
        script_tests::ScriptValue value;
        ASSERT_EQ(host.Evaluate(L"external.CheckBroker('" + ScriptString(c.text) + L"', 1)", value),
                  S_OK);
        EXPECT_EQ(value.Integer(), c.found);
    }
    test_support::RemoveTree(bases);
    ::DeleteFileW(outside.c_str());
}

}  // namespace
