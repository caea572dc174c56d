// Message boxes of every icon and button set, shown by this process and by a
// child, read and answered by the driver.
#include <gtest/gtest.h>

#include "tests/support/ui_driver.h"
#include "tests/win/support/box_runner.h"

namespace {

using namespace std::chrono_literals;
using test_support::Answer;
using test_support::IconKind;
using test_support::PressMethod;
using test_support::UiDriver;
using ui_driver_test::BoxRequest;
using ui_driver_test::ChildBoxes;
using ui_driver_test::ModalOnThread;

struct BoxCase {
    const char* name;
    UINT flags;
    IconKind icon;
    std::vector<int> buttons;
    Answer answer;
    PressMethod press;
    int result;
};

const BoxCase kBoxCases[] = {
    {"ErrorOk",
     MB_OK | MB_ICONERROR,
     IconKind::Error,
     {IDOK},
     Answer::Button(IDOK),
     PressMethod::Command,
     IDOK},
    {"WarningOkCancelByText",
     MB_OKCANCEL | MB_ICONWARNING,
     IconKind::Warning,
     {IDOK, IDCANCEL},
     Answer::ButtonText(L"Cancel"),
     PressMethod::Command,
     IDCANCEL},
    {"QuestionYesNoByText",
     MB_YESNO | MB_ICONQUESTION,
     IconKind::Question,
     {IDYES, IDNO},
     Answer::ButtonText(L"No"),
     PressMethod::Click,
     IDNO},
    {"InformationYesNoCancel",
     MB_YESNOCANCEL | MB_ICONINFORMATION,
     IconKind::Information,
     {IDYES, IDNO, IDCANCEL},
     Answer::Button(IDYES),
     PressMethod::Click,
     IDYES},
    {"NoIconRetryCancel",
     MB_RETRYCANCEL,
     IconKind::None,
     {IDRETRY, IDCANCEL},
     Answer::ButtonText(L"Retry"),
     PressMethod::Command,
     IDRETRY},
    {"StopAbortRetryIgnore",
     MB_ABORTRETRYIGNORE | MB_ICONSTOP,
     IconKind::Error,
     {IDABORT, IDRETRY, IDIGNORE},
     Answer::Button(IDIGNORE),
     PressMethod::Command,
     IDIGNORE},
    {"AsteriskCancelTryContinue",
     MB_CANCELTRYCONTINUE | MB_ICONASTERISK,
     IconKind::Information,
     {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
     Answer::ButtonText(L"Continue"),
     PressMethod::Click,
     IDCONTINUE},
    {"UnansweredIsDismissed",
     MB_YESNO | MB_ICONEXCLAMATION,
     IconKind::Warning,
     {IDYES, IDNO},
     Answer::Dismiss(),
     PressMethod::Command,
     IDNO},
};

enum class Shower { ThisProcess, ChildProcess };

// Readable test names in ctest's list instead of raw bytes.
void PrintTo(const BoxCase& box, std::ostream* out) {
    *out << box.name;
}
void PrintTo(Shower shower, std::ostream* out) {
    *out << (shower == Shower::ThisProcess ? "this process" : "child");
}

class MessageBoxTest : public testing::TestWithParam<std::tuple<BoxCase, Shower>> {
  protected:
    void Check(const BoxCase& box, const test_support::DialogRecord& record,
               const std::wstring& caption, const std::wstring& text) {
        EXPECT_EQ(record.caption, caption);
        EXPECT_EQ(record.text, text);
        EXPECT_EQ(record.icon, box.icon) << test_support::IconKindName(record.icon);
        std::vector<int> ids;
        for (const auto& button : record.buttons) {
            ids.push_back(button.id);
            EXPECT_FALSE(button.text.empty());
        }
        EXPECT_EQ(ids, box.buttons);
        EXPECT_EQ(record.pressed, box.result);
    }
};

TEST_P(MessageBoxTest, IsReadAndAnswered) {
    const auto& [box, shower] = GetParam();
    const std::wstring caption = L"Box " + std::wstring(box.name, box.name + strlen(box.name));
    const std::wstring text = L"Line one of the message\nand line two";
    const BoxRequest request{box.flags, caption, text};
    const bool unexpected = box.name == std::string("UnansweredIsDismissed");

    test_support::DialogScript script;
    if (!unexpected) script.Expect({.caption = caption}, box.answer);
    std::optional<ModalOnThread> here;
    std::optional<ChildBoxes> child;
    DWORD processId = ::GetCurrentProcessId();
    if (shower == Shower::ThisProcess) {
        here.emplace(request);
    } else {
        child.emplace(std::vector<BoxRequest>{request});
        processId = child->processId();
    }
    UiDriver driver(processId, std::move(script), {.press = box.press});

    const int result = here ? here->Result() : child->Results().at(0);
    EXPECT_EQ(result, box.result) << driver.Report();
    const auto dialogs = driver.Dialogs();
    ASSERT_EQ(dialogs.size(), 1u) << driver.Report();
    Check(box, dialogs[0], caption, text);
    EXPECT_EQ(dialogs[0].expected, !unexpected);
    EXPECT_EQ(driver.Unexpected().size(), unexpected ? 1u : 0u);
    EXPECT_TRUE(driver.Problems().empty()) << driver.Report();
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MessageBoxTest,
                         testing::Combine(testing::ValuesIn(kBoxCases),
                                          testing::Values(Shower::ThisProcess,
                                                          Shower::ChildProcess)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Shower::ThisProcess ? "_ThisProcess"
                                                                                    : "_Child");
                         });

TEST(MessageBoxOwnerTest, OwnerWindowIsRecorded) {
    UiDriver driver;
    driver.Expect({.caption = L"Owned"}, Answer::Button(IDOK));
    ModalOnThread box({MB_OK, L"Owned", L"text"}, /*withOwner=*/true);
    EXPECT_EQ(box.Result(), IDOK);
    const auto dialogs = driver.Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(box.owner(), nullptr);
    EXPECT_EQ(dialogs[0].owner, box.owner());
    EXPECT_EQ(dialogs[0].threadId, box.threadId());
}

}  // namespace
