// The messages of an installation that cannot place a file: their exact
// texts, captions, icons and owners, and what each does to the result.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "installer/engine/win/progress_owner.h"
#include "shared/win/unique_hwnd.h"
#include "tests/win/installer/engine/copy_fixture.h"

namespace {

using engine_test::CopyCase;
using test_support::IconKind;

const std::wstring kInUseEnglish =
    L"File install failed. Please check that this copy of MetaTrader is NOT currently "
    L"running.\r\n\r\nFiles cannot be updated if they are currently in use by MetaTrader.";

struct Message {
    std::wstring caption;
    std::wstring text;  // "<missing>" stands for the package folder + "missing.ex4"
};

TEST(InstallMessages, EachFailureShowsItsMessageAndSetsTheResult) {
    const struct {
        const char* name;
        std::string install;
        bool result;
        std::vector<Message> messages;
    } cases[] = {
        {"missing package file",
         "missing.ex4=,0\na.ex4=,0\n",
         false,
         {{L"File missing from installation", L"<missing>"}}},
        {"missing file with an empty value",
         "missing.ex4=\n",
         false,
         {{L"File missing from installation", L"<missing>"}}},
        {"no destination", "a.ex4=\nb.ex4=,0\n", true, {{L"No destination for file", L"a.ex4"}}},
        {"two levels below a missing folder",
         "a.ex4=Nope\\Deeper\nb.ex4=,0\n",
         false,
         {{L"a.ex4", kInUseEnglish}}},
        {"two failing entries, two messages",
         "a.ex4=Nope\\Deeper\nb.ex4=Nope\\Other\n",
         false,
         {{L"a.ex4", kInUseEnglish}, {L"b.ex4", kInUseEnglish}}},
        {"flag 1 lets a copy fail quietly", "a.ex4=Nope\\Deeper,1\nb.ex4=,0\n", true, {}},
        {"an entry for other copies is not tried", "a.ex4=Nope\\Deeper,8\nb.ex4=,0\n", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        copy.AddPackageFile(L"a.ex4", "A");
        copy.AddPackageFile(L"b.ex4", "B");
        copy.WriteScript("[Install]\n" + c.install);
        EXPECT_EQ(copy.Install(), c.result);
        auto shown = copy.Messages();
        ASSERT_EQ(shown.size(), c.messages.size()) << test_support::Describe(shown).c_str();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            std::wstring text = c.messages[i].text;
            if (text == L"<missing>") {
                std::string script = copy.ScriptPath();
                text = std::wstring(script.begin(), script.end() - std::strlen("install.ini")) +
                       L"missing.ex4";
            }
            EXPECT_EQ(shown[i].caption, c.messages[i].caption);
            EXPECT_EQ(shown[i].text, text);
            EXPECT_EQ(shown[i].icon, IconKind::Error);
            EXPECT_EQ(shown[i].owner, nullptr);
            ASSERT_EQ(shown[i].buttons.size(), 1u);
            EXPECT_EQ(shown[i].buttons[0].id, IDOK);
        }
        // Whatever failed, the later entries are installed.
        if (c.install.find("b.ex4=,0") != std::string::npos) {
            EXPECT_EQ(copy.InCopy(L"b.ex4"), "B");
        }
    }
}

TEST(InstallMessages, InUseTextFollowsTheScriptAndTheLanguage) {
    const struct {
        const char* name;
        std::wstring textSection;  // the [Text] lines of a UTF-16 script
        const char* language;
        std::optional<std::wstring> text;  // none: no message at all
    } cases[] = {
        {"English default", L"", "", kInUseEnglish},
        {"built-in translation", L"", "German",
         L"Installieren der Datei fehlgeschlagen. Bitte stellen Sie sicher, dass diese Version "
         L"von MetaTrader momentan nicht ausgeführt wird. Dateien können nicht aktualisiert "
         L"werden, während sie von MetaTrader verwendet werden."},
        {"script text in any script, tilde breaks the line",
         L"InUse=Файл занят~Закройте MetaTrader\r\n", "German", L"Файл занят\rЗакройте MetaTrader"},
        {"placeholder means the built-in text", L"InUse=placeholder\r\n", "", kInUseEnglish},
        {"an empty text silences the message", L"InUse=\r\n", "German", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        copy.AddPackageFile(L"a.ex4", "A");
        copy.WriteScriptUtf16(L"[Install]\r\na.ex4=Nope\\Deeper\r\n[Text]\r\n" + c.textSection);
        EXPECT_FALSE(copy.Install(false, c.language));
        auto shown = copy.Messages();
        if (!c.text) {
            EXPECT_TRUE(shown.empty()) << test_support::Describe(shown).c_str();
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << test_support::Describe(shown).c_str();
        EXPECT_EQ(shown[0].caption, L"a.ex4");
        EXPECT_EQ(shown[0].text, *c.text);
        EXPECT_EQ(shown[0].icon, IconKind::Error);
    }
}

// While a progress window exists, only the "in use" message takes it as
// owner; the others stay without one.
TEST(InstallMessages, OnlyTheInUseMessageIsOwnedByTheProgressWindow) {
    shared::win::UniqueHwnd progress(::CreateWindowExW(0, L"STATIC", L"progress", WS_POPUP, 0, 0,
                                                       10, 10, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(progress.valid());
    installer::engine::SetProgressWindow(progress.get());
    CopyCase copy;
    copy.AddPackageFile(L"a.ex4", "A");
    copy.WriteScript("[Install]\nmissing.ex4=,0\nempty.ex4=\na.ex4=Nope\\Deeper\n");
    copy.AddPackageFile(L"empty.ex4", "E");
    EXPECT_FALSE(copy.Install());
    installer::engine::SetProgressWindow(nullptr);
    auto shown = copy.Messages();
    ASSERT_EQ(shown.size(), 3u) << test_support::Describe(shown).c_str();
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_EQ(shown[1].owner, nullptr);
    EXPECT_EQ(shown[2].caption, L"a.ex4");
    EXPECT_EQ(shown[2].owner, progress.get());
}

}  // namespace
