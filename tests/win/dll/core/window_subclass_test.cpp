// The common subclass operation in the MetaTrader 4 terminal (narrow calls).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "dll/core/property_names.h"
#include "dll/core/win/window_properties.h"
#include "dll/core/win/window_subclass.h"
#include "tests/win/dll/core/message_recorder.h"
#include "tests/win/dll/core/subclass_fixture.h"

namespace {

using core_test::SubclassFixture;

TEST_F(SubclassFixture, KeepsThePreviousProcedureAndForwardsToIt) {
    WNDPROC before = halden::CurrentWindowProcedure(window);
    ASSERT_TRUE(halden::SubclassWindow(window, core_test::RecordingProcedure));
    EXPECT_EQ(halden::GetWindowPropertyAs<WNDPROC>(window, halden::property::kOldWndProc), before);

    ::SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"EURUSD,H1"));
    EXPECT_EQ(Title(), L"EURUSD,H1") << "the text did not survive forwarding";
    EXPECT_EQ(RecordedCount(WM_SETTEXT), 1u);
}

TEST_F(SubclassFixture, NarrowSetterInTheMetaTrader4Terminal) {
    struct Case {
        HWND window;
        const char* kind;
    };
    for (const Case& c : {Case{window, "wide class"}, Case{narrowWindow, "narrow class"}}) {
        ASSERT_TRUE(halden::SubclassWindow(c.window, core_test::RecordingProcedure)) << c.kind;
        EXPECT_FALSE(::IsWindowUnicode(c.window)) << c.kind;
    }
    EXPECT_TRUE(halden::RemoveSubclass(window));
    EXPECT_TRUE(::IsWindowUnicode(window)) << "the wide procedure was not put back";
    EXPECT_TRUE(halden::RemoveSubclass(narrowWindow));
    EXPECT_FALSE(::IsWindowUnicode(narrowWindow));
}

TEST_F(SubclassFixture, SecondSubclassChangesNothing) {
    ASSERT_TRUE(halden::SubclassWindow(window, core_test::RecordingProcedure));
    WNDPROC installed = halden::CurrentWindowProcedure(window);
    HANDLE kept = halden::GetWindowProperty(window, halden::property::kOldWndProc);

    EXPECT_FALSE(halden::SubclassWindow(window, core_test::PassingProcedure));
    EXPECT_EQ(halden::CurrentWindowProcedure(window), installed);
    EXPECT_EQ(halden::GetWindowProperty(window, halden::property::kOldWndProc), kept);
}

TEST_F(SubclassFixture, RemovalRestoresAndRemovesOldWndProc) {
    EXPECT_FALSE(halden::RemoveSubclass(window)) << "nothing to remove yet";

    WNDPROC original = halden::CurrentWindowProcedure(window);
    ASSERT_TRUE(halden::SubclassWindow(window, core_test::RecordingProcedure));
    ASSERT_TRUE(halden::RemoveSubclass(window));
    EXPECT_EQ(halden::CurrentWindowProcedure(window), original);
    EXPECT_FALSE(HasPropertyNamed("OldWndProc")) << "OldWndProc must be removed, not cleared";

    core_test::ClearRecordedMessages();
    ::SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"GBPUSD,M5"));
    EXPECT_EQ(RecordedCount(WM_SETTEXT), 0u);
    EXPECT_FALSE(halden::RemoveSubclass(window));

    // And the window can be subclassed again.
    EXPECT_TRUE(halden::SubclassWindow(window, core_test::RecordingProcedure));
}

TEST_F(SubclassFixture, ConcurrentSubclassesInstallOnlyOne) {
    // Both threads race for the same free window; one must lose cleanly, or
    // the winner would forward to itself.
    for (int round = 0; round < 20; ++round) {
        HWND target = CreateWideWindow();
        bool first = false, second = false;
        std::thread other(
            [&] { second = halden::SubclassWindow(target, core_test::PassingProcedure); });
        first = halden::SubclassWindow(target, core_test::RecordingProcedure);
        other.join();
        EXPECT_NE(first, second) << "round " << round;
        // A message must come back (an endless forward loop would overflow).
        ::SendMessageW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));
    }
}

TEST_F(SubclassFixture, ForwardWithoutPreviousProcedureUsesTheDefaultProcedure) {
    LRESULT result =
        halden::ForwardMessage(narrowWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("USDJPY,D1"));
    EXPECT_TRUE(result);
    char title[32] = {};
    ::GetWindowTextA(narrowWindow, title, 32);
    EXPECT_STREQ(title, "USDJPY,D1");
}

TEST_F(SubclassFixture, DestroyedWindowIsRefused) {
    HWND gone = CreateWideWindow();
    RunOnWindowThread([&] { ::DestroyWindow(gone); });
    EXPECT_FALSE(halden::SubclassWindow(gone, core_test::RecordingProcedure));
    EXPECT_FALSE(halden::RemoveSubclass(gone));
}

}  // namespace
