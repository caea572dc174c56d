// How the installer shows what an installation reports: the exact texts,
// captions, icons, buttons and owners of its message boxes. What the engine
// reports, and when, is tested with a recording observer
// (tests/win/installer/engine/install_messages_test.cpp).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "installer/app/installer_state.h"
#include "installer/app/win/install_message_boxes.h"
#include "installer/app/win/progress_window.h"
#include "shared/win/file_system_redirection.h"
#include "shared/win/unique_hook.h"
#include "shared/win/unique_hwnd.h"
#include "tests/support/system_folder_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_driver.h"
#include "tests/win/installer/app/copy_dialog_access.h"
#include "tests/win/installer/app/installer_process.h"

namespace {

using namespace std::chrono_literals;
using installer::app::InstallMessageBoxes;
using test_support::IconKind;

TEST(InstallMessages, EachReportShowsItsErrorBox) {
    const struct {
        const char* name;
        std::function<void(InstallMessageBoxes&)> report;
        std::wstring caption;
        std::wstring text;  // empty: no box at all
    } cases[] = {
        {"missing package file",
         [](InstallMessageBoxes& boxes) { boxes.MissingPackageFile(L"C:\\package\\a.ex4"); },
         L"File missing from installation", L"C:\\package\\a.ex4"},
        {"no destination", [](InstallMessageBoxes& boxes) { boxes.NoDestination(L"a.ex4"); },
         L"No destination for file", L"a.ex4"},
        {"in use: the text under the key",
         [](InstallMessageBoxes& boxes) { boxes.FileInUse(L"a.ex4", L"File install failed."); },
         L"a.ex4", L"File install failed."},
        {"an empty text silences the message",
         [](InstallMessageBoxes& boxes) { boxes.FileInUse(L"a.ex4", L""); }, L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::UiDriver ui;
        InstallMessageBoxes boxes;
        c.report(boxes);
        auto shown = ui.Dialogs();
        if (c.text.empty()) {
            EXPECT_TRUE(shown.empty()) << test_support::Describe(shown).c_str();
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << test_support::Describe(shown).c_str();
        EXPECT_EQ(shown[0].caption, c.caption);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].icon, IconKind::Error);
        EXPECT_EQ(shown[0].owner, nullptr);
        ASSERT_EQ(shown[0].buttons.size(), 1u);
        EXPECT_EQ(shown[0].buttons[0].id, IDOK);
    }
}

// While the progress window exists, only the "in use" message takes it as
// owner; the others stay without one.
TEST(InstallMessages, OnlyTheInUseMessageIsOwnedByTheProgressWindow) {
    test_support::TempFolder folder;
    folder.WriteFile(L"install.ini", "[Info]\r\nCaption=Sample Trading Tools\r\n");
    installer::app::InstallerState state;
    state.script = installer::script::InstallScript(app_test::Narrow(folder / L"install.ini"));
    installer::app::StartProgress(state);
    HWND progress = nullptr;
    ASSERT_TRUE(app_test::WaitUntil(
        [&] { return (progress = installer::app::ProgressWindow()) != nullptr; }, 5s));

    test_support::UiDriver ui;
    // The progress window is a dialog too; the driver must leave it open.
    ui.ExpectEvery({.caption = L"Sample Trading Tools"}, test_support::Answer::Leave());
    InstallMessageBoxes boxes;
    boxes.MissingPackageFile(L"C:\\package\\missing.ex4");
    boxes.NoDestination(L"empty.ex4");
    boxes.FileInUse(L"a.ex4", L"File install failed.");
    EXPECT_TRUE(::IsWindow(progress));
    installer::app::FinishProgress();
    std::vector<test_support::DialogRecord> shown;
    for (const auto& dialog : ui.Dialogs()) {
        if (dialog.window != progress) shown.push_back(dialog);
    }
    ASSERT_EQ(shown.size(), 3u) << test_support::Describe(shown).c_str();
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_EQ(shown[1].owner, nullptr);
    EXPECT_EQ(shown[2].caption, L"a.ex4");
    EXPECT_EQ(shown[2].owner, progress);
}

// What the thread that shows a box sees of the native system folder when the
// box comes up: a CBT hook runs on that thread as its window activates.
const test_support::NativeSystemFolderProbe* activeProbe = nullptr;
std::vector<bool> probeVisibleAtActivation;

LRESULT CALLBACK ProbeOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && activeProbe) {
        probeVisibleAtActivation.push_back(activeProbe->Visible());
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The boxes come up in the middle of the file work, which has redirection
// off; a window loads code, so each box turns it back on for itself.
TEST(InstallMessages, BoxesComeUpWithRedirectionOnInsideTheFileWork) {
    test_support::NativeSystemFolderProbe probe;
    ASSERT_TRUE(probe.written());
    const bool redirected = test_support::IsWow64Process();
    shared::win::UniqueHook hook(
        ::SetWindowsHookExW(WH_CBT, ProbeOnActivation, nullptr, ::GetCurrentThreadId()));
    ASSERT_TRUE(hook.valid());
    activeProbe = &probe;
    probeVisibleAtActivation.clear();
    {
        test_support::UiDriver ui;
        const shared::win::FileSystemRedirectionOff fileWork;
        ASSERT_TRUE(probe.Visible());
        InstallMessageBoxes boxes;
        boxes.MissingPackageFile(L"C:\\package\\missing.ex4");
        boxes.NoDestination(L"empty.ex4");
        boxes.FileInUse(L"a.ex4", L"File install failed.");
        boxes.ConfirmDllImports();
        // Off again once each box has gone.
        EXPECT_TRUE(probe.Visible());
        EXPECT_EQ(ui.Dialogs().size(), 4u) << test_support::Describe(ui.Dialogs()).c_str();
    }
    activeProbe = nullptr;
    // Each box activates at least once (Wine activates each twice).
    ASSERT_GE(probeVisibleAtActivation.size(), 4u);
    for (bool visible : probeVisibleAtActivation) EXPECT_EQ(visible, !redirected);
}

TEST(DllImportNotice, AsksWithOkAndCancelOwnedByTheCopyDialog) {
    shared::win::UniqueHwnd dialog(::CreateWindowExW(0, L"STATIC", L"copies", WS_POPUP, 0, 0, 10,
                                                     10, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(dialog.valid());
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        test_support::UiDriver ui;
        ui.Expect({.caption = L"Allow DLL imports"}, test_support::Answer::Button(answer));
        InstallMessageBoxes boxes(dialog.get());
        EXPECT_EQ(boxes.ConfirmDllImports(), answer == IDOK);
        auto shown = ui.Dialogs();
        ASSERT_EQ(shown.size(), 1u) << test_support::Describe(shown).c_str();
        EXPECT_EQ(shown[0].caption, L"Allow DLL imports");
        EXPECT_EQ(
            shown[0].text,
            L"This installation will turn on the \"Allow DLL imports\" setting in MetaTrader");
        EXPECT_EQ(shown[0].icon, IconKind::Information);
        EXPECT_EQ(shown[0].owner, dialog.get());
        ASSERT_EQ(shown[0].buttons.size(), 2u);
        EXPECT_EQ(shown[0].buttons[0].id, IDOK);
        EXPECT_EQ(shown[0].buttons[1].id, IDCANCEL);
    }
}

}  // namespace
