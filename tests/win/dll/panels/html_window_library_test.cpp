// An HTML window opened from script by a page object that Halden.dll's class
// factory made: the window comes from the library's own template, on the
// script's thread, and goes when the page closes it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "shared/win/com_ptr.h"
#include "shared/win/unique_handle.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"

namespace {

using script_tests::ScriptValue;

// Serves the thread's windows until done() holds or the time is up; looks
// again at least every 10 ms, since done() may wait on another program.
bool PumpUntil(bool (*done)(HWND), HWND window, DWORD timeoutMs = 5000) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!done(window)) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) return false;
        const DWORD wait = static_cast<DWORD>(deadline - now < 10 ? deadline - now : 10);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return true;
}

TEST(HtmlWindowFromLibrary, OpensFromTheLibrarysTemplateAndCloses) {
    test_support::HaldenLibrary halden;
    script_tests::Apartment apartment;
    auto page = script_tests::CreatePageObject<IDispatch>(halden.module(), IID_IDispatch);
    script_tests::ScriptHost host(page.get());

    ScriptValue value;
    ASSERT_EQ(host.Evaluate(L"external.OpenHtmlWindow('lib', 'about:blank', 'From the library', "
                            L"0, 0, 0, 360, 240)",
                            value),
              S_OK)
        << std::string(host.LastError().begin(), host.LastError().end());
    HWND window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(value.Integer()));
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_EQ(::GetWindowThreadProcessId(window, nullptr), ::GetCurrentThreadId());
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    EXPECT_STREQ(name, L"#32770");
    EXPECT_EQ(::GetPropA(window, "IsHtmlDlg"), reinterpret_cast<HANDLE>(1));
    EXPECT_NE(::GetPropA(window, "Wrapper"), nullptr);
    EXPECT_NE(::GetDlgItem(window, 201), nullptr);

    ASSERT_EQ(host.Run(L"external.CloseWindowHandle(" +
                       std::to_wstring(reinterpret_cast<LONG_PTR>(window)) + L")"),
              S_OK);
    EXPECT_TRUE(PumpUntil([](HWND w) { return !::IsWindow(w); }, window));
}

// A page names windows by number: a window of another program is not one it
// may close. The other program handles a posted minimise after anything
// posted before it, so once it is minimised a close would have arrived.
TEST(HtmlWindowFromLibrary, CloseWindowHandleLeavesOtherProgramsWindows) {
    const std::wstring eventName = L"HtmlWindowForeign" + std::to_wstring(::GetCurrentProcessId());
    shared::win::UniqueHandle ready(::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    std::wstring commandLine =
        L"\"" + test_support::BinFolder() + L"core_foreign_terminal.exe\" " + eventName;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &started));
    shared::win::UniqueHandle process(started.hProcess), thread(started.hThread);
    struct EndOnExit {
        HANDLE process;
        ~EndOnExit() {
            ::TerminateProcess(process, 0);
            ::WaitForSingleObject(process, 5000);
        }
    } end{process.get()};
    HANDLE waits[] = {ready.get(), process.get()};
    ASSERT_EQ(::WaitForMultipleObjects(2, waits, FALSE, 20000), WAIT_OBJECT_0);
    HWND foreign =
        ::FindWindowW(L"MetaQuotes::MetaTrader::4.00", L"87654321: Other Server - Demo Account");
    ASSERT_NE(foreign, nullptr);

    test_support::HaldenLibrary halden;
    script_tests::Apartment apartment;
    auto page = script_tests::CreatePageObject<IDispatch>(halden.module(), IID_IDispatch);
    script_tests::ScriptHost host(page.get());
    ASSERT_EQ(host.Run(L"external.CloseWindowHandle(" +
                       std::to_wstring(reinterpret_cast<LONG_PTR>(foreign)) + L")"),
              S_OK);
    ASSERT_TRUE(::PostMessageW(foreign, WM_SYSCOMMAND, SC_MINIMIZE, 0));
    EXPECT_TRUE(
        PumpUntil([](HWND w) { return !::IsWindow(w) || ::IsIconic(w) != FALSE; }, foreign));
    EXPECT_TRUE(::IsWindow(foreign));
}

}  // namespace
