// The driver's script: boxes in sequence, answers that cannot be given,
// dialogs left to the test, and waits that end on time when nothing comes.
#include <gtest/gtest.h>

#include "tests/support/ui_driver.h"
#include "tests/win/support/box_runner.h"

namespace {

using namespace std::chrono_literals;
using test_support::Answer;
using test_support::DialogScript;
using test_support::UiDriver;
using ui_driver_test::BoxRequest;
using ui_driver_test::ChildBoxes;
using ui_driver_test::ModalOnThread;

std::vector<std::wstring> Captions(const std::vector<test_support::DialogRecord>& dialogs) {
    std::vector<std::wstring> out;
    for (const auto& dialog : dialogs) out.push_back(dialog.caption);
    return out;
}

TEST(DialogSequenceTest, ChildBoxesAreAnsweredAndRecordedInOrder) {
    DialogScript script;
    script.Expect({.caption = L"Step 1"}, Answer::Button(IDYES));
    script.Expect({.caption = L"Step 2"}, Answer::ButtonText(L"Cancel"));
    script.ExpectEvery({.caption = L"Confirm"}, Answer::Button(IDYES));
    ChildBoxes child({{MB_YESNO, L"Step 1", L"first"},
                      {MB_OKCANCEL, L"Step 2", L"second"},
                      {MB_YESNO, L"Confirm", L"third"},
                      {MB_YESNO | MB_ICONQUESTION, L"Confirm", L"fourth"},
                      {MB_OK, L"Done", L"fifth"}});
    UiDriver driver(child.processId(), std::move(script));

    EXPECT_EQ(child.Results(), (std::vector<int>{IDYES, IDCANCEL, IDYES, IDYES, IDOK}))
        << driver.Report();
    EXPECT_TRUE(driver.WaitForExpectations(1s)) << driver.Report();
    const auto dialogs = driver.Dialogs();
    EXPECT_EQ(Captions(dialogs),
              (std::vector<std::wstring>{L"Step 1", L"Step 2", L"Confirm", L"Confirm", L"Done"}));
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        EXPECT_EQ(dialogs[i].sequence, static_cast<int>(i));
        if (i) {
            EXPECT_LE(dialogs[i - 1].seenAt, dialogs[i].seenAt);
        }
    }
    // The last box was not in the script: dismissed, and reported.
    EXPECT_EQ(Captions(driver.Unexpected()), std::vector<std::wstring>{L"Done"});
}

TEST(DialogSequenceTest, WaitForDialogHandsOutEachDialogOnce) {
    DialogScript script;
    script.ExpectEvery({.caption = L"Again"}, Answer::Button(IDOK));
    ChildBoxes child({{MB_OK, L"Again", L"one"}, {MB_OK, L"Again", L"two"}});
    UiDriver driver(child.processId(), std::move(script));
    const auto first = driver.WaitForDialog({.caption = L"Again"}, 5s);
    const auto second = driver.WaitForDialog({.caption = L"Again"}, 5s);
    ASSERT_TRUE(first && second) << driver.Report();
    EXPECT_EQ(first->text, L"one");
    EXPECT_EQ(second->text, L"two");
    EXPECT_FALSE(driver.WaitForDialog({.caption = L"Again"}, 200ms));
    EXPECT_EQ(child.Results().size(), 2u);
}

TEST(DialogScriptAnswerTest, UnknownButtonCaptionIsAProblemAndTheBoxIsDismissed) {
    DialogScript script;
    script.Expect({.caption = L"Ask"}, Answer::ButtonText(L"Maybe"));
    UiDriver driver(::GetCurrentProcessId(), std::move(script));
    ModalOnThread box(BoxRequest{MB_OKCANCEL, L"Ask", L"text"});
    EXPECT_EQ(box.Result(), IDCANCEL);
    const auto problems = driver.Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(L"Maybe"), std::wstring::npos);
}

TEST(DialogScriptAnswerTest, LeftBoxWaitsForTheTestToAnswer) {
    UiDriver driver(::GetCurrentProcessId(), {.unexpected = Answer::Leave()});
    ModalOnThread box(BoxRequest{MB_OKCANCEL, L"Left", L"text"});
    const auto record = driver.WaitForDialog({.caption = L"Left"}, 5s);
    ASSERT_TRUE(record) << driver.Report();
    EXPECT_EQ(record->pressed, std::nullopt);
    ::Sleep(200);
    EXPECT_TRUE(::IsWindowVisible(record->window));
    EXPECT_TRUE(test_support::PressButton(record->window, IDOK, test_support::PressMethod::Click));
    EXPECT_EQ(box.Result(), IDOK);
    EXPECT_EQ(driver.Unexpected().size(), 1u);
}

TEST(DialogScriptAnswerTest, ExpectationAddedWhileWatchingTakesALaterBox) {
    UiDriver driver;
    driver.Expect({.textContains = L"later"}, Answer::Button(IDRETRY));
    ModalOnThread box(BoxRequest{MB_RETRYCANCEL, L"Late", L"shown later"});
    EXPECT_EQ(box.Result(), IDRETRY);
    EXPECT_TRUE(driver.WaitForExpectations(1s));
}

TEST(DriverTimeoutTest, WaitsEndOnTimeWhenNothingAppears) {
    UiDriver driver;
    driver.Expect({.caption = L"Never"}, Answer::Button(IDOK));
    const struct {
        const char* name;
        std::function<bool()> wait;
    } waits[] = {
        {"WaitForDialog", [&] { return driver.WaitForDialog({}, 300ms).has_value(); }},
        {"WaitForExpectations", [&] { return driver.WaitForExpectations(300ms); }},
        {"WaitForTopLevelWindow",
         [&] {
             return test_support::WaitForTopLevelWindow(::GetCurrentProcessId(),
                                                        {.caption = L"Never"}, 300ms) != nullptr;
         }},
    };
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(wait.wait());
        const auto took = std::chrono::steady_clock::now() - start;
        // Bounds loose enough for a loaded machine and a coarse system
        // clock: the point is that the wait neither returns at once nor hangs.
        EXPECT_GE(took, 250ms);
        EXPECT_LT(took, 30s);
    }
    EXPECT_NE(driver.Report().find(L"not seen: caption \"Never\""), std::wstring::npos)
        << driver.Report();
    EXPECT_TRUE(driver.Dialogs().empty());
}

}  // namespace
