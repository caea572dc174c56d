// The installer's progress window and page object, run inside the test's
// own process (the test program carries the installer's resources).
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "installer/app/win/dll_search_path.h"
#include "installer/app/win/progress_window.h"
#include "installer/app/win/script_object.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_module.h"
#include "tests/support/temp_folder.h"
#include "tests/win/installer/app/copy_dialog_access.h"
#include "tests/win/installer/app/installer_process.h"
#include "tests/win/installer/app/screenshot.h"

namespace {

using namespace std::chrono_literals;
using installer::app::InstallerState;
using installer::app::ProgressWindow;

std::wstring Text(HWND window, int id = 0) {
    wchar_t text[512] = {};
    if (id) {
        ::GetDlgItemTextW(window, id, text, 512);
    } else {
        ::GetWindowTextW(window, text, 512);
    }
    return text;
}

class ProgressWindowTest : public testing::Test {
  protected:
    ProgressWindowTest() {
        folder_.WriteFile(L"install.ini", "[Info]\r\nCaption=Sample Trading Tools\r\n");
        state_.script =
            installer::script::InstallScript(app_test::Narrow(folder_ / L"install.ini"));
    }
    ~ProgressWindowTest() override { installer::app::FinishProgress(); }

    HWND WaitForWindow() {
        HWND window = nullptr;
        app_test::WaitUntil(
            [&] { return (window = ProgressWindow()) && ::IsWindowVisible(window); }, 5s);
        return window;
    }

    test_support::TempFolder folder_;
    InstallerState state_;
};

TEST_F(ProgressWindowTest, ShowsTitleTextAndAChangingCodeThenClosesSoonAfterClose) {
    state_.progressText = L"Downloading MetaTrader 4...";
    state_.progressCodeSwitch = true;
    installer::app::StartProgress(state_);
    HWND window = WaitForWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window), L"Sample Trading Tools");
    EXPECT_EQ(Text(window, 213), L"Downloading MetaTrader 4...");
    EXPECT_NE(::GetPropW(window, L"ShowProgressBar"), nullptr);

    std::wstring first;
    ASSERT_TRUE(app_test::WaitUntil([&] { return !(first = Text(window, 214)).empty(); }, 2s));
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(first.find_first_not_of(L"0123456789ABCDEF"), std::wstring::npos) << first;
    EXPECT_TRUE(app_test::WaitUntil([&] { return Text(window, 214) != first; }, 2s));
    EXPECT_TRUE(app_test::SaveScreenshot(window, L"progress-window"));

    const auto closing = std::chrono::steady_clock::now();
    installer::app::CloseProgress();
    ASSERT_TRUE(app_test::WaitUntil([&] { return !::IsWindow(window) && !ProgressWindow(); }, 2s));
    // At the next timer tick at the latest; generous for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
}

TEST_F(ProgressWindowTest, ANonAsciiCaptionIsSystemCodePageText) {
    // The bytes are Windows-1252, the prefix's system code page; as UTF-8
    // they would be broken sequences.
    ASSERT_EQ(::GetACP(), 1252u);
    folder_.WriteFile(L"install.ini", "[Info]\r\nCaption=Caf\xe9 M\xfcller \x80 Tools\r\n");
    installer::app::StartProgress(state_);
    HWND window = WaitForWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window), L"Caf\u00e9 M\u00fcller \u20ac Tools");
}

TEST_F(ProgressWindowTest, WithoutTheSwitchTheCodeStaysEmpty) {
    state_.progressText = L"Installing software...";
    installer::app::StartProgress(state_);
    HWND window = WaitForWindow();
    ASSERT_NE(window, nullptr);
    ::Sleep(200);
    EXPECT_EQ(::GetPropW(window, L"ShowProgressBar"), nullptr);
    EXPECT_EQ(Text(window, 214), L"");
    EXPECT_EQ(Text(window, 213), L"Installing software...");
}

TEST_F(ProgressWindowTest, CloseBeforeTheWindowExistsStillEndsIt) {
    for (int i = 0; i < 5; ++i) {
        installer::app::StartProgress(state_);
        installer::app::CloseProgress();
        // Joins the progress thread: returns only once the window is gone.
        installer::app::FinishProgress();
        EXPECT_EQ(ProgressWindow(), nullptr);
    }
}

TEST_F(ProgressWindowTest, AnExceptionDuringTheRunStillEndsTheThread) {
    HWND window = nullptr;
    try {
        const installer::app::ProgressThreadEnd progressEnds;
        installer::app::StartProgress(state_);
        window = WaitForWindow();
        throw std::runtime_error("the installation failed half-way");
    } catch (const std::runtime_error&) {
    }
    // Joined on the way out: the window is gone without waiting for it.
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(ProgressWindowTest, StartingAgainReplacesTheOpenWindow) {
    state_.progressText = L"Downloading MetaTrader 4...";
    installer::app::StartProgress(state_);
    HWND first = WaitForWindow();
    ASSERT_NE(first, nullptr);
    state_.progressText = L"Installing software...";
    installer::app::StartProgress(state_);
    EXPECT_FALSE(::IsWindow(first));
    HWND second = WaitForWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Text(second, 213), L"Installing software...");
}

// A library planted beside the elevated installer must not be loaded by a
// bare name once the search is restricted; system libraries still are, by
// their full path. (Each test case runs in a process of its own, so the
// restriction stays inside this one.)
TEST(LibrarySearch, PlantedLibraryBesideTheProgramIsNotLoaded) {
    // A library that lies beside this test program and in no system folder.
    const wchar_t planted[] = L"app_chooser_probe.dll";
    {
        shared::win::UniqueModule before(::LoadLibraryW(planted));
        ASSERT_TRUE(before.valid()) << "the library should load before the restriction";
    }
    installer::app::RestrictLibrarySearch();
    shared::win::UniqueModule after(::LoadLibraryW(planted));
    EXPECT_FALSE(after.valid());
    shared::win::UniqueModule system(installer::app::LoadSystemLibrary(L"winhttp.dll"));
    EXPECT_TRUE(system.valid());
}

// The page object through IDispatch, as the broker page calls it.
class ScriptObjectTest : public testing::Test {
  protected:
    ScriptObjectTest() { ::OleInitialize(nullptr); }
    ~ScriptObjectTest() override { ::OleUninitialize(); }

    HRESULT Call(IDispatch* object, const wchar_t* name, VARIANT* arguments, UINT count,
                 VARIANT* result) {
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        if (FAILED(hr)) return hr;
        DISPPARAMS params{arguments, nullptr, count, 0};
        return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result,
                              nullptr, nullptr);
    }
};

TEST_F(ScriptObjectTest, MembersCarryTheInterfacesDispatchIds) {
    shared::win::ComPtr<IDispatch> object;
    ASSERT_EQ(installer::app::ScriptObjectFactory()->CreateInstance(nullptr, IID_IDispatch,
                                                                    object.receiveVoid()),
              S_OK);
    const std::pair<const wchar_t*, DISPID> members[] = {
        {L"Test", 1},    {L"SelectDownloadSource", 2}, {L"CancelSelection", 3}, {L"OpenURL", 4},
        {L"openurl", 4},
    };
    for (const auto& [name, expected] : members) {
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << name;
        EXPECT_EQ(id, expected) << name;
    }
    DISPID id = 0;
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(L"AccountNumber")};
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);

    shared::win::ComPtr<IUnknown> aggregated;
    EXPECT_EQ(installer::app::ScriptObjectFactory()->CreateInstance(object.get(), IID_IUnknown,
                                                                    aggregated.receiveVoid()),
              CLASS_E_NOAGGREGATION);
}

// A dialog that records the page's choice and can be ended by the page.
struct OwnerDialog {
    std::string choice;
    bool chose = false;
    std::function<void(HWND)> onOpen;

    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<OwnerDialog*>(::GetWindowLongPtrW(dialog, DWLP_USER));
        if (message == WM_INITDIALOG) {
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            ::PostMessageW(dialog, WM_APP, 0, 0);
            return TRUE;
        }
        if (!self) return FALSE;
        if (message == WM_APP) {
            self->onOpen(dialog);
            return TRUE;
        }
        if (message == installer::app::kSelectionMessage &&
            wParam == installer::app::kSelectionCode) {
            self->choice = reinterpret_cast<const char*>(lParam);
            self->chose = true;
            ::EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    }

    INT_PTR Run() {
        struct {
            DLGTEMPLATE header;
            WORD menu, windowClass, title;
        } dialogTemplate{};
        dialogTemplate.header.style = WS_POPUP | WS_CAPTION;
        dialogTemplate.header.cx = 100;
        dialogTemplate.header.cy = 40;
        return ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), &dialogTemplate.header,
                                         nullptr, Procedure, reinterpret_cast<LPARAM>(this));
    }
};

TEST_F(ScriptObjectTest, PageChoiceReachesTheOwnerDialogAsUtf8) {
    auto object = installer::app::CWBCustomizer::Create();
    OwnerDialog owner;
    HRESULT called = E_FAIL;
    owner.onOpen = [&](HWND dialog) {
        object->SetOwnerDialog(dialog);
        auto key = shared::win::MakeBstr(L"Broker \u00c4 Live");
        VARIANT argument{};
        argument.vt = VT_BSTR;
        argument.bstrVal = key.get();
        called = Call(object.get(), L"SelectDownloadSource", &argument, 1, nullptr);
    };
    EXPECT_EQ(owner.Run(), 1);
    EXPECT_EQ(called, S_OK);
    EXPECT_TRUE(owner.chose);
    EXPECT_EQ(owner.choice, "Broker \xC3\x84 Live");
}

TEST_F(ScriptObjectTest, CancelSelectionEndsTheOwnerDialogWithNothing) {
    auto object = installer::app::CWBCustomizer::Create();
    OwnerDialog owner;
    owner.onOpen = [&](HWND dialog) {
        object->SetOwnerDialog(dialog);
        EXPECT_EQ(Call(object.get(), L"CancelSelection", nullptr, 0, nullptr), S_OK);
    };
    EXPECT_EQ(owner.Run(), 0);
    EXPECT_FALSE(owner.chose);
}

TEST_F(ScriptObjectTest, OpenUrlAnswersOneAndHandsOnlyWebPagesToTheShell) {
    auto object = installer::app::CWBCustomizer::Create();
    // Not a web page: nothing is opened (a file or program address would be
    // run by the shell), and the page is still told 1.
    for (const wchar_t* address : {L"file:///C:/windows/notepad.exe", L"notepad.exe", L""}) {
        auto url = shared::win::MakeBstr(address);
        VARIANT argument{};
        argument.vt = VT_BSTR;
        argument.bstrVal = url.get();
        VARIANT result{};
        ASSERT_EQ(Call(object.get(), L"OpenURL", &argument, 1, &result), S_OK) << address;
        EXPECT_EQ(result.vt, VT_I4);
        EXPECT_EQ(result.lVal, 1);
    }
}

}  // namespace
