// Dialogs from templates: read by the driver, then driven by the test.
#include <gtest/gtest.h>

#include "tests/support/ui_driver.h"
#include "tests/win/support/box_runner.h"
#include "tests/win/support/dialog_template.h"

namespace {

using namespace std::chrono_literals;
using test_support::Answer;
using test_support::IconKind;
using test_support::UiDriver;
using ui_driver_test::DialogTemplate;
using ui_driver_test::ModalOnThread;

constexpr WORD kPrompt = 100, kIcon = 101, kList = 102;
constexpr wchar_t kCaption[] = L"Choose a copy";

DialogTemplate ChooserTemplate() {
    DialogTemplate dialog(kCaption, 200, 120);
    dialog.Add(DialogTemplate::kStatic, kIcon, SS_ICON, 5, 5, 20, 20)
        .Add(DialogTemplate::kStatic, kPrompt, SS_LEFT, 30, 5, 160, 10, L"Pick one:")
        .Add(DialogTemplate::kListBox, kList, LBS_NOTIFY | WS_BORDER | WS_VSCROLL, 30, 20, 160, 60)
        .Add(DialogTemplate::kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 95, 50, 14,
             L"&Install")
        .Add(DialogTemplate::kButton, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 90, 95, 50, 14,
             L"Cancel");
    return dialog;
}

// Fills the list and shows the warning icon; OK ends with the chosen row.
INT_PTR CALLBACK ChooserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            for (const wchar_t* row : {L"Alpha", L"Beta", L"Gamma"}) {
                ::SendDlgItemMessageW(dialog, kList, LB_ADDSTRING, 0,
                                      reinterpret_cast<LPARAM>(row));
            }
            ::SendDlgItemMessageW(dialog, kIcon, STM_SETICON,
                                  reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_WARNING)), 0);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                ::EndDialog(dialog, ::SendDlgItemMessageW(dialog, kList, LB_GETCURSEL, 0, 0));
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                ::EndDialog(dialog, -1);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

void ExpectChooserRead(const test_support::DialogRecord& record) {
    EXPECT_EQ(record.caption, kCaption);
    EXPECT_EQ(record.text, L"Pick one:");
    EXPECT_EQ(record.icon, IconKind::Warning) << test_support::IconKindName(record.icon);
    EXPECT_TRUE(record.iconRead);
    ASSERT_EQ(record.buttons.size(), 2u);
    EXPECT_EQ(record.buttons[0].id, IDOK);
    EXPECT_EQ(record.buttons[0].text, L"&Install");
    EXPECT_EQ(record.buttons[1].id, IDCANCEL);
    const auto list = std::find_if(record.controls.begin(), record.controls.end(),
                                   [](const auto& control) { return control.id == kList; });
    ASSERT_NE(list, record.controls.end());
    EXPECT_EQ(_wcsicmp(list->className.c_str(), L"ListBox"), 0) << list->className;
}

TEST(TemplateDialogTest, TestDrivesTheControlsOfALeftDialog) {
    test_support::DialogScript script;
    script.Expect({.caption = kCaption}, Answer::Leave());
    UiDriver driver(::GetCurrentProcessId(), std::move(script));
    const auto chooser = ChooserTemplate();
    ModalOnThread shown([&] {
        return static_cast<int>(
            ::DialogBoxIndirectParamW(nullptr, chooser.get(), nullptr, ChooserProc, 0));
    });

    const auto record = driver.WaitForDialog({.caption = kCaption}, 5s);
    ASSERT_TRUE(record) << driver.Report();
    ExpectChooserRead(*record);
    EXPECT_EQ(record->pressed, std::nullopt);
    EXPECT_EQ(test_support::FindTopLevelWindow(::GetCurrentProcessId(),
                                               {.caption = kCaption, .className = L"#32770"}),
              record->window);

    HWND list = ::GetDlgItem(record->window, kList);
    EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    ::SendMessageW(list, LB_SETCURSEL, 2, 0);
    EXPECT_TRUE(test_support::PressButton(record->window, IDOK));
    EXPECT_EQ(shown.Result(), 2);
    EXPECT_TRUE(driver.Unexpected().empty());
}

TEST(TemplateDialogTest, ModelessDialogOfTheWaitingThreadIsRead) {
    // The driver reads controls by sending them messages; this thread owns
    // the dialog and is the one waiting, so the wait must dispatch them.
    test_support::DialogScript script;
    script.Expect({.caption = kCaption}, Answer::Leave());
    UiDriver driver(::GetCurrentProcessId(), std::move(script));
    const auto chooser = ChooserTemplate();
    HWND dialog = ::CreateDialogIndirectParamW(nullptr, chooser.get(), nullptr, ChooserProc, 0);
    ASSERT_NE(dialog, nullptr);

    const auto record = driver.WaitForDialog({.caption = kCaption}, 5s);
    ASSERT_TRUE(record) << driver.Report();
    EXPECT_EQ(record->window, dialog);
    EXPECT_EQ(record->threadId, ::GetCurrentThreadId());
    ExpectChooserRead(*record);
    EXPECT_TRUE(driver.Problems().empty()) << driver.Report();
    ::DestroyWindow(dialog);
}

TEST(TemplateDialogTest, UnexpectedDialogIsDismissedWithCancel) {
    UiDriver driver;
    const auto chooser = ChooserTemplate();
    ModalOnThread shown([&] {
        return static_cast<int>(
            ::DialogBoxIndirectParamW(nullptr, chooser.get(), nullptr, ChooserProc, 0));
    });
    EXPECT_EQ(shown.Result(), -1);
    const auto unexpected = driver.Unexpected();
    ASSERT_EQ(unexpected.size(), 1u);
    EXPECT_EQ(unexpected[0].pressed, IDCANCEL);
}

}  // namespace
