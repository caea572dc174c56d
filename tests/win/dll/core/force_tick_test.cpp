// Force tick, observed by a procedure on the chart window's own thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/window_subclass.h"
#include "tests/win/dll/core/message_recorder.h"
#include "tests/win/dll/core/subclass_fixture.h"

namespace {

using core_test::RecordedMessage;
using ForceTick = core_test::SubclassFixture;

std::vector<RecordedMessage> MessagesTo(HWND window) {
    std::vector<RecordedMessage> messages;
    for (const RecordedMessage& m : core_test::RecordedMessages()) {
        if (m.window == window) messages.push_back(m);
    }
    return messages;
}

TEST_F(ForceTick, PostsTheTickThenTheFollowUpToTheWindow) {
    ASSERT_TRUE(halden::SubclassWindow(window, core_test::RecordingProcedure));
    const UINT internal = ::RegisterWindowMessageW(L"MetaTrader4_Internal_Message");
    ASSERT_EQ(halden::TerminalInternalMessage(), internal);

    ASSERT_TRUE(halden::ForceTick(window));
    ASSERT_TRUE(core_test::WaitForRecorded(
        [&](const std::vector<RecordedMessage>&) { return MessagesTo(window).size() >= 2; }));

    std::vector<RecordedMessage> messages = MessagesTo(window);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message, internal);
    EXPECT_EQ(messages[0].wParam, 2u);
    EXPECT_EQ(messages[0].lParam, 1);
    EXPECT_EQ(messages[1].message, 0x1400u);
    EXPECT_EQ(messages[1].wParam, 17u);
    EXPECT_EQ(messages[1].lParam, 0);
}

TEST_F(ForceTick, NoWindowPostsNothing) {
    EXPECT_FALSE(halden::ForceTick(nullptr));
    MSG message;
    EXPECT_FALSE(::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        << "a message reached the calling thread's own queue";

    HWND gone = CreateWideWindow();
    RunOnWindowThread([&] { ::DestroyWindow(gone); });
    EXPECT_FALSE(halden::ForceTick(gone));
}

TEST(RegisteredMessages, OwnMessageIsRegisteredByName) {
    EXPECT_EQ(halden::HaldenMessage(), ::RegisterWindowMessageW(L"TrelmHaldenMsg"));
    EXPECT_NE(halden::HaldenMessage(), halden::TerminalInternalMessage());
}

}  // namespace
