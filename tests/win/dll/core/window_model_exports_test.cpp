// The window model as an MQL4 program sees it: exports called by name.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "shared/win/unique_handle.h"
#include "shared/win/unique_hwnd.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/core/terminal_window_tree.h"

namespace {

using GetMainWindowExport = std::int32_t __stdcall();
using OverrideExport = std::int32_t __stdcall(std::int32_t);

std::int32_t AsInt(HWND window) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

class MainWindowExports : public ::testing::Test {
  protected:
    test_support::HaldenLibrary halden;
    GetMainWindowExport* getMainWindow = halden.Export<GetMainWindowExport>("GetMT4TopLevelWindow");
    OverrideExport* overrideMainWindow = halden.Export<OverrideExport>("OverrideTopLevelWindow");
};

// Runs the other terminal until the end of the scope.
class ForeignTerminal {
  public:
    ForeignTerminal() {
        std::wstring eventName =
            L"CoreTestForeignTerminal" + std::to_wstring(::GetCurrentProcessId());
        shared::win::UniqueHandle ready(::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
        std::wstring commandLine =
            L"\"" + test_support::BinFolder() + L"core_foreign_terminal.exe\" " + eventName;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &started)) {
            return;
        }
        process_.reset(started.hProcess);
        shared::win::UniqueHandle thread(started.hThread);
        HANDLE waits[] = {ready.get(), process_.get()};
        running_ = ::WaitForMultipleObjects(2, waits, FALSE, 20000) == WAIT_OBJECT_0;
    }
    ~ForeignTerminal() {
        if (!process_) return;
        ::TerminateProcess(process_.get(), 0);
        ::WaitForSingleObject(process_.get(), 5000);
    }
    bool running() const { return running_; }

  private:
    shared::win::UniqueHandle process_;
    bool running_ = false;
};

TEST_F(MainWindowExports, SkipsTheWindowsOfOtherTerminalProcesses) {
    ForeignTerminal other;
    ASSERT_TRUE(other.running());
    ASSERT_NE(::FindWindowW(L"MetaQuotes::MetaTrader::4.00", nullptr), nullptr);

    EXPECT_EQ(getMainWindow(), 0) << "the other process's window was taken";

    core_test::TerminalOnWindowThread terminal;
    EXPECT_EQ(getMainWindow(), AsInt(terminal->main));
}

TEST_F(MainWindowExports, EmptyTitleIsSkipped) {
    core_test::WindowThread thread;
    HWND untitled = nullptr;
    thread.Run(
        [&] { untitled = core_test::CreateTopLevelWindow(L"MetaQuotes::MetaTrader::4.00", L""); });
    EXPECT_EQ(getMainWindow(), 0);

    {
        core_test::TerminalOnWindowThread terminal;
        // The untitled window comes first in the enumeration.
        thread.Run([&] {
            ::SetWindowPos(untitled, HWND_TOP, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        });
        EXPECT_EQ(getMainWindow(), AsInt(terminal->main));
    }
    thread.Run([&] { ::DestroyWindow(untitled); });
}

TEST_F(MainWindowExports, OverrideIsTakenAsIsAndZeroRemovesIt) {
    core_test::TerminalOnWindowThread terminal;
    const std::int32_t cases[] = {AsInt(terminal->chart), 0x1234, -1};
    for (std::int32_t value : cases) {
        EXPECT_EQ(overrideMainWindow(value), value);
        EXPECT_EQ(getMainWindow(), value);
    }
    EXPECT_EQ(overrideMainWindow(0), 0);
    EXPECT_EQ(getMainWindow(), AsInt(terminal->main));
}

TEST_F(MainWindowExports, NoCachingBetweenCalls) {
    std::int32_t first = 0;
    {
        core_test::TerminalOnWindowThread terminal;
        first = getMainWindow();
        EXPECT_EQ(first, AsInt(terminal->main));
    }
    EXPECT_EQ(getMainWindow(), 0) << "a destroyed main window was still returned";
}

TEST(ProcessAttach, LibraryStaysLoadedAfterTheLastFree) {
    { test_support::HaldenLibrary halden; }
    EXPECT_NE(::GetModuleHandleW(L"Halden.dll"), nullptr);
}

struct MarkerClassCase {
    const wchar_t* name;
    COLORREF background;
};

TEST(ProcessAttach, ChartMarkerClassesAreRegistered) {
    test_support::HaldenLibrary halden;
    const MarkerClassCase cases[] = {
        {L"VORNCHARTMARKER", RGB(0x80, 0x80, 0x80)},
        {L"VORNCHARTMARKERTITLE", RGB(0xA0, 0xA0, 0xA0)},
        {L"VORNCHARTMARKERDRAG", RGB(0xA0, 0xA0, 0xA0)},
        {L"VORNCHARTMARKERDRAGLINE", RGB(0xFF, 0x00, 0x00)},
    };
    for (const MarkerClassCase& c : cases) {
        WNDCLASSEXW info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(::GetClassInfoExW(halden.module(), c.name, &info)) << c.name;
        EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS)) << c.name;
        EXPECT_EQ(info.hIcon, nullptr) << c.name;
        EXPECT_EQ(info.hCursor, nullptr) << c.name;
        LOGBRUSH brush{};
        ASSERT_EQ(::GetObjectW(info.hbrBackground, sizeof(brush), &brush),
                  static_cast<int>(sizeof(brush)))
            << c.name;
        EXPECT_EQ(brush.lbStyle, static_cast<UINT>(BS_SOLID)) << c.name;
        EXPECT_EQ(brush.lbColor, c.background) << c.name;
    }
}

TEST(ProcessAttach, MarkerWindowWithoutItsProcedureBehavesAsADefaultWindow) {
    test_support::HaldenLibrary halden;
    shared::win::UniqueHwnd window(::CreateWindowExW(0, L"VORNCHARTMARKERDRAGLINE", L"line",
                                                     WS_POPUP, 0, 0, 10, 1, nullptr, nullptr,
                                                     halden.module(), nullptr));
    ASSERT_TRUE(window);
    wchar_t title[16] = {};
    ::GetWindowTextW(window.get(), title, 16);
    EXPECT_STREQ(title, L"line");
}

}  // namespace
