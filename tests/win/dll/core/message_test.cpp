// RestartPrompt shows an ownerless message box with the caller's texts and
// style and returns the pressed button; the UI driver answers it.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include "tests/support/halden_library.h"
#include "tests/support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
using RestartPromptFn = int __stdcall(const char*, const char*, int);

TEST(RestartPrompt, ShowsTheTextsAndReturnsThePressedButton) {
    if (::GetACP() != 1252) GTEST_SKIP() << "texts below are in the Western code page";
    test_support::HaldenLibrary halden;
    auto prompt = halden.Export<RestartPromptFn>("RestartPrompt");
    struct Case {
        const char* caption;
        const wchar_t* wideCaption;
        int type;
        test_support::IconKind icon;
        int button;
    };
    const Case cases[] = {
        {"Restart needed", L"Restart needed", MB_YESNO | MB_ICONQUESTION,
         test_support::IconKind::Question, IDNO},
        {"Gr\xfc\xdf"
         "e",
         L"Gr\u00fc\u00dfe", MB_OKCANCEL | MB_ICONWARNING, test_support::IconKind::Warning,
         IDCANCEL},
        {"Just OK", L"Just OK", MB_OK, test_support::IconKind::None, IDOK},
    };
    for (const Case& c : cases) {
        test_support::UiDriver driver;
        driver.Expect({.caption = c.wideCaption}, test_support::Answer::Button(c.button));
        EXPECT_EQ(prompt("Bitte neu starten: \xe4\xf6\xfc", c.caption, c.type), c.button);
        auto box = driver.WaitForDialog({.caption = c.wideCaption}, 5s);
        ASSERT_TRUE(box.has_value()) << c.caption;
        EXPECT_EQ(box->text, L"Bitte neu starten: \u00e4\u00f6\u00fc");
        EXPECT_EQ(box->owner, nullptr);
        if (box->iconRead) {
            EXPECT_EQ(box->icon, c.icon) << c.caption;
        }
        EXPECT_TRUE(driver.Unexpected().empty());
    }
}

}  // namespace
