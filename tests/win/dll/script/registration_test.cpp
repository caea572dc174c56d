// Registration of the COM server in the test prefix: with regsvr32 for the
// machine, with DllInstall for the machine and the current user, and use of
// the registered class by ProgID the way a COM client finds it.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/win/system_facts.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_handle.h"
#include "shared/win/unique_hkey.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using shared::win::ComPtr;

constexpr wchar_t kClassKey[] = L"CLSID\\{A8308A61-076F-4C9A-A58F-2078BEC011F8}";
constexpr wchar_t kAppIdKey[] = L"AppID\\{E8C630DB-5CAF-4CAE-BBB1-72DBF1E36333}";
constexpr wchar_t kTypeLibKey[] = L"TypeLib\\{566200F6-3C59-4898-9CBD-053E069FA90F}";

std::wstring HaldenPath() {
    return test_support::BinFolder() + L"Halden.dll";
}

bool KeyExists(HKEY root, const std::wstring& key) {
    shared::win::UniqueHkey opened;
    return ::RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.receive()) == ERROR_SUCCESS;
}

std::optional<std::wstring> ReadText(HKEY root, const std::wstring& key, const wchar_t* name) {
    wchar_t text[1024] = {};
    DWORD size = sizeof(text);
    if (::RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(text);
}

DWORD RunRegsvr32(const std::wstring& switches) {
    std::wstring command = L"regsvr32.exe /s " + switches + L" \"" + HaldenPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        return ::GetLastError();
    }
    shared::win::UniqueHandle processHandle(process.hProcess), thread(process.hThread);
    if (::WaitForSingleObject(processHandle.get(), 60000) != WAIT_OBJECT_0) {
        ::TerminateProcess(processHandle.get(), 1);
        return WAIT_TIMEOUT;
    }
    DWORD code = 1;
    ::GetExitCodeProcess(processHandle.get(), &code);
    return code;
}

struct Expected {
    std::wstring key;
    const wchar_t* name;  // null: the default value
    std::wstring value;
};

// What every registration writes below its classes root.
std::vector<Expected> RegisteredValues() {
    const std::wstring clsid = L"{A8308A61-076F-4C9A-A58F-2078BEC011F8}";
    return {
        {L"Halden.WBCustomizer.1", nullptr, L"WBCustomizer Class"},
        {L"Halden.WBCustomizer.1\\CLSID", nullptr, clsid},
        {L"Halden.WBCustomizer", nullptr, L"WBCustomizer Class"},
        {L"Halden.WBCustomizer\\CLSID", nullptr, clsid},
        {L"Halden.WBCustomizer\\CurVer", nullptr, L"Halden.WBCustomizer.1"},
        {kClassKey, nullptr, L"WBCustomizer Class"},
        {std::wstring(kClassKey) + L"\\InprocServer32", nullptr, HaldenPath()},
        {std::wstring(kClassKey) + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {std::wstring(kClassKey) + L"\\TypeLib", nullptr,
         L"{566200F6-3C59-4898-9CBD-053E069FA90F}"},
        {std::wstring(kClassKey) + L"\\Programmable", nullptr, L""},
        {kAppIdKey, nullptr, L"Halden"},
        {L"AppID\\Halden.DLL", L"AppID", L"{E8C630DB-5CAF-4CAE-BBB1-72DBF1E36333}"},
    };
}

void ExpectRegisteredBelow(HKEY root) {
    for (const Expected& e : RegisteredValues()) {
        SCOPED_TRACE(std::string(e.key.begin(), e.key.end()));
        if (e.value.empty()) {
            EXPECT_TRUE(KeyExists(root, e.key));
        } else {
            EXPECT_EQ(ReadText(root, e.key, e.name), e.value);
        }
    }
}

void ExpectNothingBelow(HKEY root) {
    for (const wchar_t* key : {L"Halden.WBCustomizer.1", L"Halden.WBCustomizer", kClassKey,
                               kAppIdKey, L"AppID\\Halden.DLL"}) {
        EXPECT_FALSE(KeyExists(root, key)) << std::string(key, key + ::wcslen(key));
    }
}

class RegistrationTest : public ::testing::Test {
  protected:
    using DllInstallFn = HRESULT __stdcall(BOOL, LPCWSTR);
    using EntryFn = HRESULT __stdcall();

    void SetUp() override {
        ASSERT_TRUE(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes", 0, KEY_READ,
                                    machine_.receive()) == ERROR_SUCCESS);
        ASSERT_TRUE(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, 0,
                                      KEY_READ, nullptr, user_.receive(),
                                      nullptr) == ERROR_SUCCESS);
    }
    void TearDown() override {
        Install(FALSE, nullptr);
        Install(FALSE, L"user");
    }
    HRESULT Install(BOOL install, LPCWSTR commandLine) {
        return halden_.Export<DllInstallFn>("DllInstall")(install, commandLine);
    }

    test_support::HaldenLibrary halden_;
    script_tests::Apartment apartment_;
    shared::win::UniqueHkey machine_, user_;
};

TEST_F(RegistrationTest, Regsvr32RegistersAClassThatScriptsCanCreateByProgId) {
    ASSERT_EQ(RunRegsvr32(L""), 0u);
    ExpectRegisteredBelow(machine_.get());
    EXPECT_EQ(ReadText(HKEY_CLASSES_ROOT, std::wstring(kTypeLibKey) + L"\\1.0", nullptr),
              L"Halden 1.0 Type Library");

    for (const wchar_t* progId : {L"Halden.WBCustomizer", L"Halden.WBCustomizer.1"}) {
        SCOPED_TRACE(std::string(progId, progId + ::wcslen(progId)));
        CLSID clsid{};
        ASSERT_EQ(::CLSIDFromProgID(progId, &clsid), S_OK);
        EXPECT_EQ(clsid, script_tests::kPageObjectClass);
        ComPtr<IDispatch> page;
        ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                     page.receiveVoid()),
                  S_OK);
        // A by-name call: Queue1 put, then get.
        std::wstring name = L"Queue1";
        LPOLESTR names[] = {name.data()};
        DISPID id = 0;
        ASSERT_EQ(page->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        EXPECT_EQ(id, 7);
        VARIANT value;
        value.vt = VT_BSTR;
        value.bstrVal = ::SysAllocString(L"by name");
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS put{&value, &putId, 1, 1};
        EXPECT_EQ(page->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &put,
                               nullptr, nullptr, nullptr),
                  S_OK);
        ::VariantClear(&value);
        DISPPARAMS none{};
        VARIANT result;
        ::VariantInit(&result);
        EXPECT_EQ(page->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                               &result, nullptr, nullptr),
                  S_OK);
        ASSERT_EQ(result.vt, VT_BSTR);
        EXPECT_EQ(shared::win::ViewOf(result.bstrVal), L"by name");
        ::VariantClear(&result);
    }
    LPOLESTR text = nullptr;
    ASSERT_EQ(::ProgIDFromCLSID(script_tests::kPageObjectClass, &text), S_OK);
    EXPECT_STREQ(text, L"Halden.WBCustomizer.1");
    ::CoTaskMemFree(text);

    ASSERT_EQ(RunRegsvr32(L"/u"), 0u);
    ExpectNothingBelow(machine_.get());
    EXPECT_TRUE(KeyExists(machine_.get(), L"AppID"));
    EXPECT_TRUE(KeyExists(machine_.get(), L"CLSID"));
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, kTypeLibKey));
    CLSID clsid{};
    EXPECT_NE(::CLSIDFromProgID(L"Halden.WBCustomizer", &clsid), S_OK);
}

TEST_F(RegistrationTest, EntryPointsRegisterAndUnregisterTheMachine) {
    struct Case {
        const char* how;
        std::function<HRESULT()> registers, unregisters;
    };
    auto entry = [&](const char* name) { return halden_.Export<EntryFn>(name); };
    const Case cases[] = {
        {"DllRegisterServer", [&] { return entry("DllRegisterServer")(); },
         [&] { return entry("DllUnregisterServer")(); }},
        {"DllInstall without command line", [&] { return Install(TRUE, nullptr); },
         [&] { return Install(FALSE, nullptr); }},
        {"DllInstall with another command line", [&] { return Install(TRUE, L"machine"); },
         [&] { return Install(FALSE, L""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_EQ(c.registers(), S_OK);
        ExpectRegisteredBelow(machine_.get());
        ExpectNothingBelow(user_.get());
        ASSERT_EQ(c.unregisters(), S_OK);
        ExpectNothingBelow(machine_.get());
        // Unregistering what is not registered is no failure.
        EXPECT_EQ(c.unregisters(), S_OK);
    }
}

// Per-user registration is checked by reading the keys back: Wine does not
// resolve classes from the user's hive.
TEST_F(RegistrationTest, UserCommandLineRegistersForTheCurrentUserOnly) {
    for (const wchar_t* commandLine : {L"user", L"USER", L"User:all"}) {
        SCOPED_TRACE(std::string(commandLine, commandLine + ::wcslen(commandLine)));
        ASSERT_EQ(Install(TRUE, commandLine), S_OK);
        ExpectRegisteredBelow(user_.get());
        ExpectNothingBelow(machine_.get());
        ASSERT_EQ(Install(FALSE, commandLine), S_OK);
        ExpectNothingBelow(user_.get());
        EXPECT_TRUE(KeyExists(user_.get(), L"AppID"));
    }
}

}  // namespace
