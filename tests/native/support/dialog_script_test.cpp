#include "tests/support/dialog_script.h"

#include <gtest/gtest.h>

namespace test_support {
namespace {

constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;

std::vector<DialogButton> Buttons(std::initializer_list<int> ids) {
    std::vector<DialogButton> out;
    for (int id : ids) out.push_back({id, L"Button " + std::to_wstring(id)});
    return out;
}

TEST(DialogAnswerTest, DismissBacksOutWithTheMildestButtonPresent) {
    struct Case {
        std::vector<DialogButton> buttons;
        int expected;
    };
    const Case cases[] = {
        {Buttons({kOk}), kOk},
        {Buttons({kOk, kCancel}), kCancel},
        {Buttons({kYes, kNo}), kNo},
        {Buttons({kYes, kNo, kCancel}), kCancel},
        {Buttons({kRetry, kCancel}), kCancel},
        {Buttons({kAbort, kRetry, kIgnore}), kAbort},  // none of the usual: the first
        {{}, kCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto choice = Answer::Dismiss().Choose(c.buttons);
        EXPECT_EQ(choice.press, c.expected);
        EXPECT_TRUE(choice.problem.empty());
    }
}

TEST(DialogAnswerTest, ButtonTextIgnoresMnemonicBlanksAndCase) {
    const std::vector<DialogButton> buttons = {
        {kYes, L"&Yes"}, {kNo, L" &No "}, {42, L"Save && Exit"}, {43, L"&Install"}};
    struct Case {
        const wchar_t* wanted;
        int expected;
    };
    const Case cases[] = {{L"Yes", kYes}, {L"yes", kYes},       {L"&yes", kYes},
                          {L"No", kNo},   {L"save & exit", 42}, {L"INSTALL", 43}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.wanted)));
        const auto choice = Answer::ButtonText(c.wanted).Choose(buttons);
        EXPECT_EQ(choice.press, c.expected);
        EXPECT_TRUE(choice.problem.empty());
    }
}

TEST(DialogAnswerTest, UnknownButtonTextIsAProblemAndStillDismisses) {
    const auto choice = Answer::ButtonText(L"Retry").Choose(Buttons({kOk, kCancel}));
    EXPECT_EQ(choice.press, kCancel);
    EXPECT_NE(choice.problem.find(L"Retry"), std::wstring::npos);
}

TEST(DialogAnswerTest, ButtonIdIsPressedAsGivenAndLeaveTouchesNothing) {
    EXPECT_EQ(Answer::Button(kRetry).Choose(Buttons({kOk})).press, kRetry);
    EXPECT_EQ(Answer::Leave().Choose(Buttons({kOk})).press, std::nullopt);
}

TEST(DialogMatchTest, EachGivenFieldMustHold) {
    struct Case {
        DialogMatch match;
        bool expected;
    };
    const Case cases[] = {
        {{}, true},
        {{.caption = L"Setup"}, true},
        {{.caption = L"Setup "}, false},  // the whole caption, exactly
        {{.caption = L"setup"}, false},
        {{.textContains = L"copy"}, true},
        {{.textContains = L"Copy"}, false},
        {{.icon = IconKind::Question}, true},
        {{.icon = IconKind::Warning}, false},
        {{.caption = L"Setup", .textContains = L"missing"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(Describe(c.match)));
        EXPECT_EQ(c.match.Matches(L"Setup", L"Install the copy?", IconKind::Question), c.expected);
    }
}

TEST(DialogScriptTest, SingleExpectationsAreUsedOnceInTheOrderGiven) {
    DialogScript script;
    script.Expect({.caption = L"A"}, Answer::Button(kYes));
    script.Expect({.caption = L"A"}, Answer::Button(kNo));
    script.Expect({.caption = L"B"}, Answer::Button(kOk));
    EXPECT_EQ(script.PendingSingles(), 3u);

    // A later expectation takes its dialog while an earlier one still waits.
    auto b = script.Take(L"B", L"", IconKind::None);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Choose({}).press, kOk);
    EXPECT_EQ(script.Take(L"A", L"", IconKind::None)->Choose({}).press, kYes);
    EXPECT_EQ(script.Take(L"A", L"", IconKind::None)->Choose({}).press, kNo);
    EXPECT_FALSE(script.Take(L"A", L"", IconKind::None));
    EXPECT_EQ(script.PendingSingles(), 0u);
}

TEST(DialogScriptTest, StandingExpectationAnswersEveryMatchAndIsNeverPending) {
    DialogScript script;
    script.ExpectEvery({.caption = L"Confirm"}, Answer::Button(kYes));
    script.Expect({}, Answer::Button(kCancel));
    for (int i = 0; i < 3; ++i) {
        auto answer = script.Take(L"Confirm", L"", IconKind::None);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Choose({}).press, kYes);
    }
    EXPECT_EQ(script.PendingSingles(), 1u);
    EXPECT_EQ(script.DescribePending(), std::vector<std::wstring>{L"any dialog -> button id 2"});
    EXPECT_EQ(script.Take(L"Other", L"", IconKind::None)->Choose({}).press, kCancel);
    EXPECT_TRUE(script.DescribePending().empty());
}

}  // namespace
}  // namespace test_support
